// px407-boardgen OUTDIR: writes the card photograph, the three pot pictures
// and the resource file that lists them. The same libraries give the same
// bytes on every run.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "drawing.h"
#include "platform/jpeg.h"
#include "render.h"

namespace {

constexpr int kJpegQuality = 88;
constexpr int kDotsPerInch = 150;

// Fails when the file cannot be opened or is written short. In that case it reports the full path
// on stderr.
bool Write(const QDir& dir, const QString& name, const QByteArray& bytes) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "px407-boardgen: cannot write %s\n", qPrintable(file.fileName()));
    return false;
  }
  return true;
}

// Lists the files main writes under the /assets prefix; the names must match the ones passed to
// Write.
QByteArray ResourceFile() {
  return "<!DOCTYPE RCC>\n"
         "<RCC version=\"1.0\">\n"
         "  <qresource prefix=\"/assets\">\n"
         "    <file>px407-board.jpg</file>\n"
         "    <file>pot-rp1.bmp</file>\n"
         "    <file>pot-rp2.bmp</file>\n"
         "    <file>pot-rp3.bmp</file>\n"
         "  </qresource>\n"
         "</RCC>\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform unless a platform is already chosen, so the tool runs
  // without a display. It must be set before QGuiApplication is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // A usage error exits with 2; every other failure exits with 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: px407-boardgen OUTDIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "px407-boardgen: cannot create %s\n", argv[1]);
    return 1;
  }
  // Must come before any rendering, because TextPath builds its fonts from the families loaded
  // here.
  if (!boardgen::LoadFonts()) {
    std::fprintf(stderr, "px407-boardgen: the DejaVu Sans fonts are missing (fonts-dejavu-core)\n");
    return 1;
  }
  const QByteArray photo = EncodeJpeg(boardgen::RenderBoard(), kJpegQuality, true, kDotsPerInch);
  bool ok = Write(dir, "px407-board.jpg", photo);
  for (int i = 0; i < 3; ++i)
    ok = Write(dir, QString("pot-rp%1.bmp").arg(i + 1), boardgen::RenderPotBitmap(i)) && ok;
  ok = Write(dir, "assets.qrc", ResourceFile()) && ok;
  return ok ? 0 : 1;
}
