#pragma once
// Starting the port helper px407-ports: a socket pair, the helper's end on
// file descriptor 3, an empty environment, and its hello read back before
// anything else happens.
#include <memory>
#include <string>

#include "helperbackend.h"
#include "ports/portprotocol.h"

struct TPortHelperStart {
  // hsReady with `backend` set, or why not (hsNotStarted when it could not
  // be executed or sent no valid hello in time).
  THelperStatus status = THelperStatus::hsNotStarted;
  int error = 0;
  std::unique_ptr<THelperBackend> backend;
};

TPortHelperStart StartPortHelper(const std::string& path, int helloTimeoutMs = 5000);
