// The PX-407 board as the user meets it: the photograph with its circles,
// the popups they open, the menus they build and the states the card's
// options start in.
#include <QtTest>

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "SetupCtrls/popupform.h"
#include "app/mainform.h"
#include "platform/menu.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"
#include "supporter/testmain.h"

namespace {

// A card that answers every read with a plain byte: no driver warning.
struct TCardScope : TPortBackendScope<TRecordingBackend> {
  TCardScope() { Backend().setDefaultValue(0x20); }
};

// The second pass delivers events posted by handlers run in the first, such as a popup shown on
// hover.
void Settle() {
  QApplication::processEvents();
  QApplication::processEvents();
}

// The main window shown as at start-up, painted once.
struct TShownForm {
  // Card is declared before Form, so the backend is in place while the form is built and is
  // destroyed only after it.
  TCardScope Card;
  TMainForm Form;
  TShownForm() {
    // The pointer rests where no circle and no popup will be.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomLeft() + QPoint(2, -2));
    Form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    (void)Form.BoardImage1->grab();
    Settle();
  }
  TBoardHighlight* Highlight(const QString& name) const {
    // Only direct children of the picture are searched, so a nested widget of the same name is
    // never returned.
    return Form.BoardImage1->findChild<TBoardHighlight*>(name, Qt::FindDirectChildrenOnly);
  }
};

// Collects the sub-item captions of every top-level item with this caption; with no match the list
// is empty.
QStringList EntriesOf(const TMainMenu* menu, const QString& caption) {
  QStringList entries;
  for (int i = 0; i < menu->Count(); ++i)
    if (menu->Items(i)->Caption() == caption)
      for (int j = 0; j < menu->Items(i)->Count(); ++j) entries << menu->Items(i)->Items(j)->Caption();
  return entries;
}

}  // namespace

class TestBoard : public QObject {
  Q_OBJECT
 private slots:
  void eachCircleOpensItsPanelsPopup_data() {
    QTest::addColumn<QString>("highlight");
    QTest::addColumn<QString>("panel");
    // Some panels are reached from two circles, for example ADPanel from ADHighlight1 and
    // ADHighlight2.
    const char* const rows[][2] = {
        {"AutoHighlight", "AutoPanel"},          {"BaseHighlight", "BasePanel"},
        {"TriggerHighlight", "TriggerPanel"},    {"ADHighlight1", "ADPanel"},
        {"IRQHighlight", "IRQPanel"},            {"DIOHighlight0", "DIOPanel"},
        {"IRQSHighlight", "IRQPanel"},           {"ClockHighlight", "ClockPanel"},
        {"DIOHighlight1", "DIOPanel"},           {"CalibOffsetHighlight", "OffsetPanel"},
        {"CalibGainHighlight", "GainPanel"},     {"CalibCheckHighlight", "CheckPanel"},
        {"ADHighlight2", "ADPanel"},
    };
    for (const auto& row : rows) QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
  }

  void eachCircleOpensItsPanelsPopup() {
    QFETCH(QString, highlight);
    QFETCH(QString, panel);
    TShownForm shown;
    TBoardHighlight* circle = shown.Highlight(highlight);
    QVERIFY(circle);
    // Moving the pointer onto the circle's centre causes the hover, and Settle lets the circle
    // light and its popup appear.
    QCursor::setPos(circle->mapToGlobal(circle->rect().center()));
    Settle();
    QVERIFY(circle->Lit());
    QVERIFY(circle->Popup() && circle->Popup()->isVisible());
    QCOMPARE(circle->Popup()->Panel()->objectName(), panel);
    QVERIFY(circle->Popup()->Panel()->isVisible());
    // Every circle in the same linked group must light together with the hovered one.
    for (TBoardHighlight* partner : circle->LinkedGroup()) QVERIFY(partner->Lit());
  }

  void theMenusHoldTheTenSettingsInPaintingOrder() {
    TShownForm shown;
    const TMainMenu* menu = shown.Form.MainMenu1;
    QStringList tops;
    for (int i = 0; i < menu->Count(); ++i) tops << menu->Items(i)->Caption();
    QCOMPARE(tops, QStringList({"&File", "&Settings", "&Calibration", "&Help"}));
    QCOMPARE(EntriesOf(menu, QStringLiteral("&Settings")),
             QStringList({"&Auto A/D Conversion Start", "&Base Address", "&Hardware Trigger", "A/D &Range", "&IRQ",
                          "&Digital I/O", "&Timer 0 Clock"}));
    QCOMPARE(EntriesOf(menu, QStringLiteral("&Calibration")),
             QStringList({"Calibrate &Offset", "Calibrate &Gain", "&Check Calibration"}));
  }

