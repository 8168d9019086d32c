#pragma once
// A card (the simulated card, or any backend such as the practice card)
// behind a layer that checks every port access as it
// happens against the ports the program may touch at that moment: writes
// only at the base address + 0 to 2, reads there or of port 0x61. The base
// is asked for at each access (the main window's CurrentBaseAddress). The
// first access outside is kept for the failure message.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "portio/simulatedcard.h"

class TWatchedCard : public TPortBackend {
 public:
  static constexpr std::uint16_t kProbePort = 0x61;
  static constexpr std::uint16_t kCardRegisters = 3;

  explicit TWatchedCard(std::unique_ptr<TSimulatedCard> card) : simulated_(card.get()), card_(std::move(card)) {}
  explicit TWatchedCard(std::unique_ptr<TPortBackend> card) : card_(std::move(card)) {}

  // The simulated card, when that is what is watched.
  TSimulatedCard& Card() { return *simulated_; }
  TPortBackend& Watched() { return *card_; }
  std::function<std::int32_t()> Base;

  std::uint64_t Accesses() const { return accesses_; }
  std::uint64_t Outside() const { return outside_; }
  const std::string& FirstOutside() const { return firstOutside_; }

  std::uint32_t In(std::uint16_t port) override {
    Check(false, port, 0);
    return card_->In(port);
  }
  void Out(std::uint16_t port, std::uint8_t value) override {
    Check(true, port, value);
    card_->Out(port, value);
  }

 private:
  void Check(bool write, std::uint16_t port, std::uint8_t value) {
    ++accesses_;
    const std::int32_t base = Base ? Base() : 0;
    const bool atCard = port >= base && port - base < kCardRegisters;
    if (atCard || (!write && port == kProbePort)) return;
    if (outside_++ > 0) return;
    char text[80];
    std::snprintf(text, sizeof text, "%s 0x%X (value 0x%02X) with the base at 0x%X", write ? "write" : "read",
                  unsigned(port), unsigned(value), unsigned(base));
    firstOutside_ = text;
  }

  TSimulatedCard* simulated_ = nullptr;
  std::unique_ptr<TPortBackend> card_;
  std::uint64_t accesses_ = 0;
  std::uint64_t outside_ = 0;
  std::string firstOutside_;
};
