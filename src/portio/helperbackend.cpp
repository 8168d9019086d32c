/*
 * Sends each port access to the helper as one encoded request and reads fixed-size answers back in
 * the same order. Writes are pipelined: Out only counts them in writesAhead_, and the next In, or
 * the kMaxWritesAhead-th write, takes all outstanding answers in one read. After Lose, socket_ is
 * -1, so Send fails and reads answer kOpenBus.
 */
#include "helperbackend.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "ports/portprotocol.h"

THelperBackend::THelperBackend(int socket, pid_t helper) : socket_(socket), helper_(helper) {}

// The socket is closed before waitpid so the helper can end; waitpid is retried when a signal
// interrupts it.
THelperBackend::~THelperBackend() {
  if (socket_ >= 0) close(socket_);
  if (helper_ > 0)
    while (waitpid(helper_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool THelperBackend::Send(std::uint8_t op, std::uint16_t port, std::uint8_t value) {
  if (socket_ < 0) return false;
  const auto request = EncodeRequest({TPortOp(op), port, value});
  if (WriteFull(socket_, request.data(), request.size())) return true;
  Lose();
  return false;
}

bool THelperBackend::TakeAnswers(int count, std::uint8_t& value) {
  // In takes at most kMaxWritesAhead answers, because writesAhead_ stays below kMaxWritesAhead
  // before its +1, so this buffer always fits.
  std::uint8_t bytes[(kMaxWritesAhead + 1) * kAnswerSize];
  const std::size_t size = std::size_t(count) * kAnswerSize;
  if (ReadFull(socket_, bytes, size, kAnswerTimeoutMs) != size) {
    Lose();
    return false;
  }
  for (std::size_t at = 0; at < size; at += kAnswerSize) {
    const std::optional<TPortAnswer> answer =
        DecodeAnswer(std::span<const std::uint8_t>(bytes + at, kAnswerSize));
    if (!answer) {
      Lose();
      return false;
    }
    if (answer->refused) ++refused_;
    value = answer->value;
  }
  return true;
}

void THelperBackend::Lose() {
  std::fputs(
      "px407-setup: the port helper px407-ports stopped answering; the card's ports are out of reach\n",
      stderr);
  close(socket_);
  socket_ = -1;
  writesAhead_ = 0;
  // One that hangs is not waited for at exit.
  if (helper_ > 0) kill(helper_, SIGKILL);
}

std::uint32_t THelperBackend::In(std::uint16_t port) {
  std::uint8_t value = 0;
  if (!Send(std::uint8_t(TPortOp::poRead), port, 0)) return kOpenBus;
  // The pending writes' answers come first. For example, three pending writes mean four answers,
  // and only the last one, the read's, gives the value.
  const int answers = writesAhead_ + 1;
  writesAhead_ = 0;
  if (!TakeAnswers(answers, value)) return kOpenBus;
  return value;
}

void THelperBackend::Out(std::uint16_t port, std::uint8_t value) {
  if (!Send(std::uint8_t(TPortOp::poWrite), port, value)) return;
  if (++writesAhead_ < kMaxWritesAhead) return;
  std::uint8_t ignored = 0;
  const int answers = writesAhead_;
  writesAhead_ = 0;
  TakeAnswers(answers, ignored);
}
