/*
 * Keeps the process-wide backend in a function-local static that starts as a no-driver backend,
 * and routes InPortB and OutPortB to it.
 */
#include "portio.h"

namespace {

class TNoDriverBackend : public TPortBackend {
 public:
  std::uint32_t In(std::uint16_t) override { return kDriverNotLoaded; }
  void Out(std::uint16_t, std::uint8_t) override {}
};

std::unique_ptr<TPortBackend>& Current() {
  static std::unique_ptr<TPortBackend> backend = std::make_unique<TNoDriverBackend>();
  return backend;
}

}  // namespace

std::unique_ptr<TPortBackend> setPortBackend(std::unique_ptr<TPortBackend> backend) {
  // A null backend is replaced by the no-driver one, so Current never holds null and PortBackend
  // can always dereference it.
  if (!backend) backend = std::make_unique<TNoDriverBackend>();
  Current().swap(backend);
  return backend;
}

TPortBackend& PortBackend() {
  return *Current();
}

std::uint32_t InPortB(std::uint32_t port) {
  return PortBackend().In(std::uint16_t(port & 0xFFFFu));
}

void OutPortB(std::uint32_t port, std::uint32_t value) {
  PortBackend().Out(std::uint16_t(port & 0xFFFFu), std::uint8_t(value & 0xFFu));
}
