/*
 * Builds the main window: the description's elements through setupUi, a white client area, a menu
 * and a setup supporter made in code, and the description's own properties applied by TFormBinder
 * against a table of this window's handlers by name. The constructor ends by setting OnActivate
 * and running FormCreate's port probe. The first activation gives the supporter its idle start-up
 * and its Start and Stop handlers, then clears OnActivate so this happens once. The destructor
 * cuts the focus watch and every description handler before Qt frees the children.
 */
#include "mainform.h"

#include <QEvent>
#include <QLayout>

#include "SetupCtrls/helpform.h"
#include "SetupCtrls/setupsupporter.h"
#include "SetupCtrls/techform.h"
#include "app/assistantlink.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/tcolor.h"
#include "portio/portio.h"

namespace {

// The client area's size in pixels; the window's height adds the menu bar's preferred height so
// the client keeps 823 by 580.
constexpr int kDesignClientWidth = 823;
constexpr int kDesignClientHeight = 580;
// The port read once at start-up to learn whether port access works.
constexpr std::uint32_t kProbePort = 0x61;
constexpr TColor kFormColor = clWhite;

const QString kCompanyName = QStringLiteral("ORVANE");
const QString kCardName = QStringLiteral("PX-407");
const QString kCallHow =
    QStringLiteral("Monday through Friday from 8:00 a.m. to 5:00 p.m. Pacific Time at (949) 555-0147");

// Each item is a child of owner, so the window frees it.
TMenuItem* MakeItem(QObject* owner, const char* name, const QString& caption) {
  auto* item = new TMenuItem(owner);
  item->setObjectName(QString::fromLatin1(name));
  item->setCaption(caption);
  return item;
}

}  // namespace

const QString TMainForm::kDriverWarningText = QStringLiteral(
    "DIVEDAVA.VUD not detected. Please copy DIVEDAVA.VUD into [NT]/system32/drivers and re-run this setup "
    "program.");
const QString TMainForm::kDriverWarningCaption = QStringLiteral("Warning");

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  // Set before setupUi, so the description's elements inherit this font unless they set their own.
  setFont(DefaultFormFont());

  setupUi(this);
  client_ = ClientArea;
  // With autoFillBackground on, the palette's Window colour is painted, which makes the client
  // area white.
  client_->setAutoFillBackground(true);
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, ToQColor(kFormColor));
  client_->setPalette(pal);

  BuildMenu();
  BuildSupporter();
  BindDescription();
  WatchCalibPanelFocus();
  new TAssistantLink(this);  // the Calibration Assistant's menu entry and feed
  resize(kDesignClientWidth, kDesignClientHeight + menuBar()->sizeHint().height());
  layout()->activate();  // the client area has its design size from the start

  // Set after all construction work; event() runs it on the first WindowActivate.
  OnActivate = TNotifyEvent::Bind(this, &TMainForm::FormActivate);
  FormCreate(this);
}

TMainForm::~TMainForm() {
  // The elements are freed after this destructor; none of their handlers,
  // nor those of the elements built at run time, may run on the way.
  disconnect(calibFocusWatch_);
  TFormBinder::Unbind(this);
}

