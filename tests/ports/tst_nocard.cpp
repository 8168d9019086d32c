// The program's no-card path through the port helper, as a user meets it:
// started as an ordinary user, with the helper holding its file capability,
// the calibration readings at a base with nothing behind it (0x300 on a PC
// without the card) and at a base the helper refuses (COM1's 0x3F8) all
// give "Error", and the failed sweep brings up the total-failure box. The
// helper says once on standard error which base it refused.
//
// Needs root (the file capability, the change of user) and a kernel that
// grants ports, as under QEMU; skipped otherwise, with the reason.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QtTest>
#include <cmath>

#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/setupsupporter.h"
#include "app/mainform.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "portio/portaccess.h"
#include "ports/baseconfig.h"
#include "ports/portserver.h"
#include "testhelper.h"

namespace {

constexpr uid_t kUser = 65534;  // nobody
constexpr gid_t kGroup = 65534;

// How the start before the toolkit went.
struct TStart {
  QString skip;  // why the suite cannot run here; empty when it can
  TPortAccessResult access;
  QString helperErrors;  // the file the helper's standard error goes to
};
TStart gStart;

bool KernelGrantsPorts() {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    int error = 0;
    _exit(TakePorts(error) == THelperStatus::hsReady ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool CopyFile(const QString& from, const QString& to) {
  QFile::remove(to);
  return QFile::copy(from, to) && chmod(QFile::encodeName(to).constData(), 0755) == 0;
}

// As root: a copy of the helper with cap_sys_rawio, then this process an
// ordinary user, which starts the program's port access through it. The
// helper's standard error goes to a file the test reads.
void StartAsUser() {
  if (geteuid() != 0) {
    gStart.skip =
        QStringLiteral("the helper gets a file capability and the program an ordinary user: run as root");
    return;
  }
  if (!KernelGrantsPorts()) {
    gStart.skip = QStringLiteral("the kernel refuses ioperm here");
    return;
  }
  char folder[] = "/tmp/px407-nocard-XXXXXX";
  if (!mkdtemp(folder) || chmod(folder, 0755) != 0) {
    gStart.skip = QStringLiteral("no folder for the helper");
    return;
  }
  const QString helper = QString::fromLocal8Bit(folder) + QStringLiteral("/px407-ports");
  if (!CopyFile(QString::fromStdString(PortHelperUnderTest()), helper) ||
      std::system(("setcap cap_sys_rawio+ep " + QFile::encodeName(helper).toStdString()).c_str()) != 0) {
    gStart.skip =
        QStringLiteral("the helper's copy cannot get cap_sys_rawio (setcap missing or no file capabilities)");
    return;
  }
  gStart.helperErrors = QString::fromLocal8Bit(folder) + QStringLiteral("/helper-stderr");
  const int errors =
      open(QFile::encodeName(gStart.helperErrors).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int ownErrors = dup(STDERR_FILENO);
  if (errors < 0 || ownErrors < 0 || setgroups(0, nullptr) != 0 || setresgid(kGroup, kGroup, kGroup) != 0 ||
      setresuid(kUser, kUser, kUser) != 0) {
    gStart.skip = QStringLiteral("could not become an ordinary user");
    return;
  }
  dup2(errors, STDERR_FILENO);
  gStart.access = AcquirePortAccess({helper.toStdString()});
  dup2(ownErrors, STDERR_FILENO);
  close(errors);
  close(ownErrors);
}

int ErrorLines(const TListBox* list) {
  int errors = 0;
  for (int i = 0; i < list->Count(); ++i) errors += list->Line(i).endsWith(TMainForm::kADErrorText);
  return errors;
}

}  // namespace

class TNoCardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void readingsWithoutACardAreErrors_data();
  void readingsWithoutACardAreErrors();
  void theHelperSaysOnceWhichBaseItRefused();
};

void TNoCardTest::initTestCase() {
  if (!gStart.skip.isEmpty()) QSKIP(qPrintable(gStart.skip));
  if (gStart.access.kind != TPortAccessKind::pkHelper) QFAIL(NoPortAccessLine(gStart.access).c_str());
  QCOMPARE(getuid(), kUser);
}

void TNoCardTest::readingsWithoutACardAreErrors_data() {
  QTest::addColumn<QString>("base");
  QTest::newRow("nothing at 0x300") << QStringLiteral("300");
  QTest::newRow("COM1's 0x3F8, refused") << QStringLiteral("3F8");
}

void TNoCardTest::readingsWithoutACardAreErrors() {
  QFETCH(QString, base);
  QStringList boxes;
  TMessageBoxResponderScope responder([&](const TMessageBoxRequest& box) {
    boxes << box.caption;
    return int(mb::IDCANCEL);
  });
  TMainForm form;
  // A clock of the test's own: every conversion wait runs out at once.
  double now = 30000;
  form.TimeOfDay = [&now] { return std::fmod(now += 1, kMillisecondsPerDay); };
  form.SetSup->OnStartButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StartCalib);
  form.SetSup->OnStopButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StopCalib);
  form.BaseBA->setBaseAddressStr(base);
  form.CheckPanel->OnEnter(form.CheckPanel);
  form.CheckADButton->Click();
  form.SetSup->CalibTick();
  QCOMPARE(boxes, QStringList{TSetupSupporter::kTotalFailureCaption});
  QCOMPARE(form.CheckReadoutList->Count(), card::kChannelCount);
  QCOMPARE(ErrorLines(form.CheckReadoutList), card::kChannelCount);
  QVERIFY(!form.SetSup->Running());
}

void TNoCardTest::theHelperSaysOnceWhichBaseItRefused() {
  QFile errors(gStart.helperErrors);
  QVERIFY(errors.open(QIODevice::ReadOnly));
  const QString said = QString::fromLocal8Bit(errors.readAll());
  const QString line =
      QStringLiteral("px407-ports: ") +
      QString::fromStdString(BaseRefusalLine(0x3F8, TBaseVerdict::bvSystemDevice, kBaseConfigFile)) +
      QLatin1Char('\n');
  QCOMPARE(said.count(line), 1);
  QVERIFY2(!said.contains(QStringLiteral("base 0x300")), qPrintable(said));
}

int main(int argc, char** argv) {
  StartAsUser();
  TApplication app(argc, argv);
  TNoCardTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_nocard.moc"
