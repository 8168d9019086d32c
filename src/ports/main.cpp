// px407-ports: the only part of PX-407 Setup that holds a privilege. It is
// installed with cap_sys_rawio and started by px407-setup with one end of a
// socket pair on file descriptor 3. It takes port 0x61 and ports 0x100 to
// 0x3FF from the kernel, gives up every capability, tells the program
// whether it is serving, and then answers the program's port requests that
// fit the card's access pattern at a base it serves (not one of the PC's own
// devices, or one the administrator lists in /etc/px407-ports.conf) and
// refuses every other one, until the program closes the socket.
#include <sys/stat.h>
#include <cerrno>
#include <cstdio>

#include "baseconfig.h"
#include "portserver.h"

int main() {
  struct stat socket {};
  if (fstat(kHelperSocketFd, &socket) != 0 || !S_ISSOCK(socket.st_mode)) {
    std::fputs(
        "px407-ports: the port helper of px407-setup; it is started by the program, "
        "with a socket on file descriptor 3.\n",
        stderr);
    return 2;
  }
  int error = 0;
  THelperStatus status = TakePorts(error);
  // Whatever happened, no capability stays; without that nothing is served.
  if (!GiveUpEveryCapability()) {
    status = THelperStatus::hsPrivilegesKept;
    error = errno;
  }
  if (!SendHello(kHelperSocketFd, status, error) || status != THelperStatus::hsReady) return 1;

  TCardPortGate gate = MakeConfiguredGate(ProcessorPortIo(), "px407-ports");
  const TServeReport report = ServePorts(kHelperSocketFd, gate);
  if (report.refused > 0)
    std::fprintf(stderr,
                 "px407-ports: refused %llu of %llu port requests (outside the card's access pattern "
                 "or at a refused base)\n",
                 static_cast<unsigned long long>(report.refused),
                 static_cast<unsigned long long>(report.requests));
  return report.endedByEof ? 0 : 1;
}
