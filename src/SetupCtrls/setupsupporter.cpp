/*
 * Builds the setup program's frame on the main window and runs the calibration loop on one timer.
 * A one-time idle call builds the title label, the help and support windows and, when
 * OnGetCardString is set, the card list. It then marks help as pending so that the first timer
 * tick shows the help window. The same timer drives calibration: RearmTimer keeps it armed while
 * running_ or helpPending_ is set. Each tick either shows the help or sweeps every channel through
 * OnGetCalibString into the registered panels. A sweep that fails on every channel stops the loop
 * and offers Retry or Cancel.
 */
#include "setupsupporter.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>

#include "formfit.h"
#include "helpdocument.h"
#include "helpform.h"
#include "pciform.h"
#include "platform/anchors.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/fonts.h"
#include "platform/listbox.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/timerwindow.h"
#include "platform/windowgeometry.h"
#include "portio/driverlibrary.h"
#include "techform.h"

namespace {

constexpr int kHeaderPoints = 18;
const QString kFileMenuCaption = QStringLiteral("&File");

}  // namespace

const QString TSetupSupporter::kNoTimerText = QStringLiteral("Not enough timers available");
const QString TSetupSupporter::kUnassignedText =
    QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned.");
const QString TSetupSupporter::kUnassignedCaption = QStringLiteral("OnGetCalibString Not Assigned");
const QString TSetupSupporter::kTotalFailureText = QStringLiteral(
    "Total A/D failure. The card may not be installed, or it may be installed at a different base address.");
const QString TSetupSupporter::kTotalFailureCaption = QStringLiteral("Total A/D failure");
const QString TSetupSupporter::kNoCardText = QStringLiteral("No Card Found");
const QString TSetupSupporter::kStopCaption = QStringLiteral("Stop");

TSetupSupporter::TSetupSupporter(QObject* owner) : QObject(owner), TimerWindow(new TTimerWindow) {
  TimerWindow->setObjectName(QStringLiteral("TimerWindow"));
  // Every tick passes through TimerWndProc, so an exception in a sweep is reported and never
  // escapes the timer.
  TimerWindow->OnTimer = TNotifyEvent::Bind(this, &TSetupSupporter::TimerWndProc);
}

TSetupSupporter::~TSetupSupporter() {
  // The loop ends with the component; destroying the hidden object ends any
  // timer on it.
  running_ = false;
  TimerWindow.reset();
  // An idle hook still waiting would call a component that is gone.
  if (TApplication* app = TApplication::Instance())
    if (app->OnIdle == TNotifyEvent::Bind(this, &TSetupSupporter::FirstIdle)) app->OnIdle = nullptr;
}

void TSetupSupporter::setOnBeginCalib(const TNotifyEvent& handler) {
  if (handler == onBeginCalib_) return;
  onBeginCalib_ = handler;
  // Swapping the handler restarts the timer interval from now; with nothing running or pending, it
  // only stops the timer.
  RearmTimer();
}

QWidget* TSetupSupporter::MainWindow() const {
  auto* owner = qobject_cast<QWidget*>(parent());
  // Null when the owner is no widget, and BuildWindows then builds nothing.
  return owner ? owner->window() : nullptr;
}

