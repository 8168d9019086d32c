// The board image: picture rectangle and covering, auto-size, centring on the
// parent's outer size, the designed position and WM_OPENFIRSTPOPUP.
#include <QApplication>
#include <QPainter>
#include <QTest>

#include "SetupCtrls/boardimage.h"
#include "SetupCtrls/popupform.h"
#include "boardfixture.h"
#include "platform/picture.h"
#include "platform/usermessage.h"

namespace {

// A solid RGB32 image, grey by default, the same grey the fixture paints.
QImage Photo(int w, int h, QColor colour = QColor(100, 100, 100)) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Counts the paints a widget receives.
class TPaintCounter : public QObject {
 public:
  // Installs itself as a filter on w; returning false in the filter lets every event through, so
  // painting goes on as usual.
  explicit TPaintCounter(QWidget* w) { w->installEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

// Hidden popups that stay around for reuse are left out.
QList<TPopupForm*> VisiblePopups() {
  QList<TPopupForm*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<TPopupForm*>(w); p && p->isVisible()) shown.append(p);
  return shown;
}

}  // namespace

class TestBoardImage : public QObject {
  Q_OBJECT
 private slots:
  // A bare image is 105 by 105 with auto-size and centring on its form on, and with no first
  // highlight and no menu.
  void defaults() {
    TBoardImage image;
    QCOMPARE(image.size(), QSize(105, 105));
    QVERIFY(image.AutoSize());
    QVERIFY(image.CenterOnForm());
    QVERIFY(image.Scale());
    QVERIFY(!image.Stretch());
    QVERIFY(!image.Center());
    QVERIFY(!image.Transparent());
    QCOMPARE(image.AspectRatio(), 1.0);
    QVERIFY(!image.PositionSaved());
    QVERIFY(!image.First());
    QVERIFY(!image.Menu());
  }

  void pictureSetsAspectAndAutoSize_data() {
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("auto-size takes the picture's size") << true << QSize(600, 343);
    QTest::newRow("without auto-size the size stays") << false << QSize(300, 200);
  }
  // Auto-size is off while the geometry is set, so the image starts at 300 by 200, and only then
  // is the row's setting applied. The 600 by 343 picture then sets the aspect ratio to height over
  // width and, with auto-size, the size, while the position stays at 10, 20.
  void pictureSetsAspectAndAutoSize() {
    QFETCH(bool, autoSize);
    QFETCH(QSize, expected);
    TBoardImage image;
    image.setAutoSize(false);
    image.setGeometry(10, 20, 300, 200);
    image.setAutoSize(autoSize);
    image.Picture()->setImage(Photo(600, 343));
    QCOMPARE(image.AspectRatio(), 343.0 / 600.0);
    QCOMPARE(image.geometry(), QRect(QPoint(10, 20), expected));
  }

  // Clearing the picture keeps the last aspect ratio; an empty picture does not cover.
  void emptyPictureKeepsAspect() {
    TBoardImage image;
    image.Picture()->setImage(Photo(600, 343));
    image.Picture()->Clear();
    QCOMPARE(image.AspectRatio(), 343.0 / 600.0);
    QVERIFY(!image.Covering());
  }

