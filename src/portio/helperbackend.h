#pragma once
// The backend of a program without port access of its own: every read and
// write goes as one request to the port helper px407-ports over a socket.
// The helper performs them one after the other in call order. A read waits
// for its answer; a write is sent and its answer taken with the next read's
// (or once kMaxWritesAhead are outstanding), which saves a round trip per
// write without changing the order in which the ports see the cycles.
// The helper refuses what does not fit the card's access pattern (a refused
// read answers 0xFF). Should the helper end or stop answering, the ports are
// gone: one line says so on standard error, every read answers 0xFF and
// writes do nothing.
#include <sys/types.h>

#include <cstdint>

#include "portio.h"

class THelperBackend : public TPortBackend {
 public:
  // Takes over the socket and, when `helper` is a process id, the helper
  // process: the destructor closes the socket, which ends the helper, and
  // waits for it.
  THelperBackend(int socket, pid_t helper);
  ~THelperBackend() override;
  THelperBackend(const THelperBackend&) = delete;
  THelperBackend& operator=(const THelperBackend&) = delete;

  std::uint32_t In(std::uint16_t port) override;
  void Out(std::uint16_t port, std::uint8_t value) override;

  bool Connected() const { return socket_ >= 0; }
  // Requests the helper refused so far; a write counts once its answer has
  // been taken, with the next read.
  std::uint64_t Refused() const { return refused_; }

  // How long an answer may take before the helper is taken as lost.
  static constexpr int kAnswerTimeoutMs = 2000;
  // Writes whose answers may be outstanding; well inside a socket's buffer.
  static constexpr int kMaxWritesAhead = 64;

 private:
  bool Send(std::uint8_t op, std::uint16_t port, std::uint8_t value);
  // Takes `count` answers; the last one's value goes to `value`. False when
  // the helper is lost.
  bool TakeAnswers(int count, std::uint8_t& value);
  void Lose();

  int socket_;
  pid_t helper_;
  std::uint64_t refused_ = 0;
  int writesAhead_ = 0;
};
