/*
 * Turns the hello, request and answer frames into fixed-size byte arrays and back. It also moves
 * bytes over the socket with send and read loops that retry. The hello and answer decoders return
 * empty on a wrong size, bad magic, or an out-of-range status or outcome. DecodeRequest instead
 * reports how many bytes it took, so a malformed frame is still skipped and answered.
 */
#include "portprotocol.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

namespace {

constexpr std::uint8_t kDone = 0;
constexpr std::uint8_t kRefused = 1;
// The highest THelperStatus; DecodeHello rejects any status byte above it, so a status added after
// hsNotStarted needs this changed.
constexpr THelperStatus kLastStatus = THelperStatus::hsNotStarted;

}  // namespace

std::array<std::uint8_t, kHelloSize> EncodeHello(THello hello) {
  return {kHelloMagic[0], kHelloMagic[1], std::uint8_t(hello.status), hello.error};
}

std::optional<THello> DecodeHello(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kHelloSize || bytes[0] != kHelloMagic[0] || bytes[1] != kHelloMagic[1]) return {};
  if (bytes[2] > std::uint8_t(kLastStatus)) return {};
  return THello{THelperStatus(bytes[2]), bytes[3]};
}

std::array<std::uint8_t, kRequestSize> EncodeRequest(const TPortRequest& request) {
  // The port goes low byte first: 0x3A2 becomes 0xA2, 0x03. A read always carries value 0,
  // whatever the request held.
  return {std::uint8_t(request.op), std::uint8_t(request.port & 0xFF), std::uint8_t(request.port >> 8),
          request.op == TPortOp::poRead ? std::uint8_t(0) : request.value};
}

TDecodedRequest DecodeRequest(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kRequestSize) return {0, {}};
  const std::uint16_t port = std::uint16_t(bytes[1] | (bytes[2] << 8));
  switch (bytes[0]) {
    case std::uint8_t(TPortOp::poRead):
      // A read with a nonzero value byte still uses its four bytes, but decodes as malformed.
      if (bytes[3] != 0) return {kRequestSize, {}};
      return {kRequestSize, TPortRequest{TPortOp::poRead, port, 0}};
    case std::uint8_t(TPortOp::poWrite):
      return {kRequestSize, TPortRequest{TPortOp::poWrite, port, bytes[3]}};
    default:
      // An unknown op uses the whole frame too, so the next request still starts on a 4-byte
      // boundary.
      return {kRequestSize, {}};
  }
}

std::array<std::uint8_t, kAnswerSize> EncodeAnswer(TPortAnswer answer) {
  return {answer.refused ? kRefused : kDone, answer.value};
}

std::optional<TPortAnswer> DecodeAnswer(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kAnswerSize || bytes[0] > kRefused) return {};
  return TPortAnswer{bytes[0] == kRefused, bytes[1]};
}

bool WriteFull(int fd, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    // With MSG_NOSIGNAL a closed peer gives an error return, and the helper isn't killed by
    // SIGPIPE.
    const ssize_t n = send(fd, bytes, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= std::size_t(n);
  }
  return true;
}

std::size_t ReadFull(int fd, std::uint8_t* bytes, std::size_t size, int timeoutMs) {
  std::size_t got = 0;
  while (got < size) {
    // Each chunk waits up to timeoutMs afresh, and so does a poll restarted after EINTR, so the
    // total wait can exceed timeoutMs.
    if (timeoutMs >= 0) {
      pollfd ready{fd, POLLIN, 0};
      const int polled = poll(&ready, 1, timeoutMs);
      if (polled < 0 && errno == EINTR) continue;
      // A timeout (0) or a poll error ends the read with the bytes got so far.
      if (polled <= 0) break;
    }
    const ssize_t n = read(fd, bytes + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += std::size_t(n);
  }
  return got;
}
