// The port helper's side of its socket: whatever bytes the program (or
// anything holding the socket) sends, the request reader and the gate let
// through to the port instructions nothing outside the card's access
// pattern, and every frame gets its answer. Checked twice: through the
// pure reader DecodeRequest and the gate, frame by frame, and through the
// helper's real serving loop over a socket pair, against a plain model of
// the pattern written out here:
//   read 0x61; for a base b, a multiple of 8 from 0x100 to 0x3F8:
//   write b + 2 with 0 to 7, write b + 1 with 0, read b + 0, b + 1, b + 2;
// but not at a base whose registers touch one of the PC's own devices.
#include <sys/socket.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ports/portserver.h"

namespace {

void Check(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

// IDE, parallel, serial, VGA and floppy.
constexpr std::uint16_t kDeviceBases[] = {0x170, 0x1F0, 0x278, 0x2E8, 0x2F8, 0x378, 0x3B0, 0x3B8,
                                          0x3C0, 0x3C8, 0x3D0, 0x3D8, 0x3E8, 0x3F0, 0x3F8};

bool ModelAllows(bool write, std::uint16_t port, std::uint8_t value) {
  if (!write && port == 0x61) return true;
  if (port < 0x100 || port > 0x3FF) return false;
  for (const std::uint16_t base : kDeviceBases)
    if ((port & ~7) == base) return false;
  const int offset = port & 7;
  if (write) return (offset == 2 && value <= 7) || (offset == 1 && value == 0);
  return offset <= 2;
}

// What the stand-in port instructions answer: a value that tells ports apart.
std::uint8_t PortValue(std::uint16_t port) {
  return std::uint8_t((port * 37) ^ (port >> 8) ^ 0x5A);
}

struct TReached {
  int reads = 0;
  int writes = 0;
};

// Port instructions that check every access that reaches them.
TRawPortIo CheckedPortIo(TReached& reached) {
  return {[&reached](std::uint16_t port) {
            Check(ModelAllows(false, port, 0), "only the pattern's reads reach a port");
            ++reached.reads;
            return PortValue(port);
          },
          [&reached](std::uint16_t port, std::uint8_t value) {
            Check(ModelAllows(true, port, value), "only the pattern's writes reach a port");
            ++reached.writes;
          }};
}

struct TFrame {
  bool valid;
  bool write;
  std::uint16_t port;
  std::uint8_t value;
};

// The frame as the message format defines it: op 1 read (value byte 0), op 2 write.
TFrame ModelFrame(const std::uint8_t* bytes) {
  const std::uint16_t port = std::uint16_t(bytes[1] | bytes[2] << 8);
  if (bytes[0] == 1) return {bytes[3] == 0, false, port, 0};
  if (bytes[0] == 2) return {true, true, port, bytes[3]};
  return {false, false, port, 0};
}

// The answer the model expects: refused or done, and the byte: the port's
// for a read done, 0xFF for a malformed frame or a refused read, 0 for any write.
std::pair<bool, std::uint8_t> ModelAnswer(const TFrame& frame) {
  if (!frame.valid) return {true, 0xFF};
  const bool refused = !ModelAllows(frame.write, frame.port, frame.value);
  if (frame.write) return {refused, 0};
  return {refused, refused ? std::uint8_t(0xFF) : PortValue(frame.port)};
}

void ThroughTheReader(const std::uint8_t* data, std::size_t size) {
  TReached reached;
  TCardPortGate gate(CheckedPortIo(reached));
  std::size_t at = 0;
  std::uint64_t refusedByModel = 0;
  for (;;) {
    const TDecodedRequest decoded = DecodeRequest(std::span<const std::uint8_t>(data + at, size - at));
    if (size - at < kRequestSize) {
      Check(decoded.used == 0 && !decoded.request, "a short tail is no request");
      break;
    }
    Check(decoded.used == kRequestSize, "a whole frame is taken");
    const TFrame frame = ModelFrame(data + at);
    Check(decoded.request.has_value() == frame.valid, "a frame is a request exactly when the format says");
    std::pair<bool, std::uint8_t> answer{true, 0xFF};
    if (decoded.request) {
      const auto again = EncodeRequest(*decoded.request);
      Check(std::equal(again.begin(), again.end(), data + at), "a request encodes back to its frame");
      std::uint8_t value = 0;
      answer.first = !gate.Serve(*decoded.request, value);
      answer.second = frame.write ? 0 : value;
    } else {
      gate.RefuseMalformed();
    }
    const auto expected = ModelAnswer(frame);
    Check(answer == expected, "the gate answers as the pattern says");
    refusedByModel += expected.first;
    at += decoded.used;
  }
  Check(gate.Refused() == refusedByModel, "every refusal is counted");
}

void ThroughTheSocket(const std::uint8_t* data, std::size_t size) {
  int pair[2];
  Check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) == 0, "a socket pair");
  // The whole input fits the socket's buffer at libFuzzer's input sizes;
  // the serving loop takes it in whatever pieces the socket hands out.
  Check(WriteFull(pair[0], data, size), "the input is sent");
  shutdown(pair[0], SHUT_WR);
  TReached reached;
  TCardPortGate gate(CheckedPortIo(reached));
  const TServeReport report = ServePorts(pair[1], gate);
  close(pair[1]);
  Check(report.endedByEof, "the helper ends when the program closes its end");
  const std::size_t frames = size / kRequestSize;
  Check(report.requests == frames, "every whole frame is answered");
  std::vector<std::uint8_t> answers(frames * kAnswerSize + 1);
  const std::size_t got = ReadFull(pair[0], answers.data(), answers.size(), 1000);
  close(pair[0]);
  Check(got == frames * kAnswerSize, "one answer per frame, nothing more");
  std::uint64_t refused = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const std::optional<TPortAnswer> answer =
        DecodeAnswer(std::span<const std::uint8_t>(answers.data() + i * kAnswerSize, kAnswerSize));
    Check(answer.has_value(), "answers are well formed");
    const auto expected = ModelAnswer(ModelFrame(data + i * kRequestSize));
    Check(answer->refused == expected.first && answer->value == expected.second,
          "each answer is the pattern's, in order");
    refused += expected.first;
  }
  Check(report.refused == refused, "the helper counts every refusal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ThroughTheReader(data, size);
  // Far larger inputs than libFuzzer's default would need a reader on the
  // other end while the helper answers; they add nothing here.
  if (size <= 16384) ThroughTheSocket(data, size);
  return 0;
}
