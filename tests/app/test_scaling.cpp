// The program draws at 96 dpi in logical pixels; a scale factor that the
// desktop hands to Qt (here QT_SCALE_FACTOR=2, set by the test's
// environment) enlarges every window as a whole, and the pixel-built
// drawings are enlarged pixel for pixel, without blended edges.
#include <QApplication>
#include <QPainter>
#include <QTest>

#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/boardhighlight.h"
#include "SetupCtrls/boardimage.h"
#include "SetupCtrls/techform.h"
#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "platform/picture.h"
#include "platform/platformchoice.h"

namespace {

constexpr int kScale = 2;

QImage Grabbed(QWidget& w) {
  return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every device pixel of `scaled` is the logical pixel of `drawing` it lies
// over: the drawing enlarged by nearest neighbour. Returns the first pixel
// that is not, or (-1, -1).
QPoint FirstBlended(const QImage& drawing, const QImage& scaled) {
  for (int y = 0; y < scaled.height(); ++y)
    for (int x = 0; x < scaled.width(); ++x)
      if (scaled.pixel(x, y) != drawing.pixel(x / kScale, y / kScale)) return {x, y};
  return {-1, -1};
}

// A picture of one-pixel stripes, where any smoothing shows at once.
QImage Stripes(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, (x + y) % 2 ? qRgb(200, 30, 30) : qRgb(20, 20, 160));
  return image;
}

}  // namespace

class TestScaling : public QObject {
  Q_OBJECT
 private slots:
  void theDesktopScaleReachesTheWindows() {
    QWidget main;
    main.show();
    QCOMPARE(main.devicePixelRatio(), qreal(kScale));
  }

  // Logical 305 x 122, 610 x 244 device pixels.
  void techFormIsEnlargedAsAWhole() {
    QWidget main;
    TTechForm tech(&main, QStringLiteral("Support text."));
    tech.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tech));
    QCOMPARE(tech.size(), QSize(305, 122));
    QCOMPARE(tech.windowHandle()->devicePixelRatio(), qreal(kScale));
    QCOMPARE(tech.windowHandle()->size() * tech.windowHandle()->devicePixelRatio(), QSizeF(610, 244));
    QCOMPARE(tech.grab().size(), QSize(610, 244));
  }

  void drawingsAreEnlargedPixelForPixel_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("orientation");
    for (const char* kind : {"two-pin jumper", "three-pin jumper", "address switch"})
      for (int o : {otUp, otLeft})
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, o == otUp ? "up" : "left")))
            << QString::fromLatin1(kind) << o;
  }

  void drawingsAreEnlargedPixelForPixel() {
    QFETCH(QString, kind);
    QFETCH(int, orientation);
    const auto o = TOrientationType(orientation);
    QWidget window;
    window.resize(200, 200);
    QWidget* control = nullptr;
    std::function<QImage()> drawing;
    if (kind == "two-pin jumper") {
      auto* j = new TTwoJumper(&window);
      j->setClosed(true);
      j->setOrientation(o);
      control = j;
      drawing = [j] { return j->ControlImage(); };
    } else if (kind == "three-pin jumper") {
      auto* j = new TThreeJumper(&window);
      j->setJumperState(jsLeft);
      j->setOrientation(o);
      control = j;
      drawing = [j] { return j->ControlImage(); };
    } else {
      auto* s = new TBaseAddress(&window);
      s->setBaseAddressStr(QStringLiteral("2A8"));
      s->setOrientation(o);
      control = s;
      drawing = [s] { return s->ControlImage(); };
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage scaled = Grabbed(*control);
    const QImage logical = drawing().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(logical.size(), control->size());
    QCOMPARE(scaled.size(), control->size() * kScale);
    QCOMPARE(FirstBlended(logical, scaled), QPoint(-1, -1));
  }

  // The photograph and the rings over it: the rings are rendered from the
  // photograph at 1x, so both must be enlarged alike or the ring's square
  // would show against the photograph.
  void boardAndRingsAreEnlargedPixelForPixel() {
    QWidget window;
    window.resize(300, 200);
    auto* board = new TBoardImage(&window);
    board->setGeometry(10, 10, 120, 80);
    TPicture photo;
    photo.setImage(Stripes(QSize(120, 80)));
    board->setPicture(&photo);
    auto* ring = new TBoardHighlight(board);
    ring->setGeometry(20, 10, 40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage boardScaled = Grabbed(*board);
    QCOMPARE(boardScaled.size(), board->size() * kScale);
    // Away from the ring, the board shows the photograph.
    QImage boardLogical = Stripes(QSize(120, 80));
    {
      QPainter p(&boardLogical);
      p.drawImage(ring->pos(), ring->CurrentImage());
    }
    QCOMPARE(FirstBlended(boardLogical, boardScaled), QPoint(-1, -1));
    const QImage ringScaled = Grabbed(*ring);
    QCOMPARE(FirstBlended(ring->CurrentImage().convertToFormat(QImage::Format_RGB32), ringScaled),
             QPoint(-1, -1));
  }
};

int main(int argc, char** argv) {
  // As the program sets up its display before its application object.
  ApplyDisplayEnvironment();
  QApplication app(argc, argv);
  TestScaling test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_scaling.moc"