  // Changing the source after assignment leaves the image's own red 40-pixel-wide copy untouched.
  void assigningCopiesThePicture() {
    TBoardImage image;
    TPicture source;
    source.setImage(Photo(40, 30, Qt::red));
    image.setPicture(&source);
    source.setImage(Photo(10, 10, Qt::blue));
    QCOMPARE(image.Picture()->Width(), 40);
    QCOMPARE(image.Picture()->Image().pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(image.Picture() != &source);
  }

  void covering_data() {
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("covering");
    QTest::newRow("stretched") << true << QSize(50, 50) << false << true;
    QTest::newRow("as large as the control") << false << QSize(200, 100) << false << true;
    QTest::newRow("smaller, not stretched") << false << QSize(199, 100) << false << false;
    QTest::newRow("transparent never covers") << true << QSize(300, 300) << true << false;
  }
  // On a 200 by 100 control the picture covers when it is stretched or at least as large as the
  // control, and never when transparent.
  void covering() {
    QFETCH(bool, stretch);
    QFETCH(QSize, picture);
    QFETCH(bool, transparent);
    QFETCH(bool, covering);
    TBoardImage image;
    image.setAutoSize(false);
    image.resize(200, 100);
    image.setStretch(stretch);
    image.setTransparent(transparent);
    image.Picture()->setImage(Photo(picture.width(), picture.height()));
    QCOMPARE(image.Covering(), covering);
    QCOMPARE(image.Picture()->Transparent(), transparent);
  }

  // Where the picture does not cover, the panel colour shows.
  void paintsPictureAndPanelColour() {
    // A 600 by 343 picture centred in 700 by 400 starts at x (700 - 600) / 2 = 50 and y (400 -
    // 343) / 2 = 28, truncated from 28.5, so red spans 50 to 649 and 28 to 370; the pixels just
    // outside show the palette's window colour.
    QWidget form;
    form.resize(700, 400);
    TBoardImage image(&form);
    image.setCenterOnForm(false);
    image.setAutoSize(false);
    image.setGeometry(0, 0, 700, 400);
    image.setCenter(true);
    image.Picture()->setImage(Photo(600, 343, Qt::red));
    const QImage shot = image.grab().toImage();
    QCOMPARE(shot.pixelColor(50, 28), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(649, 370), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(49, 28), image.palette().color(QPalette::Window));
    QCOMPARE(shot.pixelColor(650, 371), image.palette().color(QPalette::Window));
  }

  void centresOnParentOuterSize_data() {
    QTest::addColumn<QSize>("parent");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("wider parent") << QSize(700, 443) << QPoint(50, 50);
    QTest::newRow("five pixels narrower: truncation toward zero") << QSize(595, 338) << QPoint(-2, -2);
  }
  // Centring happens at paint, here through grab: (700 - 600) / 2 = 50 and (443 - 343) / 2 = 50,
  // while (595 - 600) / 2 = -2.5 and (338 - 343) / 2 = -2.5 both truncate to -2. The designed
  // position keeps the first geometry, 118, 114.
  void centresOnParentOuterSize() {
    QFETCH(QSize, parent);
    QFETCH(QPoint, expected);
    QWidget form;
    form.resize(parent);
    TBoardImage image(&form);
    image.setAutoSize(false);
    image.setGeometry(118, 114, 600, 343);
    image.setStretch(true);
    (void)image.grab();
    QCOMPARE(image.pos(), expected);
    QCOMPARE(QPoint(image.DesignedLeft(), image.DesignedTop()), QPoint(118, 114));
  }

  // The client area of a main window centres on the whole window, menu bar
  // included, at every paint; the designed position stays the first one.
  void followsItsWindowAtEveryPaint() {
    // The expected position uses the frame size, menu bar included, and each PaintBoard centres
    // the image again after a resize.
    TBoardFixture f;
    f.PaintBoard();
    const QSize outer = f.Window->frameGeometry().size();
    QCOMPARE(f.BoardImage1->pos(), QPoint((outer.width() - 600) / 2, (outer.height() - 343) / 2));
    f.Window->resize(f.Window->size() + QSize(101, 40));
    f.PaintBoard();
    const QSize larger = f.Window->frameGeometry().size();
    QCOMPARE(f.BoardImage1->pos(), QPoint((larger.width() - 600) / 2, (larger.height() - 343) / 2));
    QCOMPARE(QPoint(f.BoardImage1->DesignedLeft(), f.BoardImage1->DesignedTop()), TBoardFixture::kDesigned);
  }

  // Shown, the image takes its place as soon as the window has its size
  // and frame, and follows later resizing.
  void followsItsShownWindow() {
    // No explicit paint here: showing the window and settling must place the image, and a later
    // resize must move it again.
    TBoardFixture f;
    f.ShowWindow();
    const auto centred = [&f] {
      const QSize outer = f.Window->frameGeometry().size();
      return QPoint((outer.width() - 600) / 2, (outer.height() - 343) / 2);
    };
    QCOMPARE(f.BoardImage1->pos(), centred());
    QCOMPARE(QPoint(f.BoardImage1->DesignedLeft(), f.BoardImage1->DesignedTop()), TBoardFixture::kDesigned);
    f.Window->resize(f.Window->size() + QSize(-60, 30));
    Settle();
    QCOMPARE(f.BoardImage1->pos(), centred());
    QCOMPARE(QPoint(f.BoardImage1->DesignedLeft(), f.BoardImage1->DesignedTop()), TBoardFixture::kDesigned);
  }

  // With centring off, the paint leaves the image where it was moved.
  void noCentringWhenOff() {
    QWidget form;
    form.resize(900, 900);
    TBoardImage image(&form);
    image.setCenterOnForm(false);
    image.move(7, 9);
    (void)image.grab();
    QCOMPARE(image.pos(), QPoint(7, 9));
  }

  // Stretch true, Center false and Transparent false are the values the image already has, so the
  // setters schedule no paint; changing Center does.
  void sameValueDoesNotRepaint() {
    TBoardFixture f;
    f.ShowWindow();
    TPaintCounter counter(f.BoardImage1);
    f.BoardImage1->setStretch(true);
    f.BoardImage1->setCenter(false);
    f.BoardImage1->setTransparent(false);
    Settle();
    QCOMPARE(counter.Paints, 0);
    f.BoardImage1->setCenter(true);
    Settle();
    QVERIFY(counter.Paints > 0);
  }

  // Without a first highlight the message shows no popup and lights no highlight.
  void openFirstPopupWithoutFirstDoesNothing() {
    TBoardFixture f;
    f.BoardImage1->setFirst(nullptr);
    f.PaintBoard();
    SendMessage(f.BoardImage1, WM_OPENFIRSTPOPUP, 0, 0);
    QVERIFY(VisiblePopups().isEmpty());
    for (TBoardHighlight* h : f.BoardImage1->findChildren<TBoardHighlight*>()) QVERIFY(!h->Lit());
  }

  void openFirstPopupOpensOnePinnedPopup_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("entry");
    QTest::newRow("single highlight") << "BaseHighlight"
                                      << "&Base Address";
    QTest::newRow("member of a linked pair") << "ADHighlight2"
                                             << "A/D &Range";
  }
  // The pointer is moved to 0, 0 so that no highlight is under it when the message arrives.
  // Exactly one popup must show, owned by the first highlight, which is pinned, and the menu entry
  // named by the data row must be checked.
  void openFirstPopupOpensOnePinnedPopup() {
    QFETCH(QString, first);
    QFETCH(QString, entry);
    TBoardFixture f;
    f.BoardImage1->setFirst(f.Highlight(first.toLatin1().constData()));
    f.ShowWindow();
    QCursor::setPos(0, 0);
    SendMessage(f.BoardImage1, WM_OPENFIRSTPOPUP, 0, 0);
    Settle();
    const QList<TPopupForm*> shown = VisiblePopups();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front()->Owner(), f.BoardImage1->First());
    QVERIFY(f.BoardImage1->First()->Pinned());
    QVERIFY(f.Entry(entry)->Checked());
  }
};

// QTEST_MAIN creates the application object that these widget tests need before running the slots.
QTEST_MAIN(TestBoardImage)
#include "test_boardimage.moc"
