#pragma once
// What px407-setup and its port helper px407-ports say to each other over
// their socket pair. Every message has a fixed size:
//
//   hello    helper -> program, once, 4 bytes:  'P' '4' status error
//            status a THelperStatus; error the errno behind it (clipped to 255)
//   request  program -> helper, 4 bytes:        op port-low port-high value
//            op 1 read (value 0), 2 write
//   answer   helper -> program, 2 bytes:        outcome value
//            outcome 0 done, 1 refused; value the byte read (0xFF when
//            refused, 0 for a write)
//
// The helper answers every request, in order, malformed ones too (refused);
// the program closing its end ends the helper. The decoders are pure
// functions over bytes, so that arbitrary input can be fed to them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "portpattern.h"

// The helper's end of the socket pair, as the program hands it over.
constexpr int kHelperSocketFd = 3;

constexpr std::size_t kHelloSize = 4;
constexpr std::size_t kRequestSize = 4;
constexpr std::size_t kAnswerSize = 2;
constexpr std::uint8_t kHelloMagic[2] = {'P', '4'};

enum class THelperStatus : std::uint8_t {
  hsReady = 0,               // ports granted, privileges given up: serving
  hsNoCapability = 1,        // the helper does not hold cap_sys_rawio
  hsKernelRefused = 2,       // it held it, and the kernel still refused ioperm
  hsNoPortInstructions = 3,  // not an x86 processor
  hsPrivilegesKept = 4,      // a capability could not be given up: not serving
  hsNotStarted = 5,          // exec failed, or no valid hello came (from the program's side)
};

struct THello {
  THelperStatus status;
  std::uint8_t error;
  friend bool operator==(const THello&, const THello&) = default;
};

struct TPortAnswer {
  bool refused;
  std::uint8_t value;
  friend bool operator==(const TPortAnswer&, const TPortAnswer&) = default;
};

// One request taken from the front of a byte stream: `used` is 0 while fewer
// than kRequestSize bytes are there, else kRequestSize; `request` is empty
// for a frame that is not a valid request.
struct TDecodedRequest {
  std::size_t used;
  std::optional<TPortRequest> request;
};

std::array<std::uint8_t, kHelloSize> EncodeHello(THello hello);
std::optional<THello> DecodeHello(std::span<const std::uint8_t> bytes);

std::array<std::uint8_t, kRequestSize> EncodeRequest(const TPortRequest& request);
TDecodedRequest DecodeRequest(std::span<const std::uint8_t> bytes);

std::array<std::uint8_t, kAnswerSize> EncodeAnswer(TPortAnswer answer);
std::optional<TPortAnswer> DecodeAnswer(std::span<const std::uint8_t> bytes);

// Socket helpers that survive short transfers and interrupted calls. Writes
// never raise SIGPIPE. ReadFull returns the bytes read: fewer than asked
// only at end of stream or on an error (or, with a timeout, when none came
// in time).
bool WriteFull(int fd, const std::uint8_t* bytes, std::size_t size);
std::size_t ReadFull(int fd, std::uint8_t* bytes, std::size_t size, int timeoutMs = -1);