QSize TSetupSupporter::ScreenSize() const {
  // ScreenSizeSource, when set, takes the place of the real screen. Without a primary screen the
  // size is empty.
  if (ScreenSizeSource) return ScreenSizeSource();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

// ---------------------------------------------------------------------------
// The frame: title line and windows

void TSetupSupporter::FirstIdle(QObject*) {
  // The hook is cleared before building, so the build is reached only once through idle.
  if (TApplication* app = TApplication::Instance()) app->OnIdle = nullptr;
  BuildWindows();
}

void TSetupSupporter::BuildWindows() {
  QWidget* main = MainWindow();
  // built_ is set before anything is built, so a second call does nothing even if building throws.
  if (built_ || !main) return;
  built_ = true;
  const QString cardName = CardName();

  BuildHeaderLabel(main);

  THelpDocumentOptions help;
  help.CompanyName = companyName_;
  help.CardName = cardName;
  help.Series = bSeries_;
  help.MultiPort = multiPort_;
  help.ListsCards = bool(OnGetCardString);
  HelpForm = new THelpForm(main, HelpDocument(help), ScreenSize());

  TechForm = new TTechForm(main, SupportText(companyName_, callHow_));
  TechForm->CloseButton->OnClick = TNotifyEvent::Bind(this, &TSetupSupporter::CloseParentClick);

  // Without OnGetCardString no card list is built and the card counts as found, so the title shows
  // the normal text.
  const bool found = OnGetCardString ? BuildCardList(main, cardName) : true;
  if (!found) PCIForm->PCIMemo->setPlainText(kNoCardText);
  HeaderLabel->setText(HeaderCaption(cardName, bSeries_, found));

  // The help window is not shown now but on the first timer tick.
  helpPending_ = true;
  RearmTimer();
}

void TSetupSupporter::BuildHeaderLabel(QWidget* main) {
  QWidget* client = ClientArea(main);
  HeaderLabel = new QLabel(client);
  HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
  HeaderLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  HeaderLabel->setFont(MakeFont(kTahomaFace, PointsToHeight(kHeaderPoints), true));
  QPalette pal = HeaderLabel->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  HeaderLabel->setPalette(pal);
  // The label is one line of its font high and as wide as the client area at build time; the
  // anchors stretch it afterwards.
  HeaderLabel->setGeometry(0, 0, client->width(), HeaderLabel->fontMetrics().height());
  SetAnchors(HeaderLabel, akLeft | akTop | akRight);
  HeaderLabel->show();
}

bool TSetupSupporter::BuildCardList(QWidget* main, const QString& cardName) {
  TMainMenu* menu = nullptr;
  // The card-list item is added only when the main window is a QMainWindow whose menu bar is a
  // TMainMenu with a "&File" item; it goes first in that menu. The card window is built in any
  // case.
  if (auto* window = qobject_cast<QMainWindow*>(main)) menu = qobject_cast<TMainMenu*>(window->menuWidget());
  TMenuItem* file = nullptr;
  for (int i = 0; menu && i < menu->Count() && !file; ++i)
    if (menu->Items(i)->Caption() == kFileMenuCaption) file = menu->Items(i);
  if (file) {
    auto* item = new TMenuItem(file);
    item->setObjectName(QStringLiteral("DisplayPCI"));
    item->setCaption(CardListMenuCaption(cardName));
    item->OnClick = TNotifyEvent::Bind(this, &TSetupSupporter::ShowCardList);
    file->Insert(0, item);
  }

  PCIForm = new TPCIForm(main, cardName);
  PCIForm->CloseButton->OnClick = TNotifyEvent::Bind(this, &TSetupSupporter::CloseParentClick);

  LoadDriverLibrary();
  // A driver library that fails to load counts as zero cards. The memo is then left as built,
  // found stays false, and the caller writes the no-card text.
  const std::int32_t count = DriverLibraryLoaded() ? DriverCardCount() : 0;
  bool found = false;
  if (count > 0) {
    PCIForm->PCIMemo->clear();
    for (std::int32_t card = 0; card < count; ++card) {
      const QString text = OnGetCardString(this, card);
      // Empty strings are skipped, so found is true only when at least one card gave text.
      if (text.isEmpty()) continue;
      PCIForm->PCIMemo->appendPlainText(text);
      found = true;
    }
  }
  return found;
}

void TSetupSupporter::ShowCardList(QObject*) {
  if (!PCIForm) return;
  PCIForm->show();
  PCIForm->raise();
  PCIForm->activateWindow();
}

void TSetupSupporter::CloseParentClick(QObject* Sender) {
  auto* button = qobject_cast<QWidget*>(Sender);
  // Shared by the Close buttons of the support and card windows. Each window is hidden, not freed,
  // and can be shown again.
  if (button && button->parentWidget()) button->parentWidget()->hide();
}

// ---------------------------------------------------------------------------
// The calibration loop

void TSetupSupporter::RegisterCalibPanel(std::uint8_t PanelId, TListBox* ListBox, TButton* Button,
                                         QWidget* ErrorLabel) {
  const TCalibPanel& panel = panels_.Register(PanelId, ListBox, Button, ErrorLabel);
  // One line fewer than channels: the last channel's line is appended by
  // the first sweep.
  if (panel.ListBox) {
    // With 8 channels that is 7 carriage returns; with 0 channels, std::max keeps the count at 0.
    panel.ListBox->setText(QString(std::max(0, int(channels_) - 1), QLatin1Char('\r')));
    panel.ListBox->setTabWidth(kTabStopDialogUnits);
  }
  // Buttons are rewired only when changeButtons_ is set; otherwise the caller keeps its own
  // handlers and captions.
  if (changeButtons_ && panel.Button) {
    panel.Button->OnClick = OnStartButtonClick;
    panel.Button->setCaption(kStartCaption);
  }
}

void TSetupSupporter::StartCalib(QObject*) {
  // Every registered button turns into a Stop button before the loop starts.
  if (changeButtons_) panels_.setButtons(OnStopButtonClick, kStopCaption);
  setRunning(true);
}

void TSetupSupporter::StopCalib(QObject*) {
  if (changeButtons_) panels_.setButtons(OnStartButtonClick, kStartCaption);
  setRunning(false);
}

void TSetupSupporter::ShowErrorLabels() {
  panels_.ShowErrorLabels();
}

void TSetupSupporter::setRunning(bool value) {
  if (value == running_) return;
  running_ = value;
  RearmTimer();
}

void TSetupSupporter::RearmTimer() {
  // Killing first means no two timers are ever armed. When SetTimer fails, the throw goes to
  // whoever changed the state; inside a tick TimerWndProc catches it.
  TimerWindow->KillTimer();
  if (!running_ && !helpPending_) return;
  if (!TimerWindow->SetTimer(kTimerIntervalMs)) throw EOutOfResources(kNoTimerText.toStdString());
}

void TSetupSupporter::TimerWndProc(QObject*) {
  try {
    CalibTick();
  } catch (const std::exception& error) {
    ShowStandardErrorReport(error);
  }
}

void TSetupSupporter::CalibTick() {
  if (helpPending_) {
    // The help tick shows the window once, clears the flag and rearms, which stops the timer
    // unless calibration is running.
    if (HelpForm) HelpForm->show();
    helpPending_ = false;
    RearmTimer();
    return;
  }
  // Raised before every sweep, not only the first.
  if (onBeginCalib_) onBeginCalib_(this);
  if (!OnGetCalibString) {
    // Stopping before the message box keeps further ticks from arriving while it waits; StopCalib
    // then restores the Start buttons.
    setRunning(false);
    MessageBox(nullptr, kUnassignedText, kUnassignedCaption,
               mb::MB_OK | mb::MB_ICONEXCLAMATION | mb::MB_SETFOREGROUND | mb::MB_TOPMOST);
    StopCalib(this);
    return;
  }
  panels_.HideErrorLabels();
  // itsAllBad starts true and is handed to every channel's call; unless one of them clears it, the
  // sweep counts as a total failure.
  bool itsAllBad = true;
  for (int channel = 0; channel < channels_; ++channel)
    PutChannelLine(channel, OnGetCalibString(this, std::uint8_t(channel), itsAllBad));
  // A sweep without channels has nothing to fail.
  if (!itsAllBad || channels_ == 0) return;

  setRunning(false);
  const int answer = MessageBox(nullptr, kTotalFailureText, kTotalFailureCaption,
                                mb::MB_RETRYCANCEL | mb::MB_ICONEXCLAMATION | mb::MB_DEFBUTTON2 |
                                    mb::MB_SETFOREGROUND | mb::MB_TOPMOST);
  // Retry resumes the loop and leaves the buttons as Stop buttons. Cancel goes through StopCalib,
  // whose own setRunning(false) then changes nothing.
  if (answer == mb::IDRETRY)
    setRunning(true);
  else
    StopCalib(this);
}

void TSetupSupporter::PutChannelLine(int channel, const QString& text) {
  panels_.PutChannelLine(channel, text);
}
