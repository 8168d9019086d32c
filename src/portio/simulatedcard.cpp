/*
 * Simulates the card. A write to the start register samples the selected channel into a pending
 * code with a deadline on the card's clock. Any decoded read first completes a conversion that is
 * due, so a result only shows up when the program reads. Undecoded ports read as open bus, and
 * writes to them change nothing.
 */
#include "simulatedcard.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>

namespace {

int ToCode(double x) {
  // Rounds half up, then clamps to the code range: 4095.7 floors 4096.2 to 4096 and clamps to
  // 4095, and -0.3 floors 0.2 to 0.
  return int(std::clamp(std::floor(x + 0.5), 0.0, double(card::kMaxCode)));
}

// 2^32: maps a 32-bit random value onto [0, 1).
constexpr double kRandomSpan = 4294967296.0;

}  // namespace

const std::array<double, card::kChannelCount> kDemoInputVoltages = {
    -4.9988, +4.9963, 0.0, +1.25, -2.5, +3.3, -0.75, +2.0,
};

TSimulatedCard::TSimulatedCard() : TSimulatedCard(SteadyClock(), SeededRandomSource(kDefaultNoiseSeed)) {}

TSimulatedCard::TSimulatedCard(TMillisecondClock clock, TRandomSource random)
    : clock_(std::move(clock)), random_(std::move(random)) {}

TSimulatedCard::TMillisecondClock TSimulatedCard::SteadyClock() {
  return [] {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
  };
}

TSimulatedCard::TRandomSource TSimulatedCard::SeededRandomSource(std::uint32_t seed) {
  return [engine = std::mt19937(seed)]() mutable { return std::uint32_t(engine()); };
}

void TSimulatedCard::setBaseAddress(std::uint16_t address) {
  if (address % card::kBaseAddressStep != 0 || address > card::kLastBaseAddress)
    throw std::invalid_argument("base address must be a multiple of 8 from 0 to 0x3F8");
  baseAddress_ = address;
}

double TSimulatedCard::InputVoltage(int channel) const {
  return inputs_.at(std::size_t(channel));
}

void TSimulatedCard::setInputVoltage(int channel, double volts) {
  inputs_.at(std::size_t(channel)) = volts;
}

int TSimulatedCard::Register(std::uint16_t port) const {
  if (port < baseAddress_) return -1;
  const int offset = port - baseAddress_;
  // With base 0x300 and three registers, port 0x302 gives 2 and port 0x303 gives -1.
  return offset < card::kRegisterCount ? offset : -1;
}

std::uint32_t TSimulatedCard::In(std::uint16_t port) {
  const int reg = Register(port);
  if (reg < 0) return kOpenBus;
  // Every decoded read can publish a finished result, status reads included, so a program polling
  // the busy bit sees the result registers change in the same read that shows busy cleared.
  FinishConversionIfDue();
  switch (reg) {
    case card::kResultLowRegister:
      // The low register packs the code's bottom four bits, shifted by kLowByteShift, above the
      // channel the result came from.
      return std::uint32_t(((resultCode_ & 0x0F) << card::kLowByteShift) | resultChannel_);
    case card::kResultHighRegister:
      return std::uint32_t(resultCode_ >> card::kLowByteShift);
    default:
      // The only remaining decoded register is the status register, which shows busy until a read
      // finds the deadline passed.
      return std::uint32_t((converting_ ? card::kBusyBit : 0) | selectedChannel_);
  }
}

void TSimulatedCard::Out(std::uint16_t port, std::uint8_t value) {
  switch (Register(port)) {
    case card::kResultHighRegister:
      StartConversion();
      break;
    case card::kStatusRegister:
      // Only bits 2-0 are kept, so a write of 0x0D selects channel 5.
      selectedChannel_ = value & kChannelMask;
      break;
    default:
      break;
  }
}

void TSimulatedCard::StartConversion() {
  // A start while a conversion runs begins a new one; the unfinished result is lost.
  converting_ = true;
  // Both the deadline and the code are fixed at the start, so changing the input voltage or the
  // selected channel afterwards does not affect this conversion.
  conversionEnd_ = clock_() + conversionTimeMs_;
  pendingChannel_ = selectedChannel_;
  pendingCode_ = Convert(selectedChannel_);
}

void TSimulatedCard::FinishConversionIfDue() {
  // A clock reading equal to the deadline already counts as finished.
  if (!converting_ || clock_() < conversionEnd_) return;
  converting_ = false;
  resultCode_ = pendingCode_;
  resultChannel_ = pendingChannel_;
}

int TSimulatedCard::Convert(int channel) {
  const double bottom = double(card::RangeBottomVolts(range_));
  const double codesPerVolt = double(card::CodesPerVolt(range_));
  // Gain scales the height above the range bottom, and the offset then adds volts. On ±5 V with no
  // errors, an input of 1.25 V stands 6.25 V above the -5 V bottom.
  const double volts = (inputs_[std::size_t(channel)] - bottom) * gainError_ + offsetError_;
  // Dividing by 2^32 gives a value in [0, 1), and 2u - 1 maps it to [-1, 1) before scaling. An
  // amplitude of 0 still draws a value from the source but adds nothing.
  const double noise = (2.0 * (double(random_()) / kRandomSpan) - 1.0) * noiseAmplitude_;
  return ToCode(volts * codesPerVolt + noise);
}

TSimulatedCard& InstallSimulatedCard() {
  auto card = std::make_unique<TSimulatedCard>();
  for (int channel = 0; channel < card::kChannelCount; ++channel)
    card->setInputVoltage(channel, kDemoInputVoltages[std::size_t(channel)]);
  TSimulatedCard& installed = *card;
  setPortBackend(std::move(card));
  return installed;
}
