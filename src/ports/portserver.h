#pragma once
// The port helper's work, apart from its entry point so that tests and
// benchmarks can run the real thing over a socket pair with stand-in port
// instructions.
#include <cstdint>

#include "portpattern.h"
#include "portprotocol.h"

// How a serving session went.
struct TServeReport {
  std::uint64_t requests = 0;  // frames answered, malformed ones included
  std::uint64_t refused = 0;   // of those, refused (outside the pattern or malformed)
  bool endedByEof = false;     // the program closed its end (else a socket error)
};

// Answers requests from `fd` through the gate until the other end closes
// the socket or the socket fails. Bytes may arrive in any split.
TServeReport ServePorts(int fd, TCardPortGate& gate);

// Tells the program on `fd` whether the helper serves, and the errno behind
// it when it does not. False when the socket failed.
bool SendHello(int fd, THelperStatus status, int error);

// Asks the kernel for the granted ports, which needs cap_sys_rawio: hsReady,
// hsNoCapability (the capability is not in the effective set),
// hsKernelRefused or hsNoPortInstructions; `error` takes the errno.
THelperStatus TakePorts(int& error);

// Gives up every capability: the bounding set where the process may change
// it, then ambient, inheritable, permitted and effective; and forbids
// gaining any through exec. A program installed set-user-id or
// set-group-id takes its real ids first. True when no capability is left.
bool GiveUpEveryCapability();
