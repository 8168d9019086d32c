/*
 * Enforces the card's access pattern. Serve checks the request's shape with CardPatternAllows,
 * then checks the base verdicts the constructor computed, and only after both passes does it touch
 * the raw port functions. Refused requests are counted: reads answer kRefusedRead and writes are
 * dropped. Real port instructions and ioperm exist only on x86 builds.
 */
#include "portpattern.h"

#include <cerrno>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define PX_HAVE_PORT_IO 1
#endif

bool CardPatternAllows(const TPortRequest& request) {
  const std::uint16_t port = request.port;
  // The speaker port is only read, and being outside the card space it needs no base check later.
  if (request.op == TPortOp::poRead && kSpeakerPort.Contains(port)) return true;
  if (!kCardPorts.Contains(port)) return false;
  // The offset within the 8-port slot selects the register. Any register may be read, but writes
  // pass only as a channel select of at most kLastChannel to the status register or as exactly
  // kStartValue to the start register.
  const std::uint16_t offset = port % card::kBaseAddressStep;
  switch (request.op) {
    case TPortOp::poRead:
      return offset < card::kRegisterCount;
    case TPortOp::poWrite:
      return (offset == card::kStatusRegister && request.value <= card::kLastChannel) ||
             (offset == card::kResultHighRegister && request.value == card::kStartValue);
  }
  return false;
}

TCardPortGate::TCardPortGate(TRawPortIo raw) : TCardPortGate(std::move(raw), TBaseFilter(), {}) {}

TCardPortGate::TCardPortGate(TRawPortIo raw, const TBaseFilter& filter, TBaseRefusedHook onRefusedBase)
    : raw_(std::move(raw)), onRefusedBase_(std::move(onRefusedBase)) {
  // Slot times 8 is the slot's base, so slot 0x60 is base 0x300. Verdicts are copied here once, so
  // the filter does not need to outlive the gate.
  for (std::size_t slot = 0; slot < verdicts_.size(); ++slot)
    verdicts_[slot] = filter.Check(std::uint16_t(slot * card::kBaseAddressStep));
}

bool TCardPortGate::BaseServed(std::uint16_t port) {
  if (!kCardPorts.Contains(port)) return true;
  // Port 0x302 divided by 8 falls in slot 0x60, the slot of base 0x300.
  const std::size_t slot = port / card::kBaseAddressStep;
  const TBaseVerdict verdict = verdicts_[slot];
  if (verdict == TBaseVerdict::bvServed) return true;
  // The hook hears about each refused base at most once per gate, on its first refused request.
  if (!toldRefused_.test(slot)) {
    toldRefused_.set(slot);
    if (onRefusedBase_) onRefusedBase_(BaseOfPort(port), verdict);
  }
  return false;
}

std::uint8_t TCardPortGate::In(std::uint16_t port) {
  std::uint8_t value = kRefusedRead;
  Serve({TPortOp::poRead, port, 0}, value);
  return value;
}

bool TCardPortGate::Out(std::uint16_t port, std::uint8_t value) {
  return Serve({TPortOp::poWrite, port, value}, value);
}

bool TCardPortGate::Serve(const TPortRequest& request, std::uint8_t& value) {
  // The pattern is checked first, so a malformed request is refused without reporting its base;
  // only well-formed requests at a refused base reach the hook.
  if (!CardPatternAllows(request) || !BaseServed(request.port)) {
    ++refused_;
    if (request.op == TPortOp::poRead) value = kRefusedRead;
    return false;
  }
  if (request.op == TPortOp::poRead)
    value = raw_.in(request.port);
  else
    raw_.out(request.port, request.value);
  return true;
}

bool HaveProcessorPortIo() {
#ifdef PX_HAVE_PORT_IO
  return true;
#else
  return false;
#endif
}

TRawPortIo ProcessorPortIo() {
#ifdef PX_HAVE_PORT_IO
  return {[](std::uint16_t port) { return inb(port); },
          [](std::uint16_t port, std::uint8_t value) { outb(value, port); }};
#else
  return {[](std::uint16_t) { return kRefusedRead; }, [](std::uint16_t, std::uint8_t) {}};
#endif
}

bool RequestGrantedPorts() {
#ifdef PX_HAVE_PORT_IO
  for (const TPortRange& range : kGrantedPorts)
    if (ioperm(range.first, range.count, 1) != 0) {
      const int error = errno;
      // On a failure every range is released, including ranges that were never granted. errno is
      // saved and restored because the undo calls may overwrite it.
      for (const TPortRange& undo : kGrantedPorts) ioperm(undo.first, undo.count, 0);
      errno = error;
      return false;
    }
  return true;
#else
  errno = ENOSYS;
  return false;
#endif
}