void TMainForm::BuildMenu() {
  MainMenu1 = new TMainMenu(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(MainMenu1);

  File1 = MakeItem(this, "File1", QStringLiteral("&File"));
  Exit2 = MakeItem(this, "Exit2", QStringLiteral("&Exit"));
  Exit2->OnClick = TNotifyEvent::Bind(this, &TMainForm::Exit2Click);
  MainMenu1->Add(File1);
  File1->Add(Exit2);

  Help1 = MakeItem(this, "Help1", QStringLiteral("&Help"));
  Howtousethisprogram1 = MakeItem(this, "Howtousethisprogram1", QStringLiteral("H&ow to use this program"));
  Howtousethisprogram1->OnClick = TNotifyEvent::Bind(this, &TMainForm::Howtousethisprogram1Click);
  TechnicalSupport1 = MakeItem(this, "TechnicalSupport1", QStringLiteral("&Technical Support"));
  TechnicalSupport1->OnClick = TNotifyEvent::Bind(this, &TMainForm::TechnicalSupport1Click);
  MainMenu1->Add(Help1);
  Help1->Add(Howtousethisprogram1);
  Help1->Add(TechnicalSupport1);
}

void TMainForm::BuildSupporter() {
  SetSup = new TSetupSupporter(this);
  SetSup->setObjectName(QStringLiteral("SetSup"));
  SetSup->setCompanyName(kCompanyName);
  SetSup->setCardNameA(kCardName);
  SetSup->setCardNameB(kCardName);
  SetSup->setCallHow(kCallHow);
  SetSup->setChangeButtons(true);
  SetSup->OnGetCalibString = TCalibEvent::Bind(this, &TMainForm::SetSupGetCalibString);
}

// Each entry binds a member of this window; a name the description uses but absent here ends up in
// UnboundHandlers instead of failing.
THandlerTable TMainForm::Handlers() {
  THandlerTable table;
  // Calibration panels (calibration.cpp)
  table[QStringLiteral("OffsetPanelEnter")] = TNotifyEvent::Bind(this, &TMainForm::OffsetPanelEnter);
  table[QStringLiteral("GainPanelEnter")] = TNotifyEvent::Bind(this, &TMainForm::GainPanelEnter);
  table[QStringLiteral("CheckPanelEnter")] = TNotifyEvent::Bind(this, &TMainForm::CheckPanelEnter);
  // Options and jumpers (options.cpp, digitalio.cpp, irq.cpp)
  const auto bind = [&table, this](const char* name, void (TMainForm::*handler)(QObject*)) {
    table[QString::fromLatin1(name)] = TNotifyEvent::Bind(this, handler);
  };
  bind("ADPanelEnter", &TMainForm::ADPanelEnter);
  bind("ADBoxChange", &TMainForm::ADBoxChange);
  bind("ADPJumperClick", &TMainForm::ADPJumperClick);
  bind("ADMJumperClick", &TMainForm::ADMJumperClick);
  bind("TriggerPanelEnter", &TMainForm::TriggerPanelEnter);
  bind("TriggerBoxChange", &TMainForm::TriggerBoxChange);
  bind("TriggerJumperClick", &TMainForm::TriggerJumperClick);
  bind("AutoPanelEnter", &TMainForm::AutoPanelEnter);
  bind("AutoBoxChange", &TMainForm::AutoBoxChange);
  bind("AutoJumperClick", &TMainForm::AutoJumperClick);
  bind("ClockCheckChange", &TMainForm::ClockCheckChange);
  bind("ClockJumperClick", &TMainForm::ClockJumperClick);
  bind("DIOPanelEnter", &TMainForm::DIOPanelEnter);
  bind("IRQPanelEnter", &TMainForm::IRQPanelEnter);
  bind("IRQBoxChange", &TMainForm::IRQBoxChange);
  bind("IRQSBoxChange", &TMainForm::IRQSBoxChange);
  bind("IRQSJumperClick", &TMainForm::IRQSJumperClick);
  bind("BaseEditChange", &TMainForm::BaseEditChange);
  return table;
}

void TMainForm::BindDescription() {
  // Registers the assets resource, so that pictures stored in it can be opened by Apply.
  Q_INIT_RESOURCE(assets);
  // The binder is temporary; only its list of unbound names is kept.
  TFormBinder binder(this, Handlers());
  binder.Apply();
  unboundHandlers_ = binder.Unbound();
}

bool TMainForm::FirstEntry(const QObject* panel) {
  // A panel counts as entered the first time this is asked for it, whether or not the caller then
  // builds anything.
  if (enteredPanels_.contains(panel)) return false;
  enteredPanels_.insert(panel);
  return true;
}

void TMainForm::FormCreate(QObject*) {
  // The port-I/O layer answers 0xAA55 for every read when it has no access
  // to the ports; a real byte read has its upper byte 0 and never matches.
  if ((InPortB(kProbePort) & 0xFFFFu) == kDriverNotLoaded)
    MessageBox(nullptr, kDriverWarningText, kDriverWarningCaption, mb::MB_OKCANCEL);
}

void TMainForm::FormActivate(QObject*) {
  // Cleared first, so that later activations skip this setup.
  OnActivate = nullptr;
  // The supporter builds its windows at the first idle moment, and its
  // own Start and Stop run the calibration buttons.
  if (TApplication* app = TApplication::Instance())
    app->OnIdle = TNotifyEvent::Bind(SetSup, &TSetupSupporter::FirstIdle);
  SetSup->OnStartButtonClick = TNotifyEvent::Bind(SetSup, &TSetupSupporter::StartCalib);
  SetSup->OnStopButtonClick = TNotifyEvent::Bind(SetSup, &TSetupSupporter::StopCalib);
}

void TMainForm::Exit2Click(QObject*) {
  close();
}

// The supporter's windows exist from the first idle moment on; until then
// these do nothing. A window already open stays open.
void TMainForm::Howtousethisprogram1Click(QObject*) {
  if (SetSup->HelpForm) SetSup->HelpForm->show();
}

void TMainForm::TechnicalSupport1Click(QObject*) {
  if (SetSup->TechForm) SetSup->TechForm->show();
}

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && OnActivate) {
    // Copied before the call because FormActivate clears OnActivate while it runs; the base class
    // still handles the event afterwards.
    const TNotifyEvent handler = OnActivate;
    handler(this);
  }
  return QMainWindow::event(event);
}
