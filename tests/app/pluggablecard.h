#pragma once
// The simulated card in a slot it can be taken out of and put back into:
// while it is out every port reads 0xFF, as an empty ISA bus does (the
// status then says "busy" for ever), and writes are lost. The card keeps
// its state meanwhile. A test may pull it at a chosen access.
#include <functional>
#include <memory>

#include "portio/simulatedcard.h"

class TPluggableCard : public TPortBackend {
 public:
  explicit TPluggableCard(std::unique_ptr<TSimulatedCard> card) : card_(std::move(card)) {}

  TSimulatedCard& Card() { return *card_; }
  bool Present() const { return present_; }
  void setPresent(bool present) { present_ = present; }

  // Called before every access reaches the slot; may take the card out.
  std::function<void()> BeforeAccess;

  std::uint32_t In(std::uint16_t port) override {
    if (BeforeAccess) BeforeAccess();
    return present_ ? card_->In(port) : kOpenBus;
  }
  void Out(std::uint16_t port, std::uint8_t value) override {
    if (BeforeAccess) BeforeAccess();
    if (present_) card_->Out(port, value);
  }

 private:
  std::unique_ptr<TSimulatedCard> card_;
  bool present_ = true;
};
