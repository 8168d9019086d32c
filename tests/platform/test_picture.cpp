/*
 * Tests of the JPEG codec and TPicture. Gradient gives pixels whose colours vary across the image,
 * so decoded pixels can be compared within a tolerance. WithDeclaredSize rewrites the size in the
 * frame header without changing the data. The checks cover: baseline and progressive files read
 * back; broken or oversized files throw and keep the previous image; OnChange fires for each
 * change; and Draw scales into a rectangle.
 */
#include <QPainter>
#include <QtTest>

#include "platform/jpeg.h"
#include "platform/picture.h"

namespace {

QImage Gradient(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 128));
  return image;
}

// Each colour channel must lie within the tolerance; alpha is not compared.
bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The file with the size its frame header declares changed to w x h.
QByteArray WithDeclaredSize(QByteArray file, int w, int h) {
  // Both the baseline and the progressive start-of-frame markers are searched, and only those
  // found are rewritten.
  for (const char* frame : {"\xFF\xC0", "\xFF\xC2"}) {
    const qsizetype at = file.indexOf(QByteArray(frame, 2));
    if (at < 0) continue;
    // Marker, length (2), precision (1), then height and width, big-endian.
    file[at + 5] = char(h >> 8);
    file[at + 6] = char(h & 0xFF);
    file[at + 7] = char(w >> 8);
    file[at + 8] = char(w & 0xFF);
  }
  return file;
}

}  // namespace

class TestPicture : public QObject {
  Q_OBJECT
 private slots:
  void decodesBaselineAndProgressiveFiles_data() {
    QTest::addColumn<bool>("progressive");
    QTest::newRow("baseline") << false;
    QTest::newRow("progressive") << true;
  }
  void decodesBaselineAndProgressiveFiles() {
    QFETCH(bool, progressive);
    const QImage original = Gradient(61, 37);
    const QByteArray file = EncodeJpeg(original, 95, progressive);
    QVERIFY(LooksLikeJpeg(file));
    // A progressive file carries a start-of-frame 2 marker.
    QCOMPARE(file.contains(QByteArray("\xFF\xC2", 2)), progressive);
    const QImage decoded = DecodeJpeg(file);
    QCOMPARE(decoded.format(), QImage::Format_RGB32);
    QCOMPARE(decoded.size(), original.size());
    // JPEG is lossy, so two corners and a middle point need only match within 6 per channel.
    for (const QPoint p : {QPoint(0, 0), QPoint(30, 18), QPoint(60, 36)})
      QVERIFY2(Near(decoded.pixel(p), original.pixel(p), 6), qPrintable(QString::number(p.x())));
    // The decoded RGB32 image is opaque.
    QCOMPARE(qAlpha(decoded.pixel(10, 10)), 255);
  }

  void brokenFilesRaiseAnErrorAndLeaveThePictureAlone() {
    TPicture picture;
    picture.setImage(Gradient(4, 4));
    const QByteArray good = EncodeJpeg(Gradient(40, 40), 90, true);
    // Empty data, plain text and a file cut off at 40 bytes must each throw, and Width stays 4
    // from the image set before.
    for (const QByteArray& bad : {QByteArray(), QByteArray("not a picture"), good.left(40)}) {
      bool raised = false;
      try {
        picture.LoadFromData(bad);
      } catch (const std::exception&) {
        raised = true;
      }
      QVERIFY(raised);
      QCOMPARE(picture.Width(), 4);
    }
  }

  // A few hundred bytes may declare a picture of up to 65500 x 65500: the
  // decoder refuses more than 256 MiB of pixels instead of asking for it.
  void declaredSizeIsBounded_data() {
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("taken");
    QTest::newRow("huge baseline") << false << 64381 << 61439 << false;
    QTest::newRow("huge progressive") << true << 65000 << 65000 << false;
    // 16385 * 4097 = 67,129,345 pixels, which at 4 bytes each is 268,517,380 bytes, just past 256
    // MiB = 268,435,456; the wide row has only 65000 * 8 = 520,000 pixels.
    QTest::newRow("just over 256 MiB") << false << 16385 << 4097 << false;
    QTest::newRow("wide but small") << true << 65000 << 8 << true;
  }
  void declaredSizeIsBounded() {
    QFETCH(bool, progressive);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, taken);
    // The data stays 16 x 8 and only the declared size changes; a file that is taken must give a
    // picture of the declared size.
    const QByteArray file = WithDeclaredSize(EncodeJpeg(Gradient(16, 8), 90, progressive), width, height);
    TPicture picture;
    picture.setImage(Gradient(4, 4));
    try {
      picture.LoadFromData(file);
      QVERIFY(taken);
      QCOMPARE(picture.Image().size(), QSize(width, height));
    } catch (const TJpegError&) {
      QVERIFY(!taken);
      QCOMPARE(picture.Width(), 4);
    }
  }

  void theOwnerHearsOfEveryChange() {
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](QObject*) { ++changes; };
    picture.LoadFromData(EncodeJpeg(Gradient(20, 10), 90, false));
    QCOMPARE(changes, 1);
    QCOMPARE(picture.Width(), 20);
    QCOMPARE(picture.Height(), 10);

    TPicture other;
    // Assign copies the image into other; Assign(nullptr) empties the picture and counts as a
    // change.
    other.Assign(&picture);
    QCOMPARE(other.Image(), picture.Image());
    picture.Assign(nullptr);
    QCOMPARE(changes, 2);
    QVERIFY(!picture.HasGraphic());
    picture.Clear();
    QCOMPARE(changes, 2);  // nothing left to clear
  }

  void drawsScaledIntoItsRectangle() {
    TPicture picture;
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    picture.setImage(red);
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter p(&target);
    // The 2 x 2 red image scaled into 6 x 6 at (2, 2) covers 2..7, so (8, 8) stays white.
    picture.Draw(p, QRect(2, 2, 6, 6));
    p.end();
    QCOMPARE(target.pixel(2, 2), qRgb(255, 0, 0));
    QCOMPARE(target.pixel(7, 7), qRgb(255, 0, 0));
    QCOMPARE(target.pixel(8, 8), qRgb(255, 255, 255));
  }
};

QTEST_MAIN(TestPicture)
#include "test_picture.moc"
