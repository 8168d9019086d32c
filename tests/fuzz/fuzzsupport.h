#pragma once
// What every fuzz target shares: one QApplication on the offscreen platform
// for the whole run, Qt's own diagnostics kept out of the fuzzer's output,
// and a check that ends the run as a crash libFuzzer reports and saves.
#include <QApplication>
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Creates the application the first time it is called.
inline void FuzzApplication() {
  static const QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Warnings about a rejected input are the code doing its job; a fatal
    // message is a fault.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type != QtFatalMsg) return;
      std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(message));
      std::abort();
    });
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)application;
}

// A broken promise of the code under test.
inline void FuzzCheck(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

// The input without a copy; valid for the call only.
inline QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Hands `typed` the bytes as UTF-8 text, then as UTF-16 code units, which
// reach every character an edit can hold, unpaired surrogates included.
template <class TTyped>
void FuzzTexts(const std::uint8_t* data, std::size_t size, TTyped typed) {
  typed(QString::fromUtf8(FuzzBytes(data, size)));
  if (size < 2) return;
  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), data, units.size() * 2);
  typed(QString::fromStdU16String(units));
}
