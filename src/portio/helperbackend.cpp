#include "helperbackend.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "ports/portprotocol.h"

THelperBackend::THelperBackend(int socket, pid_t helper) : socket_(socket), helper_(helper) {}

THelperBackend::~THelperBackend() {
  if (socket_ >= 0) close(socket_);
  if (helper_ > 0)
    while (waitpid(helper_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool THelperBackend::Exchange(std::uint8_t op, std::uint16_t port, std::uint8_t value, std::uint8_t& answer) {
  if (socket_ < 0) return false;
  const auto request = EncodeRequest({TPortOp(op), port, value});
  std::uint8_t bytes[kAnswerSize];
  if (!WriteFull(socket_, request.data(), request.size()) ||
      ReadFull(socket_, bytes, sizeof bytes, kAnswerTimeoutMs) != sizeof bytes) {
    Lose();
    return false;
  }
  const std::optional<TPortAnswer> decoded = DecodeAnswer(bytes);
  if (!decoded) {
    Lose();
    return false;
  }
  if (decoded->refused) ++refused_;
  answer = decoded->value;
  return true;
}

void THelperBackend::Lose() {
  std::fputs("px407-setup: the port helper px407-ports stopped answering; the card's ports are out of reach\n",
             stderr);
  close(socket_);
  socket_ = -1;
  // One that hangs is not waited for at exit.
  if (helper_ > 0) kill(helper_, SIGKILL);
}

std::uint32_t THelperBackend::In(std::uint16_t port) {
  std::uint8_t value = 0;
  if (!Exchange(std::uint8_t(TPortOp::poRead), port, 0, value)) return kOpenBus;
  return value;
}

void THelperBackend::Out(std::uint16_t port, std::uint8_t value) {
  std::uint8_t ignored = 0;
  Exchange(std::uint8_t(TPortOp::poWrite), port, value, ignored);
}
