#pragma once
// The backend of a program without port access of its own: every read and
// write goes as one request to the port helper px407-ports over a socket and
// waits for its answer, so the port cycles happen at once and in call order.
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
  // Requests the helper refused so far.
  std::uint64_t Refused() const { return refused_; }

  // How long an answer may take before the helper is taken as lost.
  static constexpr int kAnswerTimeoutMs = 2000;

 private:
  // Sends the request and takes the answer; false when the helper is lost.
  bool Exchange(std::uint8_t op, std::uint16_t port, std::uint8_t value, std::uint8_t& answer);
  void Lose();

  int socket_;
  pid_t helper_;
  std::uint64_t refused_ = 0;
};
