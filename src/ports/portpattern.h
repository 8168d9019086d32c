#pragma once
// The ports the PX-407 program may reach and the one access pattern it uses
// on them. Shared by the in-process hardware backend and the port helper,
// so both refuse exactly the same requests.
//
//   read  0x61                     the system speaker port: the start-up probe
//   for a base b, a multiple of 8 from 0x100 to 0x3F8 (the card's
//   registers, card/registers.h):
//   write b + 2 with 0 to 7        select an input channel
//   write b + 1 with 0             start a conversion
//   read  b + 0, b + 1, b + 2      result low, result high, status
//
// Nothing else passes: a refused read answers kRefusedRead, a refused write
// does nothing, and both are counted. On top of the pattern the gate serves
// only the bases its filter lets through (basefilter.h).
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>

#include "basefilter.h"
#include "card/registers.h"
#include "portrange.h"

// The system speaker port, read once at start-up to detect port access.
constexpr TPortRange kSpeakerPort{0x61, 1};
// The ISA card space; the system's own controllers below 0x100 are never asked for.
constexpr TPortRange kCardPorts{0x100, 0x300};
// What is asked of the kernel.
constexpr TPortRange kGrantedPorts[] = {kSpeakerPort, kCardPorts};

// What a refused read answers, as an empty ISA bus does.
constexpr std::uint8_t kRefusedRead = 0xFF;

enum class TPortOp : std::uint8_t { poRead = 1, poWrite = 2 };

struct TPortRequest {
  TPortOp op;
  std::uint16_t port;
  std::uint8_t value;  // the byte to write; 0 for a read
  friend bool operator==(const TPortRequest&, const TPortRequest&) = default;
};

// True when the request fits the card's access pattern above.
bool CardPatternAllows(const TPortRequest& request);

// The instructions that reach a port: the processor's own, or a stand-in
// handed in by a test or benchmark (no real port is then touched).
struct TRawPortIo {
  std::function<std::uint8_t(std::uint16_t port)> in;
  std::function<void(std::uint16_t port, std::uint8_t value)> out;
};

// Told once for each base the gate's filter refuses, on the first request
// that touches it.
using TBaseRefusedHook = std::function<void(std::uint16_t base, TBaseVerdict verdict)>;

// Lets through to the instructions only what CardPatternAllows at a base the
// filter serves, and counts the rest.
class TCardPortGate {
 public:
  // The default filter refuses the bases of the PC's own devices.
  explicit TCardPortGate(TRawPortIo raw);
  TCardPortGate(TRawPortIo raw, const TBaseFilter& filter, TBaseRefusedHook onRefusedBase);

  // The byte read, or kRefusedRead for a refused read.
  std::uint8_t In(std::uint16_t port);
  // False when the write was refused.
  bool Out(std::uint16_t port, std::uint8_t value);
  // Reads or writes as the request says; false when refused. A read's byte
  // goes to `value`.
  bool Serve(const TPortRequest& request, std::uint8_t& value);
  // Counts a request that was not one at all (a malformed frame).
  void RefuseMalformed() { ++refused_; }

  std::uint64_t Refused() const { return refused_; }

 private:
  bool BaseServed(std::uint16_t port);

  // One slot per base, up to the card space's end.
  static constexpr std::size_t kBaseSlots = (kCardPorts.first + kCardPorts.count) / card::kBaseAddressStep;

  TRawPortIo raw_;
  TBaseRefusedHook onRefusedBase_;
  // The filter's verdict on each base, taken once.
  std::array<TBaseVerdict, kBaseSlots> verdicts_{};
  // Bases already told to onRefusedBase_.
  std::bitset<kBaseSlots> toldRefused_;
  std::uint64_t refused_ = 0;
};

// True where the processor has I/O port instructions (x86).
bool HaveProcessorPortIo();
// inb / outb on x86; on other processors reads answer kRefusedRead and writes do nothing.
TRawPortIo ProcessorPortIo();
// Asks the kernel for kGrantedPorts; on failure nothing stays granted and
// errno tells why. False where the processor has no port instructions.
bool RequestGrantedPorts();
