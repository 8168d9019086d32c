#pragma once
// Runs `measure` in a forked child, for work that changes the process for
// good (giving up privileges, taking ports, starting the port helper), and
// hands back the plain report it returns through a pipe. True when the child
// reported and ended with status 0; `measure` may end the child itself with
// another status when it cannot arrange what it is to measure.
#include <sys/types.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

template <class TReport, class TMeasure>
bool ReportFromChild(TMeasure measure, TReport& report) {
  static_assert(std::is_trivially_copyable_v<TReport>);
  int channel[2];
  if (pipe(channel) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return false;
  }
  if (child == 0) {
    close(channel[0]);
    const TReport measured = measure();
    const bool written = write(channel[1], &measured, sizeof measured) == ssize_t(sizeof measured);
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  const bool received = read(channel[0], &report, sizeof report) == ssize_t(sizeof report);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
