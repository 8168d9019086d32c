/*
 * Decides how the process reaches the ports, and why it cannot when it has no access.
 * AcquirePortAccess tries a kernel grant of its own first, then a helper from the candidates, and
 * installs the matching backend. Each return path first gives up privileges or exits. The result's
 * cause, helpers and errno are what NoPortAccessLine turns into one line of text.
 */
#include "portaccess.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hardware.h"
#include "porthelper.h"

namespace {

constexpr const char* kHelperName = "px407-ports";
constexpr const char* kHelperGroup = "px407";

// Exits with status 1 when a privilege step fails, so the program never goes on running with
// privileges it meant to drop.
void MustHold(bool ok) {
  if (ok) return;
  std::fputs("px407-setup: could not give up privileges; not starting.\n", stderr);
  std::exit(1);
}

// Only a regular file counts; a directory or a missing path does not.
bool Exists(const std::string& path) {
  struct stat file {};
  return stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode);
}

// hsNotStarted, and any status not listed here, map to ncHelperFailed.
TNoAccessCause CauseOf(THelperStatus status) {
  switch (status) {
    case THelperStatus::hsReady:
      return TNoAccessCause::ncNone;
    case THelperStatus::hsNoCapability:
      return TNoAccessCause::ncHelperNoCapability;
    case THelperStatus::hsKernelRefused:
      return TNoAccessCause::ncKernelRefused;
    case THelperStatus::hsNoPortInstructions:
      return TNoAccessCause::ncNoPortInstructions;
    case THelperStatus::hsPrivilegesKept:
      return TNoAccessCause::ncHelperPrivilegesKept;
    case THelperStatus::hsNotStarted:
      break;
  }
  return TNoAccessCause::ncHelperFailed;
}

// Joins the paths with " and ", so {a, b} gives "a and b". An empty list names the helper by
// kHelperName alone.
std::string Joined(const std::vector<std::string>& paths) {
  std::string text;
  for (const std::string& path : paths) text += (text.empty() ? "" : " and ") + path;
  return text.empty() ? std::string(kHelperName) : text;
}

}  // namespace

std::vector<std::string> PortHelperCandidates() {
  std::vector<std::string> candidates;
  char self[4096];
  // readlink adds no terminator, so the string is built from the returned length. On failure only
  // the configured path is offered.
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    const std::string program(self, std::size_t(n));
    const std::size_t slash = program.rfind('/');
    if (slash != std::string::npos) {
      const std::string folder = program.substr(0, slash + 1);
      // For /usr/bin/px407-setup this gives /usr/bin/px407-ports, and then
      // /usr/bin/../libexec/px407-ports.
      candidates.push_back(folder + kHelperName);
      // Installed: bin/ and libexec/ side by side under one prefix.
      candidates.push_back(folder + "../libexec/" + kHelperName);
    }
  }
  candidates.emplace_back(PX_PORT_HELPER_PATH);
  return candidates;
}

TPortAccessResult AcquirePortAccess(const std::vector<std::string>& helperCandidates) {
  TPortAccessResult access;
  // With a grant of its own the helper is not needed, so every privilege is given up at once.
  if (RequestGrantedPorts()) {
    setPortBackend(MakeHardwareBackend());
    MustHold(DropPrivileges());
    access.kind = TPortAccessKind::pkOwn;
    return access;
  }
  if (!HaveProcessorPortIo()) {
    MustHold(DropPrivileges());
    access.cause = TNoAccessCause::ncNoPortInstructions;
    return access;
  }
  // The helper runs as the user, so the ids go first; new privileges are
  // forbidden only after its exec, which must still gain its capability.
  MustHold(GiveUpIdentity());
  std::string helper;
  // access() checks X_OK against the real ids, which GiveUpIdentity has already made the user's.
  // The first candidate that this user may run and that is a regular file wins.
  for (const std::string& candidate : helperCandidates)
    if (::access(candidate.c_str(), X_OK) == 0 && Exists(candidate)) {
      helper = candidate;
      break;
    }
  if (helper.empty()) {
    // When no helper can be run, the first one that exists is reported alone. Only when none
    // exists are all the places looked in listed.
    for (const std::string& candidate : helperCandidates)
      if (Exists(candidate)) {
        access.cause = TNoAccessCause::ncHelperNotExecutable;
        access.helpers = {candidate};
        break;
      }
    if (access.cause == TNoAccessCause::ncNone) {
      access.cause = TNoAccessCause::ncHelperNotInstalled;
      access.helpers = helperCandidates;
    }
    MustHold(ForbidNewPrivileges());
    return access;
  }
  // StartPortHelper must run before ForbidNewPrivileges so the helper's exec can still gain its
  // capability. The errno is kept even when the helper is ready.
  TPortHelperStart start = StartPortHelper(helper);
  MustHold(ForbidNewPrivileges());
  access.helpers = {helper};
  access.error = start.error;
  if (start.status == THelperStatus::hsReady) {
    setPortBackend(std::move(start.backend));
    access.kind = TPortAccessKind::pkHelper;
  } else {
    access.cause = CauseOf(start.status);
  }
  return access;
}

std::string NoPortAccessLine(const TPortAccessResult& access) {
  const std::string helper = Joined(access.helpers);
  // An errno of 0 reads as "no reason given" instead of strerror's text for 0.
  const std::string error =
      access.error ? std::string(std::strerror(access.error)) : std::string("no reason given");
  std::string cause;
  switch (access.cause) {
    case TNoAccessCause::ncNone:
      cause = "none needed";
      break;
    case TNoAccessCause::ncNoPortInstructions:
      cause = "this processor has no I/O port instructions (only x86 machines have them)";
      break;
    case TNoAccessCause::ncHelperNotInstalled:
      cause = "the port helper is not installed (looked for " + helper + ")";
      break;
    case TNoAccessCause::ncHelperNotExecutable:
      cause = "the port helper " + helper + " is not executable by you (add yourself to the group " +
              kHelperGroup + ": sudo adduser \"$USER\" " + kHelperGroup + ", then log in again)";
      break;
    case TNoAccessCause::ncHelperNoCapability:
      cause = "the port helper " + helper +
              " lacks the capability cap_sys_rawio (sudo setcap cap_sys_rawio+ep " + helper + ")";
      break;
    case TNoAccessCause::ncKernelRefused:
      cause = "the kernel refused port access to the port helper " + helper + " (" + error + ")";
      break;
    case TNoAccessCause::ncHelperPrivilegesKept:
      cause = "the port helper " + helper + " could not give up its privileges, so it does not serve";
      break;
    case TNoAccessCause::ncHelperFailed:
      cause = "the port helper " + helper + " did not start (" + error + ")";
      break;
  }
  return "px407-setup: no port access: " + cause + "; to try the program without a card run px407-demo";
}
