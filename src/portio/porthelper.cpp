/*
 * Forks and execs the helper with one end of a socket pair, then waits for its hello before
 * handing the other end to a THelperBackend. Any outcome short of a ready hello closes the socket
 * and kills and reaps the child.
 */
#include "porthelper.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

namespace {

// SIGKILL comes first so the wait cannot hang on a helper that never exits.
void Reap(pid_t child) {
  kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void RunHelper(const char* path, int socket) {
  // The pair was made close-on-exec. A dup2 copy on kHelperSocketFd does not carry that flag, and
  // when the socket already sits there the flag is cleared by hand.
  if (socket == kHelperSocketFd) {
    fcntl(socket, F_SETFD, 0);
  } else if (dup2(socket, kHelperSocketFd) < 0) {
    _exit(127);
  }
  // Nothing of the program but the standard streams and the socket.
  close_range(kHelperSocketFd + 1, ~0U, 0);
  char* const argv[] = {const_cast<char*>("px407-ports"), nullptr};
  char* const envp[] = {nullptr};
  execve(path, argv, envp);
  const int error = errno;
  // An exec failure is reported through the socket as hsNotStarted with errno, capped at 255 to
  // fit one byte.
  const auto hello = EncodeHello({THelperStatus::hsNotStarted, std::uint8_t(error > 255 ? 255 : error)});
  WriteFull(kHelperSocketFd, hello.data(), hello.size());
  _exit(127);
}

}  // namespace

TPortHelperStart StartPortHelper(const std::string& path, int helloTimeoutMs) {
  TPortHelperStart start;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    start.error = errno;
    return start;
  }
  const pid_t child = fork();
  if (child < 0) {
    start.error = errno;
    close(ends[0]);
    close(ends[1]);
    return start;
  }
  if (child == 0) RunHelper(path.c_str(), ends[1]);
  close(ends[1]);

  std::uint8_t bytes[kHelloSize];
  const std::size_t got = ReadFull(ends[0], bytes, sizeof bytes, helloTimeoutMs);
  const std::optional<THello> hello = got == sizeof bytes ? DecodeHello(bytes) : std::nullopt;
  if (!hello) {
    // No bytes at all gives ENODATA; a short or undecodable hello gives EPROTO.
    start.error = got == 0 ? ENODATA : EPROTO;
  } else {
    start.status = hello->status;
    start.error = hello->error;
  }
  if (start.status != THelperStatus::hsReady) {
    close(ends[0]);
    Reap(child);
    return start;
  }
  start.backend = std::make_unique<THelperBackend>(ends[0], child);
  return start;
}
