#pragma once
// The real helper's serving code on one end of a socket pair, in a thread,
// with stand-in port instructions (a recording backend): no real port is
// read or written. The program's end is handed out raw or as the program's
// helper backend.
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "portio/helperbackend.h"
#include "portio/recordingbackend.h"
#include "ports/portserver.h"

class THelperPair {
 public:
  THelperPair()
      : gate_({[this](std::uint16_t port) { return std::uint8_t(Ports.In(port)); },
               [this](std::uint16_t port, std::uint8_t value) { Ports.Out(port, value); }}) {
    int ends[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) {
      programEnd_ = ends[0];
      helperEnd_ = ends[1];
      server_ = std::thread([this] { report_ = ServePorts(helperEnd_, gate_); });
    }
  }
  ~THelperPair() {
    CloseProgramEnd();
    Finish();
  }
  THelperPair(const THelperPair&) = delete;
  THelperPair& operator=(const THelperPair&) = delete;

  bool Ready() const { return server_.joinable(); }
  // The program's end; still owned by the pair.
  int ProgramEnd() const { return programEnd_; }
  // The program's end as its helper backend, which then owns it.
  std::unique_ptr<THelperBackend> Backend() {
    const int end = programEnd_;
    programEnd_ = -1;
    return std::make_unique<THelperBackend>(end, -1);
  }
  void CloseProgramEnd() {
    if (programEnd_ >= 0) close(programEnd_);
    programEnd_ = -1;
  }
  // Waits for the helper to end (after the program's end is closed) and
  // tells how its session went.
  TServeReport Finish() {
    if (server_.joinable()) server_.join();
    if (helperEnd_ >= 0) close(helperEnd_);
    helperEnd_ = -1;
    return report_;
  }
  // Ends the helper's side at once, as a helper that dies does.
  void KillHelperEnd() { shutdown(helperEnd_, SHUT_RDWR); }

  // What reached the port instructions.
  TRecordingBackend Ports;

 private:
  TCardPortGate gate_;
  int programEnd_ = -1;
  int helperEnd_ = -1;
  TServeReport report_;
  std::thread server_;
};
