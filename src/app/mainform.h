#pragma once
// The main window of the PX-407 setup program. Its elements are the board
// description (mainform.ui): the photograph with its highlight circles, the
// option panels and their controls; the menu and the supporter are its own.
#include <QLocale>
#include <QMainWindow>
#include <QSet>
#include <array>
#include <cstdint>
#include <optional>

#include "app/adread.h"
#include "app/formbinder.h"
#include "card/inputrange.h"
#include "card/registers.h"
#include "platform/events.h"
#include "ui_mainform.h"

class TMainMenu;
class TMenuItem;
class TSetupSupporter;
class TSpeedButton;
class TTwoJumper;

class TMainForm : public QMainWindow, public Ui::MainForm {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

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

  // Options and jumpers: each handler brings the drawings in line with a
  // choice, or a choice in line with a clicked drawing. Setting a box's item
  // or a drawing's state here raises no event; ticking ClockCheck does.
  void ADPanelEnter(QObject* Sender);
  void ADBoxChange(QObject* Sender);
  void ADPJumperClick(QObject* Sender);
  void ADMJumperClick(QObject* Sender);
  void TriggerPanelEnter(QObject* Sender);
  void TriggerBoxChange(QObject* Sender);
  void TriggerJumperClick(QObject* Sender);
  void AutoPanelEnter(QObject* Sender);
  void AutoBoxChange(QObject* Sender);
  void AutoJumperClick(QObject* Sender);
  void ClockCheckChange(QObject* Sender);
  void ClockJumperClick(QObject* Sender);
  void DIOPanelEnter(QObject* Sender);
  void DIOJumperClick(QObject* Sender);
  void DIOInRadioClick(QObject* Sender);
  void DIOOutRadioClick(QObject* Sender);
  void IRQPanelEnter(QObject* Sender);
  void IRQBoxChange(QObject* Sender);
  void IRQJumperClick(QObject* Sender);
  void IRQSBoxChange(QObject* Sender);
  void IRQSJumperClick(QObject* Sender);
  void BaseEditChange(QObject* Sender);
  // Built at the first entry of their panels: the digital lines' jumpers
  // and direction buttons by line number, the channel jumpers by item of
  // IRQBox (1 to 6 for IRQ2 to IRQ7; element 0 stays empty).
  static constexpr int kDigitalLines = 8;
  static constexpr int kIRQChannels = 6;
  std::array<TTwoJumper*, kDigitalLines> DIOJumpers{};
  std::array<TSpeedButton*, kDigitalLines> DIOInputButtons{};
  std::array<TSpeedButton*, kDigitalLines> DIOOutputButtons{};
  std::array<TTwoJumper*, kIRQChannels + 1> IRQJumpers{};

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

  // The calibration panels by the number they are registered with.
  enum TCalibPanelId : std::uint8_t { cpOffset = 0, cpGain = 1, cpCheck = 2 };
  // Each channel's code of one sweep, nothing where the reading failed.
  using TSweepCodes = std::array<std::optional<int>, card::kChannelCount>;
  // For whoever follows the calibration (the assistant): raised when the
  // loop has read the last channel of a sweep, with the codes the sweep
  // read, the range they were converted for and the calibration panel
  // entered last. Nothing is read again and no port is touched for it.
  TEvent<void(QObject* Sender, const TSweepCodes& Codes, card::TInputRange Range, std::uint8_t PanelId)>
      OnCalibSweep;
  // Raised when the user turns to another calibration panel: at every
  // entry of one, after its registration, and when the focus comes back
  // into a panel other than the last one (its popup shown again, which
  // does not enter the panel anew).
  TEvent<void(QObject* Sender, std::uint8_t PanelId)> OnCalibPanelEnter;
  // --- end of A/D reading and calibration procedures ---

  static const QString kDriverWarningText;
  static const QString kDriverWarningCaption;

 protected:
  bool event(QEvent* event) override;

 private:
  // True at the first entry of `panel` only: the entry handlers build and
  // preselect once, and a later entry finds the panel as the user left it.
  bool FirstEntry(const QObject* panel);
  void BuildMenu();
  void BuildSupporter();
  void BindDescription();
  // The decimal separator of the regional settings, read when the window
  // is created, so that a reading allocates nothing but its text.
  QString decimalSeparator_ = QLocale().decimalPoint();
  QWidget* client_ = nullptr;
  QStringList unboundHandlers_;
  QSet<const QObject*> enteredPanels_;
  // The calibration readings of the sweep under way, and the panel they
  // are for.
  void CalibPanelEntered(TCalibPanelId panel);
  void WatchCalibPanelFocus();
  QMetaObject::Connection calibFocusWatch_;
  TSweepCodes sweepCodes_{};
  TCalibPanelId calibPanel_ = cpOffset;
};
