// The generated pictures: file formats as the program expects them, the main
// window's highlight rectangles over the parts they name, and a generator
// that gives the committed files byte for byte.
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "boardlayout.h"

namespace {

// The assets directory comes from the build as PX_ASSETS_DIR; each check reads the committed files
// there.
const QString kAssets = QStringLiteral(PX_ASSETS_DIR);
// Every file the generator writes; the generator test compares each of these byte for byte.
const QStringList kGenerated = {"px407-board.jpg", "pot-rp1.bmp", "pot-rp2.bmp", "pot-rp3.bmp", "assets.qrc"};

// An unreadable or missing file gives an empty array, so the checks fail on its size or contents
// rather than stopping.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Reads an unsigned little-endian number of the given byte count at the offset, last byte first;
// e.g. bytes 5E 00 00 00 give 0x5E, 94.
quint32 Le(const QByteArray& b, int at, int bytes) {
  quint32 v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uchar(b[at + i]);
  return v;
}

// The highlight rectangles that are children of the form's board image.
QMap<QString, QRect> FormHighlights(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&f);
  QMap<QString, QRect> out;
  QStringList classes;  // the enclosing widget elements, outermost first
  QString current;
  QString field;
  QRect rect;
  bool inGeometry = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("widget")) {
        const QString cls = xml.attributes().value("class").toString();
        const QString obj = xml.attributes().value("name").toString();
        // Counts a highlight only when its direct parent widget is the board image; one nested
        // deeper is not taken.
        const bool onBoard = !classes.isEmpty() && classes.last() == "TBoardImage:BoardImage1";
        // Set for each opened widget, so a child widget opened under a highlight clears it.
        current = (cls == "TBoardHighlight" && onBoard) ? obj : QString();
        classes << cls + ":" + obj;
      } else if (name == QLatin1String("property")) {
        // Only a highlight's geometry property starts reading; other properties of that widget are
        // skipped.
        inGeometry = !current.isEmpty() && xml.attributes().value("name") == QLatin1String("geometry");
      } else if (inGeometry) {
        // Inside the geometry, the innermost element's name (rect, x, y, width or height) chooses
        // which edge the next text sets.
        field = name.toString();
      }
    } else if (xml.isCharacters() && inGeometry && !field.isEmpty()) {
      const int v = xml.text().toInt();
      // moveLeft and moveTop keep the size, and a geometry sets all four fields, so nothing of the
      // previous highlight's rectangle is carried over.
      if (field == "x") rect.moveLeft(v);
      if (field == "y") rect.moveTop(v);
      if (field == "width") rect.setWidth(v);
      if (field == "height") rect.setHeight(v);
    } else if (xml.isEndElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("widget")) {
        classes.removeLast();
        current.clear();
      } else if (name == QLatin1String("property") && inGeometry) {
        out[current] = rect;
        inGeometry = false;
      }
      // Cleared at each end tag so that whitespace text after </x> is not read as another x.
      field.clear();
    }
  }
  return out;
}

// Bright green well above both other channels, e.g. (120, 230, 150): 230 > 200, 230 - 120 = 110
// and 230 - 150 = 80 both exceed 60.
bool IsFrameGreen(QRgb c) {
  return qGreen(c) > 200 && qGreen(c) - qRed(c) > 60 && qGreen(c) - qBlue(c) > 60;
}
// Blue clearly ahead of red and green, e.g. (20, 30, 90): 90 > 60 and 90 > 60.
bool IsPotBlue(QRgb c) {
  return qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 30;
}

struct JpegFacts {
  bool ok = false;
  int width = 0, height = 0, components = 0;
  bool progressive = false, jfif = false;
  int major = 0, minor = 0, unit = 0, xDensity = 0, yDensity = 0;
};

struct JpegError {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

JpegFacts ReadJpegHeader(const QByteArray& data) {
  JpegFacts facts;
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.base);
  // A lambda without captures converts to the function pointer libjpeg expects; the cast works
  // because the error manager is JpegError's first member, so a bad header jumps back instead of
  // ending the process.
  err.base.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); };
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return JpegFacts{};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<unsigned long>(data.size()));
  // Only the header is parsed; no pixels are decoded.
  jpeg_read_header(&info, TRUE);
  facts = JpegFacts{true,
                    int(info.image_width),
                    int(info.image_height),
                    info.num_components,
                    bool(info.progressive_mode),
                    bool(info.saw_JFIF_marker),
                    info.JFIF_major_version,
                    info.JFIF_minor_version,
                    info.density_unit,
                    info.X_density,
                    info.Y_density};
  jpeg_destroy_decompress(&info);
  return facts;
}

}  // namespace

class TestAssets : public QObject {
  Q_OBJECT

 private slots:
  void photographFormat() {
    const JpegFacts f = ReadJpegHeader(ReadAll(kAssets + "/px407-board.jpg"));
    QVERIFY(f.ok);
    QCOMPARE(f.width, boardlayout::kPictureWidth);
    QCOMPARE(f.height, boardlayout::kPictureHeight);
    QCOMPARE(f.components, 3);
    QVERIFY(f.progressive);
    QVERIFY(f.jfif);
    QCOMPARE(f.major, 1);
    QCOMPARE(f.minor, 1);
    // Density unit 1 is dots per inch in JFIF.
    QCOMPARE(f.unit, 1);
    QCOMPARE(f.xDensity, 150);
    QCOMPARE(f.yDensity, 150);
  }

