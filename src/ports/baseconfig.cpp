/*
 * Reads the administrator's base list. ReadBaseConfig opens the file without following links,
 * checks its type, owner and mode on the open descriptor, reads at most 64 KiB, and hands the text
 * to ParseBaseConfig. The parser splits lines into words and lets ParseWord either accept or
 * report each one. MakeConfiguredGate prints the collected problems and builds a gate whose hook
 * prints one line for each refused base.
 */
#include "baseconfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

const char* const kBaseConfigFile = PX_PORTS_CONFIG_PATH;

namespace {

// More than any list of bases needs; the rest of a longer file is ignored.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The digits of "0x300", "0X300" or "300h", or empty when the word is none of these.
std::string_view HexDigits(std::string_view word) {
  std::string_view digits;
  // A 0x prefix needs at least one digit after it, and an h suffix at least one before it. A word
  // such as 0x30h takes the prefix branch, keeps the h, and is rejected.
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
    digits = word.substr(2);
  else if (word.size() > 1 && (word.back() == 'h' || word.back() == 'H'))
    digits = word.substr(0, word.size() - 1);
  // Capping at four digits keeps the value within 16 bits, so the stoul below cannot overflow or
  // throw. A bare 300 without prefix or suffix comes out empty here.
  if (digits.empty() || digits.size() > 4) return {};
  for (char c : digits)
    if (!IsHexDigit(c)) return {};
  return digits;
}

bool IsCardBase(unsigned value) {
  // Together with the card-space check, the step and upper-limit checks make up the rule: 0x300
  // passes, while 0x304 and 0x400 fail.
  return value % card::kBaseAddressStep == 0 && kCardPorts.Contains(std::uint16_t(value)) &&
         value <= card::kLastBaseAddress;
}

void ParseWord(std::string_view word, const std::string& where, TBaseConfig& config) {
  const std::string_view digits = HexDigits(word);
  if (digits.empty()) {
    config.problems.push_back(where + "\"" + std::string(word) +
                              "\" is not a base in hex (as 0x300); skipped");
    return;
  }
  const unsigned value = std::stoul(std::string(digits), nullptr, 16);
  if (!IsCardBase(value)) {
    config.problems.push_back(where + "\"" + std::string(word) +
                              "\" is not a card base (a multiple of 8 from 0x100 to 0x3F8); skipped");
    return;
  }
  config.bases.push_back(std::uint16_t(value));
}

}  // namespace

TBaseConfig ParseBaseConfig(std::string_view text, const std::string& file) {
  TBaseConfig config;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline is still parsed, and a trailing newline ends the loop without
    // counting an extra empty line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    // Everything from the first # on is dropped, so a base written after a comment on the same
    // line is ignored.
    line = line.substr(0, line.find('#'));
    // Lines are numbered from 1, and blank and comment-only lines still count, so each problem
    // points at the line an editor shows.
    const std::string where = file + " line " + std::to_string(number) + ": ";
    std::size_t at = 0;
    for (;;) {
      // Blanks, tabs, carriage returns and commas all separate words, so "0x300,,0x308" gives two
      // words and CRLF files parse like LF ones.
      at = line.find_first_not_of(" \t\r,", at);
      if (at == std::string_view::npos) break;
      const std::size_t wordEnd = line.find_first_of(" \t\r,", at);
      ParseWord(line.substr(at, wordEnd - at), where, config);
      // When the word runs to the end of the line, substr with an npos length takes the rest of
      // the line.
      if (wordEnd == std::string_view::npos) break;
      at = wordEnd;
    }
  }
  return config;
}

TBaseConfig ReadBaseConfig(const std::string& file, uid_t trustedOwner) {
  TBaseConfig config;
  // O_NOFOLLOW makes open fail on a symbolic link, and O_NONBLOCK keeps it from waiting on a FIFO.
  // The checks below then apply to the opened descriptor rather than to the path.
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is normal and stays silent; any other failure, a symbolic link among them, is
    // reported.
    if (errno != ENOENT)
      config.problems.push_back(file + " cannot be read (" + std::strerror(errno) + "); ignored");
    return config;
  }
  struct stat status {};
  // Group or other write permission would let someone besides the owner change which bases are
  // served.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != trustedOwner ||
      (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    close(fd);
    config.problems.push_back(file +
                              " is ignored: it must be a file owned by root that no one else may write");
    return config;
  }
  // The buffer is sized once, and the loop stops at end of file, on a read error, or when the
  // buffer is full. A longer file is therefore cut at 64 KiB, and a read error only shortens the
  // text without being reported.
  std::string text(kMaxConfigBytes, '\0');
  std::size_t have = 0;
  for (;;) {
    const ssize_t n = read(fd, text.data() + have, text.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += std::size_t(n);
    if (have == text.size()) break;
  }
  close(fd);
  text.resize(have);
  return ParseBaseConfig(text, file);
}

TCardPortGate MakeConfiguredGate(TRawPortIo raw, const std::string& program) {
  const TBaseConfig config = ReadBaseConfig(kBaseConfigFile);
  for (const std::string& problem : config.problems)
    std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
  const std::string file = kBaseConfigFile;
  // The program name and the path are captured by value, so the hook stays valid after this
  // function returns.
  return TCardPortGate(
      std::move(raw), config.Filter(), [program, file](std::uint16_t base, TBaseVerdict verdict) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), BaseRefusalLine(base, verdict, file).c_str());
      });
}
