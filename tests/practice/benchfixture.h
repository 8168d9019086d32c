#pragma once
// The program's main window on the practice card, with the card's window
// beside it, both shown as at start-up; one clock drives the card and the
// program's A/D wait, and the supporter's loop is ticked by hand.
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "SetupCtrls/boardimage.h"
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/setupsupporter.h"
#include "SetupCtrls/threejumper.h"
#include "app/mainform.h"
#include "platform/button.h"
#include "platform/listbox.h"
#include "platform/menu.h"
#include "portio/portbackendscope.h"
#include "portio/practicecard.h"
#include "practice/practicewindow.h"
#include "practice/trimpot.h"

constexpr std::uint32_t kBenchSeed = 407;

inline void Settle() {
  QApplication::processEvents();
  QApplication::processEvents();
}

struct TBench {
  double now = 5000;  // milliseconds, for the card and the program alike
  TPortBackendScope<TPracticeCard> Card;
  TMainForm Form;
  TPracticeWindow* Window = new TPracticeWindow(*Card, &Form);

  // A card out of calibration as `seed` draws it.
  explicit TBench(std::uint32_t seed = kBenchSeed)
      : Card(std::make_unique<TPracticeCard>([this] { return now; }, seed)) {
    Form.TimeOfDay = [this] { return now += 0.01; };
    // As the main window's first activation installs them.
    Form.SetSup->OnStartButtonClick = TNotifyEvent::Bind(Form.SetSup, &TSetupSupporter::StartCalib);
    Form.SetSup->OnStopButtonClick = TNotifyEvent::Bind(Form.SetSup, &TSetupSupporter::StopCalib);
    Form.showMaximized();
    (void)QTest::qWaitForWindowExposed(&Form);
    (void)Form.BoardImage1->grab();  // the first paint builds the highlight menus
    Window->show();
    Settle();
  }

  // The entry of the Calibration menu with this caption.
  TMenuItem* CalibrationEntry(const QString& caption) const {
    const TMainMenu* menu = Form.MainMenu1;
    for (int i = 0; i < menu->Count(); ++i)
      if (menu->Items(i)->Caption() == QLatin1String("&Calibration"))
        for (int j = 0; j < menu->Items(i)->Count(); ++j)
          if (menu->Items(i)->Items(j)->Caption() == caption) return menu->Items(i)->Items(j);
    return nullptr;
  }

  // Clicks a jumper of the practice card until it stands as wanted.
  static void SetJumper(TThreeJumper* jumper, TJumperState state) {
    for (int i = 0; i < 3 && jumper->JumperState() != state; ++i)
      QTest::mouseClick(jumper, Qt::LeftButton, {}, jumper->rect().center());
  }
  void SetCardRange(card::TInputRange range) {
    const bool unipolar = range == card::irZeroTo10V || range == card::irZeroTo20V;
    const bool tenVolt = range == card::irPlusMinus10V || range == card::irZeroTo20V;
    SetJumper(Window->PolarityJumper, unipolar ? jsLeft : jsRight);
    SetJumper(Window->SpanJumper, tenVolt ? jsRight : jsLeft);
  }
  // The program's range, picked in the range box as the user picks it.
  void SetProgramRange(int item) {
    Form.ADBox->setCurrentIndex(item);
    emit Form.ADBox->activated(item);
  }

  // Types a voltage into the calibrator and presses Enter.
  void DialCalibrator(const QString& volts) {
    QLineEdit* edit = Window->CalibratorBox->findChild<QLineEdit*>();
    Window->CalibratorBox->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, volts);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // The readings of `sweeps` ticks of the loop, as the list shows them.
  QStringList Sweep(TListBox* list, int sweeps) {
    QStringList readings;
    for (int s = 0; s < sweeps; ++s) {
      Form.SetSup->CalibTick();
      for (int i = 0; i < list->Count(); ++i) readings << list->Line(i).section(QLatin1Char('\t'), 1);
    }
    return readings;
  }
};
