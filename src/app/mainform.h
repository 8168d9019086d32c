#pragma once
// The main window of the PX-407 setup program. Its elements are the board
// description (mainform.ui): the photograph with its highlight circles, the
// option panels and their controls; the menu and the supporter are its own.
#include <QLocale>
#include <QMainWindow>
#include <cstdint>

#include "app/adread.h"
#include "app/formbinder.h"
#include "platform/events.h"
#include "ui_mainform.h"

class TMainMenu;
class TMenuItem;
class TSetupSupporter;

class TMainForm : public QMainWindow, public Ui::MainForm {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);

  // The handlers that the board description names, by name.
  THandlerTable Handlers();
  // Handlers the description names that the window does not have yet.
  QStringList UnboundHandlers() const { return unboundHandlers_; }

  // The window's client area, which holds every element of the board.
  QWidget* Client() const { return client_; }

  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* File1 = nullptr;
  TMenuItem* Exit2 = nullptr;
  TMenuItem* Help1 = nullptr;
  TMenuItem* Howtousethisprogram1 = nullptr;
  TMenuItem* TechnicalSupport1 = nullptr;
  // The setup supporter: title line, instructions and support windows and
  // the calibration reading loop.
  TSetupSupporter* SetSup = nullptr;

  // The window's activation event; FormActivate clears it at its first run.
  TNotifyEvent OnActivate;

  void FormCreate(QObject* Sender);
  void FormActivate(QObject* Sender);
  void Exit2Click(QObject* Sender);
  void Howtousethisprogram1Click(QObject* Sender);
  void TechnicalSupport1Click(QObject* Sender);

  // --- A/D reading and calibration procedures (calibration.cpp) ---
  // The card's I/O base address for every A/D port access; taken from the
  // base-address switch by BuildCalibInstructions.
  std::int32_t CurrentBaseAddress = 0;
  // The clock the A/D read waits on: milliseconds since local midnight.
  TTimeOfDayClock TimeOfDay = LocalTimeOfDayMs;
  // Takes the base address, makes sure a range is selected and writes the
  // offset and gain instructions for it.
  void BuildCalibInstructions();
  void OffsetPanelEnter(QObject* Sender);
  void GainPanelEnter(QObject* Sender);
  void CheckPanelEnter(QObject* Sender);
  // The supporter's OnGetCalibString: one conversion of Channel as text.
  QString SetSupGetCalibString(QObject* Sender, std::uint8_t Channel, bool& ItsAllBad);
  static const QString kADErrorText;
  // --- end of A/D reading and calibration procedures ---

  static const QString kDriverWarningText;
  static const QString kDriverWarningCaption;

 protected:
  bool event(QEvent* event) override;

 private:
  void BuildMenu();
  void BuildSupporter();
  void BindDescription();
  // The decimal separator of the regional settings, read when the window
  // is created, so that a reading allocates nothing but its text.
  QString decimalSeparator_ = QLocale().decimalPoint();
  QWidget* client_ = nullptr;
  QStringList unboundHandlers_;
};
