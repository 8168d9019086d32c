// The program on a real card: port access first, before any toolkit object
// exists, through the program's own grant (started through sudo) or through
// the port helper px407-ports; then every privilege given up. Without port
// access the start-up warning appears as usual, and one line on standard
// error says why.
#include <cstdio>

#include "portio/portaccess.h"
#include "settings.h"

int main(int argc, char** argv) {
  const TPortAccessResult access = AcquirePortAccess(PortHelperCandidates());
  if (access.kind == TPortAccessKind::pkNone) std::fprintf(stderr, "%s\n", NoPortAccessLine(access).c_str());
  return RunSettings(argc, argv);
}
