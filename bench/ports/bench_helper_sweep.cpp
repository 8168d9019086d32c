// One eight-channel calibration sweep through the port helper: the program's
// helper backend in this process, the helper's real serving code in a child
// process over a socket pair, a simulated card standing in for the port
// instructions. Per channel the calibration's port sequence: write b+2 the
// channel, write b+1 0 (start), read b+2 (status), read b+0, read b+1. The
// goal is well under 1 ms against the 100 ms reading period; the same sweep
// on the in-process hardware backend gives the cost of the helper.
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

#include "portio/hardwarebackend.h"
#include "portio/helperbackend.h"
#include "portio/simulatedcard.h"
#include "ports/portserver.h"

namespace {

// The median of kBatches batches of kSweeps sweeps: the machine's other
// work shows in a few batches, not in the figure.
constexpr int kBatches = 21;
constexpr int kSweeps = 100;
constexpr int kChannels = 8;
constexpr int kCyclesPerChannel = 5;
constexpr std::uint16_t kBase = card::kDefaultBaseAddress;
constexpr double kGoalMicroseconds = 1000.0;

// The card's ports as instructions: conversions finish at once, no noise.
TRawPortIo CardInstructions(TSimulatedCard& card) {
  card.setConversionTime(0);
  card.setNoiseAmplitude(0);
  return {[&card](std::uint16_t port) { return std::uint8_t(card.In(port)); },
          [&card](std::uint16_t port, std::uint8_t value) { card.Out(port, value); }};
}

unsigned Sweep(TPortBackend& ports) {
  unsigned sum = 0;
  for (std::uint8_t channel = 0; channel < kChannels; ++channel) {
    ports.Out(kBase + 2, channel);
    ports.Out(kBase + 1, 0);
    sum += ports.In(kBase + 2);
    sum += ports.In(kBase + 0);
    sum += ports.In(kBase + 1);
  }
  return sum;
}

// Microseconds per sweep.
double PerSweep(TPortBackend& ports, unsigned& sink) {
  sink += Sweep(ports);  // warm-up
  std::array<double, kBatches> batches{};
  for (double& batch : batches) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSweeps; ++i) sink += Sweep(ports);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    batch = spent.count() / kSweeps;
  }
  std::nth_element(batches.begin(), batches.begin() + kBatches / 2, batches.end());
  return batches[kBatches / 2];
}

}  // namespace

int main() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return 1;
  const pid_t helper = fork();
  if (helper < 0) return 1;
  if (helper == 0) {
    close(ends[0]);
    TSimulatedCard card;
    TCardPortGate gate(CardInstructions(card));
    const TServeReport report = ServePorts(ends[1], gate);
    _exit(report.endedByEof && report.refused == 0 ? 0 : 1);
  }
  close(ends[1]);

  unsigned sink = 0;
  double throughHelper = 0;
  {
    THelperBackend ports(ends[0], helper);
    throughHelper = PerSweep(ports, sink);
  }
  TSimulatedCard card;
  THardwareBackend inProcess(CardInstructions(card));
  const double direct = PerSweep(inProcess, sink);

  const double cycle = throughHelper / (kChannels * kCyclesPerChannel);
  std::printf("helper_sweep_8ch: %.1f us\n", throughHelper);
  std::printf("helper_port_cycle: %.2f us\n", cycle);
  std::printf("helper_sweep_vs_goal: %.4f ratio\n", throughHelper / kGoalMicroseconds);
  std::printf("inprocess_sweep_8ch: %.2f us\n", direct);
  std::printf("helper_vs_inprocess_sweep: %.1f ratio\n", throughHelper / direct);
  return sink == 0 ? 1 : 0;
}
