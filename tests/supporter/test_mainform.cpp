// The main window's side of the supporter: SetSup with this card's
// settings, the hand-over of its hooks at the first activation, and the
// Help menu showing its windows.
#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPlainTextEdit>

#include "SetupCtrls/helpform.h"
#include "SetupCtrls/setupsupporter.h"
#include "SetupCtrls/techform.h"
#include "app/mainform.h"
#include "platform/button.h"
#include "platform/menu.h"
#include "platform/usermessage.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"
#include "testmain.h"

namespace {

// sendEvent delivers the activation synchronously, so the form's activation handling runs without
// a window manager.
void Activate(TMainForm& form) {
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&form, &activate);
}

// Emits the dispatcher's aboutToBlock signal directly, which is the application's idle moment, so
// OnIdle runs without spinning an event loop.
void FallIdle() {
  emit QAbstractEventDispatcher::instance()->aboutToBlock();
}

}  // namespace

class TestMainForm : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void supporterSettings();
  void firstActivationHandsOverHooks();
  void secondActivationChangesNothing();
  void helpItemsShowWindows();
  void instructionsStartOpensFirstPopup();

 private:
  // Created in init and reset in cleanup, so each test function runs against its own recording
  // port backend.
  std::unique_ptr<TPortBackendScope<TRecordingBackend>> ports_;
};

void TestMainForm::init() {
  // A card that answers the driver probe: no warning at creation.
  ports_ = std::make_unique<TPortBackendScope<TRecordingBackend>>();
  (*ports_)->setDefaultValue(0x20);
  // Cleared here and in cleanup, so a handler bound to a supporter from an earlier test can never
  // fire during this one.
  TApplication::Instance()->OnIdle = nullptr;
}

void TestMainForm::cleanup() {
  TApplication::Instance()->OnIdle = nullptr;
  ports_.reset();
}

void TestMainForm::supporterSettings() {
  TMainForm form;
  TSetupSupporter* sup = form.findChild<TSetupSupporter*>("SetSup");
  QVERIFY(sup);
  QCOMPARE(sup, form.SetSup);
  QCOMPARE(sup->parent(), &form);
  QCOMPARE(sup->CompanyName(), QString("ORVANE"));
  QCOMPARE(sup->CardNameA(), QString("PX-407"));
  QCOMPARE(sup->CardNameB(), QString("PX-407"));
  QVERIFY(sup->ChangeButtons());
  // Only checked as non-empty here; the first-activation test checks that its value appears inside
  // the support text.
  QVERIFY(!sup->CallHow().isEmpty());
  QVERIFY(!sup->OnGetCardString);
  // The start and stop hooks stay empty until the first activation assigns them.
  QVERIFY(!sup->OnStartButtonClick && !sup->OnStopButtonClick);
  // Nothing is built before the first idle moment.
  QVERIFY(!sup->HelpForm && !sup->TechForm && !sup->HeaderLabel);
}

void TestMainForm::firstActivationHandsOverHooks() {
  TMainForm form;
  TSetupSupporter* sup = form.SetSup;
  Activate(form);
  // The activation handler removes itself, so its work happens only once.
  QVERIFY(!form.OnActivate);
  // TNotifyEvent values compare equal when they are bound to the same object and method, so this
  // checks that FirstIdle on this supporter is now the idle handler.
  QVERIFY(TApplication::Instance()->OnIdle == TNotifyEvent::Bind(sup, &TSetupSupporter::FirstIdle));
  QVERIFY(sup->OnStartButtonClick == TNotifyEvent::Bind(sup, &TSetupSupporter::StartCalib));
  QVERIFY(sup->OnStopButtonClick == TNotifyEvent::Bind(sup, &TSetupSupporter::StopCalib));

  FallIdle();
  // FirstIdle unhooks itself, so later idle moments build nothing again.
  QVERIFY(!TApplication::Instance()->OnIdle);
  QCOMPARE(sup->HeaderLabel->text(), QString("PX-407 Series Settings Program"));
  QCOMPARE(sup->HeaderLabel->parentWidget(), form.Client());
  QVERIFY(sup->TechForm->TechMemo->toPlainText().contains(
      "ORVANE stands ready to provide that help. You can call us " + sup->CallHow() +
      " for any of your product questions."));
  // The instructions window is still waiting for the first timer tick, which shows it.
  QVERIFY(sup->HelpPending());
}

void TestMainForm::secondActivationChangesNothing() {
  TMainForm form;
  TSetupSupporter* sup = form.SetSup;
  Activate(form);
  FallIdle();
  const QPointer<THelpForm> help = sup->HelpForm;
  // A handler that no hook would otherwise hold; if the second activation reassigned the hooks,
  // the check below would fail.
  const TNotifyEvent own = [](QObject*) {};
  sup->OnStartButtonClick = own;

  Activate(form);
  FallIdle();
  QVERIFY(!TApplication::Instance()->OnIdle);
  QVERIFY(sup->OnStartButtonClick == own);
  QVERIFY(sup->OnStopButtonClick == TNotifyEvent::Bind(sup, &TSetupSupporter::StopCalib));
  // The same QPointer target, a single help form, and a single header together show that nothing
  // was built again.
  QCOMPARE(sup->HelpForm, help);
  QCOMPARE(form.findChildren<THelpForm*>().size(), 1);
  QCOMPARE(form.findChildren<QLabel*>("HeaderLabel").size(), 1);
}

void TestMainForm::helpItemsShowWindows() {
  TMainForm form;
  // Before the windows exist the commands do nothing.
  form.Howtousethisprogram1->Click();
  form.TechnicalSupport1->Click();
  Activate(form);
  FallIdle();
  TSetupSupporter* sup = form.SetSup;
  QVERIFY(sup->HelpForm->isHidden() && sup->TechForm->isHidden());

  form.Howtousethisprogram1->Click();
  QVERIFY(sup->HelpForm->isVisible());
  QVERIFY(sup->TechForm->isHidden());
  // Clicking while the window is open does not toggle it.
  form.Howtousethisprogram1->Click();  // already open: stays open
  QVERIFY(sup->HelpForm->isVisible());

  form.TechnicalSupport1->Click();
  QVERIFY(sup->TechForm->isVisible());
  form.TechnicalSupport1->Click();
  QVERIFY(sup->TechForm->isVisible());
  QVERIFY(sup->HelpForm->isVisible());

  // Closed windows are hidden and shown again by the menu.
  sup->TechForm->close();
  QVERIFY(sup->TechForm->isHidden());
  form.TechnicalSupport1->Click();
  QVERIFY(sup->TechForm->isVisible());
}

void TestMainForm::instructionsStartOpensFirstPopup() {
  TMainForm form;
  Activate(form);
  FallIdle();
  TSetupSupporter* sup = form.SetSup;
  sup->CalibTick();  // about 100 ms after start-up
  QVERIFY(sup->HelpForm->isVisible());
  // Start hides the instructions and sends the first-popup message that pins the base-address
  // highlight.
  sup->HelpForm->StartButton->Click();
  QVERIFY(sup->HelpForm->isHidden());
  // The board's first highlight is the base address's.
  QVERIFY(form.BaseHighlight->Pinned());
  QVERIFY(form.BaseHighlight->Popup() && form.BaseHighlight->Popup()->isVisible());
  // The popup belongs to the base-address panel, which is the board's first highlight.
  QCOMPARE(form.BaseHighlight->Popup()->Panel(), form.BasePanel);
}

PX_TEST_MAIN(TestMainForm)
#include "test_mainform.moc"
