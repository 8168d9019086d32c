/*
 * Holds the helper's side of the protocol. TakePorts checks for an effective CAP_SYS_RAWIO and
 * asks the kernel for the ports. GiveUpEveryCapability clears that capability, so it has to come
 * after TakePorts. ServePorts reads raw bytes into a buffer of up to 64 requests. It decodes each
 * whole 4-byte frame, passes it through the gate and sends back one 2-byte answer per frame, in
 * order. A split frame is kept for the next read.
 */
#include "portserver.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// Requests taken from the socket per read.
constexpr std::size_t kBatch = 64;

bool ReadCapabilities(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 fills both 32-bit capability words; pid 0 in the header means this process.
  return syscall(SYS_capget, &header, data) == 0;
}

bool HaveEffective(int capability) {
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (!ReadCapabilities(data)) return false;
  // CAP_TO_INDEX picks the word and CAP_TO_MASK the bit within it. A failed capget counts as not
  // holding the capability.
  return (data[CAP_TO_INDEX(capability)].effective & CAP_TO_MASK(capability)) != 0;
}

}  // namespace

TServeReport ServePorts(int fd, TCardPortGate& gate) {
  TServeReport report;
  // Before each read, at most 3 bytes of a split frame are left at the front, so there is always
  // room for new bytes.
  std::uint8_t pending[kBatch * kRequestSize];
  std::size_t have = 0;
  std::vector<std::uint8_t> answers;
  answers.reserve(kBatch * kAnswerSize);
  for (;;) {
    const ssize_t n = read(fd, pending + have, sizeof pending - have);
    if (n < 0 && errno == EINTR) continue;
    // End of stream means the program closed its end: the only return that sets endedByEof.
    if (n == 0) {
      report.endedByEof = true;
      return report;
    }
    if (n < 0) return report;
    have += std::size_t(n);

    std::size_t at = 0;
    answers.clear();
    for (;;) {
      const TDecodedRequest decoded = DecodeRequest(std::span<const std::uint8_t>(pending + at, have - at));
      // Fewer than 4 bytes remain, so wait for the next read to complete the frame.
      if (decoded.used == 0) break;
      at += decoded.used;
      ++report.requests;
      // A malformed frame keeps this refused answer with 0xFF.
      TPortAnswer answer{true, kRefusedRead};
      if (decoded.request) {
        std::uint8_t value = 0;
        answer.refused = !gate.Serve(*decoded.request, value);
        // A write's answer carries 0, whatever Serve left in value.
        answer.value = decoded.request->op == TPortOp::poRead ? value : 0;
      } else {
        gate.RefuseMalformed();
      }
      const auto encoded = EncodeAnswer(answer);
      answers.insert(answers.end(), encoded.begin(), encoded.end());
    }
    // The leftover of a split frame moves to the front. For example, 10 bytes read give two
    // answers and keep 2 bytes.
    std::memmove(pending, pending + at, have - at);
    have -= at;
    // The gate's own count, so it also holds refusals the gate counted before this session.
    report.refused = gate.Refused();
    // The whole batch's answers go in one write; if that write fails, serving stops without
    // endedByEof.
    if (!answers.empty() && !WriteFull(fd, answers.data(), answers.size())) return report;
  }
}

bool SendHello(int fd, THelperStatus status, int error) {
  // An errno above 255 is clipped to 255 to fit the single error byte.
  const auto hello = EncodeHello({status, std::uint8_t(error > 255 ? 255 : error)});
  return WriteFull(fd, hello.data(), hello.size());
}

THelperStatus TakePorts(int& error) {
  error = 0;
  if (!HaveProcessorPortIo()) return THelperStatus::hsNoPortInstructions;
  if (!HaveEffective(CAP_SYS_RAWIO)) {
    error = EPERM;
    return THelperStatus::hsNoCapability;
  }
  if (!RequestGrantedPorts()) {
    // errno is taken at once, before any later call can overwrite it.
    error = errno;
    return THelperStatus::hsKernelRefused;
  }
  return THelperStatus::hsReady;
}

bool GiveUpEveryCapability() {
  bool ok = true;
  // Set-user-id or set-group-id: back to the ids of whoever started it.
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  // Groups are reset before the user id: once the user id is dropped, the process may no longer be
  // allowed to change its groups.
  if (getegid() != gid) ok = setresgid(gid, gid, gid) == 0 && ok;
  if (geteuid() != uid) ok = setresuid(uid, uid, uid) == 0 && ok;
  // The bounding set can only be narrowed with CAP_SETPCAP; without it
  // nothing can be gained from it either, once no-new-privileges is set.
  // The running kernel may know more capabilities than these headers: go
  // on until it names no more.
  for (int capability = 0;; ++capability) {
    const int held = prctl(PR_CAPBSET_READ, capability, 0, 0, 0);
    // Reading past the kernel's last capability fails, which ends the loop.
    if (held < 0) break;
    // A failed drop is not counted against ok.
    if (held == 1) prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
  }
  prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
  // Capability data of all zeros clears the effective, permitted and inheritable sets in one call.
  ok = syscall(SYS_capset, &header, none) == 0 && ok;
  // no_new_privs keeps any later exec, including of set-user-id files, from granting privileges.
  ok = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ok;

  __user_cap_data_struct left[_LINUX_CAPABILITY_U32S_3] = {};
  // Success is judged by reading the sets back. Any bit still set in any word gives false, even if
  // every call above succeeded.
  if (!ReadCapabilities(left)) return false;
  for (const __user_cap_data_struct& word : left)
    if (word.effective || word.permitted || word.inheritable) return false;
  return ok;
}