  void potPicture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("framed");
    QTest::newRow("RP1 on the left") << "pot-rp1.bmp" << 0;
    QTest::newRow("RP2 in the middle") << "pot-rp2.bmp" << 1;
    QTest::newRow("RP3 on the right") << "pot-rp3.bmp" << 2;
  }

  void potPicture() {
    QFETCH(QString, file);
    QFETCH(int, framed);
    const QByteArray bmp = ReadAll(kAssets + "/" + file);
    // 54 bytes are the 14-byte file header and the 40-byte info header.
    QVERIFY(bmp.size() > 54);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    // The size field at offset 2 must equal the file's real length.
    QCOMPARE(Le(bmp, 2, 4), quint32(bmp.size()));
    QCOMPARE(Le(bmp, 14, 4), 40u);                        // BITMAPINFOHEADER
    QCOMPARE(qint32(Le(bmp, 18, 4)), 50);                 // width
    // A negative height marks rows stored top-down, so only its size is checked.
    QCOMPARE(std::abs(qint32(Le(bmp, 22, 4))), 30);       // height
    QCOMPARE(Le(bmp, 28, 2), 8u);                         // bits per pixel
    QCOMPARE(Le(bmp, 30, 4), 0u);                         // uncompressed
    QCOMPARE(Le(bmp, 46, 4), 10u);                        // palette colours
    // Pixels at 14 + 40 + 10 * 4 = 94: ten four-byte palette entries after both headers.
    QCOMPARE(Le(bmp, 10, 4), quint32(14 + 40 + 10 * 4));  // pixels right after the palette

    QImage image;
    QVERIFY(image.loadFromData(bmp, "BMP"));
    QCOMPARE(image.size(), QSize(50, 30));
    // The light green frame stands in its own third and closes round a pot.
    QRect frame;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (IsFrameGreen(image.pixel(x, y))) frame |= QRect(x, y, 1, 1);
    QVERIFY(!frame.isEmpty());
    // 50 / 3 = 16, so for the middle picture the frame must lie within x 15..33.
    const int third = image.width() / 3;
    QVERIFY2(frame.left() >= framed * third - 1 && frame.right() <= (framed + 1) * third + 1,
             qPrintable(QString("frame spans x %1..%2").arg(frame.left()).arg(frame.right())));
    QVERIFY(frame.height() >= 20);
    // Every pixel on all four edges green: the frame is closed, not just scattered green pixels.
    for (int x = frame.left(); x <= frame.right(); ++x)
      QVERIFY(IsFrameGreen(image.pixel(x, frame.top())) && IsFrameGreen(image.pixel(x, frame.bottom())));
    for (int y = frame.top(); y <= frame.bottom(); ++y)
      QVERIFY(IsFrameGreen(image.pixel(frame.left(), y)) && IsFrameGreen(image.pixel(frame.right(), y)));
    // Three dark blue pot bodies, one in each third.
    for (int t = 0; t < 3; ++t) {
      int blue = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = t * third; x < (t + 1) * third; ++x) blue += IsPotBlue(image.pixel(x, y));
      // At least 60 blue pixels in each 16-column third.
      QVERIFY2(blue >= 60, qPrintable(QString("third %1 has %2 blue pixels").arg(t).arg(blue)));
    }
  }

  void formNamesEveryHighlight() {
    const QMap<QString, QRect> form = FormHighlights(PX_MAINFORM_UI);
    QStringList expected;
    for (const QString& n : boardlayout::HighlightNames()) expected << n;
    QStringList found = form.keys();
    expected.sort();
    // Both lists sorted so order does not matter, while a name listed twice in HighlightNames
    // still fails against the map's unique keys.
    found.sort();
    QCOMPARE(found, expected);
  }

  void highlightOverItsParts_data() {
    QTest::addColumn<QString>("name");
    for (const QString& n : boardlayout::HighlightNames()) QTest::newRow(qPrintable(n)) << n;
  }

  void highlightOverItsParts() {
    QFETCH(QString, name);
    const QRect ring = FormHighlights(PX_MAINFORM_UI).value(name);
    QVERIFY(!ring.isEmpty());
    // The form's rectangle covers x .. x + width, in picture pixels.
    const QRectF area(ring.x(), ring.y(), ring.width(), ring.height());
    const std::vector<QRectF> parts = boardlayout::OutlinesOf(name);
    QVERIFY(!parts.empty());
    for (const QRectF& part : parts) {
      const QRectF inside = part.intersected(area);
      // The fraction of the part's area inside the ring; a 10 by 10 part with 8 by 10 inside gives
      // 0.8 and passes.
      const double share = inside.width() * inside.height() / (part.width() * part.height());
      QVERIFY2(share >= 0.75, qPrintable(QString("%1 of the part lies inside").arg(share)));
      QVERIFY(area.contains(part.center()));
      QVERIFY(QRectF(0, 0, boardlayout::kPictureWidth, boardlayout::kPictureHeight).contains(part));
    }
  }

  void generatorReproducesCommittedFiles() {
    // Two runs in fresh directories: the output must match the committed files each time, not only
    // once.
    for (int run = 0; run < 2; ++run) {
      QTemporaryDir dir;
      QVERIFY(dir.isValid());
      QProcess gen;
      gen.start(PX_BOARDGEN, {dir.path()});
      // Waits up to 240000 ms, four minutes, for the generator to finish.
      QVERIFY(gen.waitForFinished(240000));
      QCOMPARE(gen.exitStatus(), QProcess::NormalExit);
      QCOMPARE(gen.exitCode(), 0);
      for (const QString& file : kGenerated) {
        const QByteArray made = ReadAll(dir.filePath(file));
        QVERIFY2(!made.isEmpty(), qPrintable(file));
        QVERIFY2(made == ReadAll(kAssets + "/" + file),
                 qPrintable(file + " differs from the committed file"));
      }
    }
  }
};

// A QCoreApplication is enough here: images are only loaded and no widget is shown.
QTEST_GUILESS_MAIN(TestAssets)
#include "test_assets.moc"
