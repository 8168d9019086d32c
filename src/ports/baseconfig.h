#pragma once
// The administrator's list of card bases, /etc/px407-ports.conf: the bases
// the card may have, in hex, one or more a line ("0x300", "0X300" or "300h",
// separated by blanks or commas); '#' starts a comment to the line's end.
// When the file names at least one base, the port helper and the in-process
// hardware backend serve exactly those; otherwise the built-in filter
// applies (basefilter.h). The package installs it with every line
// commented out.
//
// The file is trusted only when it is a regular file owned by root that no
// one else may write: a file a group member could write would let them allow
// any base. An untrusted file is ignored, with a line saying so, and the
// built-in filter applies. A line that is not a card base (a multiple of 8
// from 0x100 to 0x3F8) is skipped with a line naming it; the rest counts.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "basefilter.h"
#include "portpattern.h"

// Where the installed helper and program read it.
extern const char* const kBaseConfigFile;

struct TBaseConfig {
  std::vector<std::uint16_t> bases;   // the valid bases named, in file order
  std::vector<std::string> problems;  // one line each, without a line end

  // The filter these bases make: a list when there is one, else the built-in one.
  TBaseFilter Filter() const { return bases.empty() ? TBaseFilter() : TBaseFilter(bases); }
};

// The bases and the problems of a file's text; `file` names it in the problems.
TBaseConfig ParseBaseConfig(std::string_view text, const std::string& file);

// Reads and parses the file; a missing file is an empty configuration and no
// problem. `trustedOwner` is root except in tests.
TBaseConfig ReadBaseConfig(const std::string& file, uid_t trustedOwner = 0);

// The gate of the helper and of the in-process backend: the installed
// configuration's filter, with its problems and every refused base said once
// on standard error after "<program>: ".
TCardPortGate MakeConfiguredGate(TRawPortIo raw, const std::string& program);
