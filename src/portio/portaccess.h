#pragma once
// How px407-setup comes to its ports. At the very start of main, before any
// toolkit object or thread exists:
//
// 1. It asks the kernel for port 0x61 and ports 0x100 to 0x3FF itself. That
//    works when it was started through sudo (or given the capability); it
//    then serves the ports in-process (the hardware backend) and gives up
//    every privilege.
// 2. Otherwise it gives up every privilege and starts the port helper
//    px407-ports, which alone holds cap_sys_rawio; the program itself then
//    holds neither a capability nor a port grant, and its reads and writes
//    go to the helper (the helper backend).
// 3. Failing both, every read answers "driver not loaded" (0xAA55), and the
//    caller says why in one line on standard error.
#include <cstdint>
#include <string>
#include <vector>

enum class TPortAccessKind : std::uint8_t { pkOwn, pkHelper, pkNone };

enum class TNoAccessCause : std::uint8_t {
  ncNone,
  ncNoPortInstructions,    // not an x86 processor
  ncHelperNotInstalled,    // no helper in any of the places looked in
  ncHelperNotExecutable,   // there, but this user may not run it
  ncHelperNoCapability,    // it runs without cap_sys_rawio
  ncKernelRefused,         // it had the capability; the kernel refused ioperm
  ncHelperPrivilegesKept,  // it could not give up its capabilities
  ncHelperFailed,          // it could not be started or did not answer
};

// How the program came to its ports, or why it has none.
struct TPortAccessResult {
  TPortAccessKind kind = TPortAccessKind::pkNone;
  TNoAccessCause cause = TNoAccessCause::ncNone;
  // The helper tried; when none was found, the places looked in.
  std::vector<std::string> helpers;
  int error = 0;  // the errno behind the cause, where there is one
};

// Where the helper is looked for, in order: next to the running program
// (a build tree), in libexec beside the program's bin folder (installed
// under any prefix), then the libexec path the build was configured for.
std::vector<std::string> PortHelperCandidates();

// Settles the process's port access as described above and installs the
// backend. Exits the process when its privileges cannot be given up.
TPortAccessResult AcquirePortAccess(const std::vector<std::string>& helperCandidates);

// "px407-setup: no port access: <cause in plain words>; to try the program
// without a card run px407-demo" (no line end).
std::string NoPortAccessLine(const TPortAccessResult& access);