  void theCheckCircleEndsAtThePicturesRightEdge() {
    TCardScope card;
    TMainForm form;
    // QRect::right() is left + width - 1, so adding 1 gives the exclusive edge, which must equal
    // the picture's width.
    QCOMPARE(form.CalibCheckHighlight->geometry().right() + 1, form.BoardImage1->Picture()->Width());
    QCOMPARE(form.BoardImage1->Picture()->Width(), 600);
    QCOMPARE(form.BoardImage1->Picture()->Height(), 343);
  }

  // Every popup, opened from its menu entry, holds its panel at the panel's
  // own size above the text box and lies wholly on a 1280 x 1024 screen.
  void everyPopupFitsItsPanelAndTheScreen() {
    TShownForm shown;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The test holds only on a 1280 x 1024 primary screen; any other size fails here.
    QCOMPARE(screen.size(), QSize(1280, 1024));
    const TMainMenu* menu = shown.Form.MainMenu1;
    int popups = 0;
    for (int i = 0; i < menu->Count(); ++i) {
      TMenuItem* kind = menu->Items(i);
      // Only the Settings and Calibration entries open popups, 7 and 3 of them, which gives the 10
      // checked at the end.
      if (kind->Caption() != QLatin1String("&Settings") && kind->Caption() != QLatin1String("&Calibration")) continue;
      for (int j = 0; j < kind->Count(); ++j) {
        TMenuItem* entry = kind->Items(j);
        entry->Click();
        Settle();
        TPopupForm* popup = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* p = qobject_cast<TPopupForm*>(w); p && p->isVisible()) popup = p;
        QVERIFY2(popup, qPrintable(entry->Caption()));
        TRadioPanel* panel = popup->Panel();
        const QSize designed = panel->size();
        QCOMPARE(panel->pos(), QPoint(0, 0));
        // A panel at least kMinOuterWidth wide sets the popup's width exactly. A narrower one only
        // bounds it from below, while the outer size keeps the minimum.
        if (designed.width() >= TPopupForm::kMinOuterWidth) QCOMPARE(popup->width(), designed.width());
        QVERIFY(popup->width() >= designed.width());
        QVERIFY(popup->OuterSize().width() >= TPopupForm::kMinOuterWidth);
        // The height is the panel, plus the frame rows, plus the panel's text box.
        QCOMPARE(popup->height(), designed.height() + TPopupForm::kFrameRows + panel->MemoHeight());
        QVERIFY2(screen.contains(popup->frameGeometry()), qPrintable(entry->Caption()));
        entry->Click();  // the checked entry closes it
        Settle();
        QVERIFY2(!popup->isVisible(), qPrintable(entry->Caption()));
        ++popups;
      }
    }
    QCOMPARE(popups, 10);
  }

  void theOptionsStartAsTheCardLeavesTheFactory() {
    TCardScope card;
    TMainForm form;
    QCOMPARE(form.ADPJumper->JumperState(), jsRight);
    QCOMPARE(form.ADMJumper->JumperState(), jsLeft);
    QCOMPARE(form.TriggerJumper->JumperState(), jsOpen);
    QCOMPARE(form.IRQSJumper->JumperState(), jsOpen);
    QVERIFY(!form.AutoJumper->Closed());
    QVERIFY(!form.ClockJumper->Closed());
    QVERIFY(!form.ClockCheck->isChecked());
    QCOMPARE(form.BaseEdit->text(), QStringLiteral("200"));
    QCOMPARE(form.BaseBA->BaseAddressStr(), QStringLiteral("200"));
    // With every box at -1, the agreement rules of TSessionWatch::Check demand exactly these
    // jumper states.
    for (QComboBox* box : form.findChildren<QComboBox*>()) {
      QCOMPARE(box->currentIndex(), -1);
      QVERIFY(box->currentText().isEmpty());
    }
    for (TRadioPanel* panel : form.findChildren<TRadioPanel*>()) QVERIFY(panel->isHidden());
  }

  // Labels that size themselves show their whole caption in the program's
  // font; a right-aligned one keeps its right edge where the board put it.
  void everyLabelShowsItsWholeCaption() {
    TCardScope card;
    TMainForm form;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      // Empty and multi-line captions are skipped, since horizontalAdvance measures the text as a
      // single line.
      if (label->text().isEmpty() || label->text().contains(QLatin1Char('\n'))) continue;
      const int needed = label->fontMetrics().horizontalAdvance(label->text());
      QVERIFY2(needed <= label->contentsRect().width(), qPrintable(label->objectName()));
    }
    // right() + 1 is the label's exclusive right edge.
    QCOMPARE(form.Label9->geometry().right() + 1, 158 + 26);  // "UNIP"
    QCOMPARE(form.Label3->pos(), QPoint(192, 30));            // "AUTO"
  }
};

PX_TEST_MAIN(TestBoard)
#include "test_board.moc"
