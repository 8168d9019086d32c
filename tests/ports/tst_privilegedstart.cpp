// The program's start as it happens on a user's machine, with real
// privileges; run as root (CI is), skipped otherwise.
//
// - The port helper as installed: a copy of the built px407-ports with the
//   file capability cap_sys_rawio, started by the program running as an
//   ordinary user. After its start-up the helper holds no capability
//   (CapEff, CapPrm, CapAmb 0) and NoNewPrivs is 1; the program holds no
//   capability and no port grant at all.
// - The program started through sudo (root with SUDO_UID and SUDO_GID): it
//   ends up as the invoking user without a capability, NoNewPrivs 1, and
//   with the ports granted exactly as they are to the helper, or none.
// - The grant itself: port 0x61 and 0x100 to 0x3FF, and no other; a read
//   of any other port (0x80, the POST port, say) kills the reader with
//   SIGSEGV.
// - Either way the program's reads of a PC device's ports (COM1's status at
//   0x3FA) answer as an empty bus: the base filter holds in the helper and
//   in the program's own backend.
//
// Where the kernel refuses ioperm (a container, a virtual machine without
// port access, lockdown) the granted branches are skipped with the kernel's
// reason, and the no-access path is checked instead.
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "portio/childreport.h"
#include "portio/portaccess.h"
#include "portio/portio.h"
#include "ports/basefilter.h"
#include "ports/portserver.h"
#include "testhelper.h"

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define PX_HAVE_PORT_IO 1
#endif

Q_DECLARE_METATYPE(TPortAccessKind)

namespace {

constexpr uid_t kUser = 65534;  // nobody
constexpr gid_t kGroup = 65534;

QString StatusField(pid_t pid, const char* name) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return {};
  const QByteArray prefix = QByteArray(name) + ':';
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(prefix)) return QString::fromLatin1(line.mid(prefix.size())).simplified();
  return {};
}

bool NoCapability(pid_t pid) {
  for (const char* set : {"CapEff", "CapPrm", "CapAmb"}) {
    bool ok = false;
    if (StatusField(pid, set).toULongLong(&ok, 16) != 0 || !ok) return false;
  }
  return true;
}

// Whether a read of the port in a forked child of this process lives;
// false when the child died of SIGSEGV, as it does without a grant.
enum TProbe : std::uint8_t { prLives, prSegv, prOther };
TProbe ProbeRead(std::uint16_t port) {
#ifdef PX_HAVE_PORT_IO
  const pid_t child = fork();
  if (child < 0) return prOther;
  if (child == 0) {
    // The kernel's own verdict, not a sanitizer's report of it.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigaction(SIGSEGV, &plain, nullptr);
    (void)inb(port);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return prLives;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV ? prSegv : prOther;
#else
  (void)port;
  return prSegv;
#endif
}

// The ports that must be granted and some that must not.
constexpr std::uint16_t kGranted[] = {0x61, 0x100, 0x200, 0x202, 0x3FF};
constexpr std::uint16_t kNotGranted[] = {0x80, 0x60, 0x62, 0xFF, 0x400, 0xCF8};

// True when this process reads exactly the granted ports.
bool GrantIsExact() {
  for (std::uint16_t port : kGranted)
    if (ProbeRead(port) != prLives) return false;
  for (std::uint16_t port : kNotGranted)
    if (ProbeRead(port) != prSegv) return false;
  return true;
}

bool NoGrant() {
  for (std::uint16_t port : {std::uint16_t(0x61), std::uint16_t(0x200), std::uint16_t(0x80)})
    if (ProbeRead(port) != prSegv) return false;
  return true;
}

// The helper this process started, found by its parent and name.
pid_t HelperOf(pid_t parent) {
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
  for (const QString& entry : entries) {
    bool number = false;
    const pid_t pid = entry.toInt(&number);
    if (!number) continue;
    if (StatusField(pid, "PPid").toInt() == parent &&
        StatusField(pid, "Name") == QLatin1String("px407-ports"))
      return pid;
  }
  return -1;
}

// COM1's interrupt identification register: a real UART never reads 0xFF there.
constexpr std::uint16_t kDevicePort = 0x3FA;

// What the program's side saw, reported from its child process.
struct TStartReport {
  TPortAccessKind kind;
  TNoAccessCause cause;
  int error;
  std::uint32_t probe;       // InPortB(0x61) afterwards
  std::uint32_t deviceRead;  // InPortB of COM1's interrupt register
  uid_t uid;
  gid_t gid;
  bool programNoCapability;
  bool programNoNewPrivileges;
  bool programGrantExact;
  bool programNoGrant;
  bool helperFound;
  bool helperNoCapability;
  bool helperNoNewPrivileges;
};

// Runs the program's start (AcquirePortAccess) in a child, first made into
// an ordinary user or into root started through sudo.
bool StartInChild(const std::string& helper, bool throughSudo, TStartReport& report) {
  return ReportFromChild(
      [&] {
        if (throughSudo) {
          setenv("SUDO_UID", QByteArray::number(kUser).constData(), 1);
          setenv("SUDO_GID", QByteArray::number(kGroup).constData(), 1);
        } else if (setgroups(0, nullptr) != 0 || setresgid(kGroup, kGroup, kGroup) != 0 ||
                   setresuid(kUser, kUser, kUser) != 0) {
          _exit(2);
        }
        TStartReport r{};
        const TPortAccessResult access = AcquirePortAccess({helper});
        r.kind = access.kind;
        r.cause = access.cause;
        r.error = access.error;
        r.probe = InPortB(0x61);
        r.deviceRead = InPortB(kDevicePort);
        r.uid = getuid();
        r.gid = getgid();
        const pid_t self = getpid();
        r.programNoCapability = NoCapability(self);
        r.programNoNewPrivileges = StatusField(self, "NoNewPrivs") == QLatin1String("1");
        r.programGrantExact = GrantIsExact();
        r.programNoGrant = NoGrant();
        const pid_t helperPid = HelperOf(self);
        r.helperFound = helperPid > 0;
        if (r.helperFound) {
          r.helperNoCapability = NoCapability(helperPid);
          r.helperNoNewPrivileges = StatusField(helperPid, "NoNewPrivs") == QLatin1String("1");
        }
        setPortBackend(nullptr);  // ends the helper
        return r;
      },
      report);
}

}  // namespace

class TPrivilegedStartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void theGrantIsExactlyTheCardsAndTheSpeaker();
  void helperWithTheFileCapability();
  void startedThroughSudo();

 private:
  QTemporaryDir dir_;
  std::string helper_;
  bool kernelGrants_ = false;
  QString kernelRefusal_;
};

void TPrivilegedStartTest::initTestCase() {
  if (geteuid() != 0) QSKIP("the privilege tests set a file capability and change users: they run as root");
#ifndef PX_HAVE_PORT_IO
  QSKIP("this processor has no I/O port instructions");
#endif
  QVERIFY(dir_.isValid());
  // Reachable by the ordinary user the program runs as.
  QVERIFY(chmod(QFile::encodeName(dir_.path()).constData(), 0755) == 0);
  const QString copy = dir_.filePath(QStringLiteral("px407-ports"));
  QVERIFY(QFile::copy(QString::fromStdString(PortHelperUnderTest()), copy));
  QVERIFY(chmod(QFile::encodeName(copy).constData(), 0755) == 0);
  QProcess setcap;
  setcap.start(QStringLiteral("setcap"), {QStringLiteral("cap_sys_rawio+ep"), copy});
  if (!setcap.waitForFinished(10000) || setcap.exitStatus() != QProcess::NormalExit)
    QSKIP("setcap cannot be run (the package libcap2-bin installs it)");
  if (setcap.exitCode() != 0)
    QSKIP(qPrintable(QStringLiteral("this file system cannot hold a file capability: ") +
                     QString::fromLocal8Bit(setcap.readAllStandardError()).trimmed()));
  helper_ = copy.toStdString();

  // Whether the kernel grants ports at all here: asked in a child, as root.
  int error = 0;
  const pid_t child = fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    const THelperStatus status = TakePorts(error);
    _exit(status == THelperStatus::hsReady ? 0 : 100 + (error & 0x7F));
  }
  int status = 0;
  waitpid(child, &status, 0);
  QVERIFY(WIFEXITED(status));
  kernelGrants_ = WEXITSTATUS(status) == 0;
  if (!kernelGrants_)
    kernelRefusal_ = QStringLiteral("the kernel refuses ioperm here (%1)")
                         .arg(QString::fromLocal8Bit(std::strerror(WEXITSTATUS(status) - 100)));
}

void TPrivilegedStartTest::theGrantIsExactlyTheCardsAndTheSpeaker() {
  if (!kernelGrants_) QSKIP(qPrintable(kernelRefusal_));
  const pid_t child = fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    int error = 0;
    if (TakePorts(error) != THelperStatus::hsReady) _exit(2);
    if (!GiveUpEveryCapability()) _exit(3);
    _exit(GrantIsExact() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  QVERIFY(WIFEXITED(status));
  QCOMPARE(WEXITSTATUS(status), 0);
}

void TPrivilegedStartTest::helperWithTheFileCapability() {
  TStartReport r{};
  QVERIFY(StartInChild(helper_, false, r));
  // The program: an ordinary user's process without any privilege.
  QCOMPARE(r.uid, kUser);
  QVERIFY(r.programNoCapability);
  QVERIFY(r.programNoNewPrivileges);
  QVERIFY(r.programNoGrant);
  if (r.kind == TPortAccessKind::pkHelper) {
    QVERIFY(r.probe <= 0xFF);
    QCOMPARE(r.deviceRead, std::uint32_t(kRefusedRead));
    QVERIFY(r.helperFound);
    QVERIFY(r.helperNoCapability);
    QVERIFY(r.helperNoNewPrivileges);
    return;
  }
  // The helper held its capability (else it would say so) and the kernel
  // still refused: the program goes on without ports.
  QCOMPARE(r.kind, TPortAccessKind::pkNone);
  QCOMPARE(r.cause, TNoAccessCause::ncKernelRefused);
  QCOMPARE(r.probe, kDriverNotLoaded);
  QVERIFY(kernelRefusal_.size() > 0);
  QSKIP(qPrintable(kernelRefusal_ +
                   QStringLiteral("; the helper ends after saying so, so its state after start-up is "
                                  "not there to read; checked the program's no-access path")));
}

void TPrivilegedStartTest::startedThroughSudo() {
  TStartReport r{};
  QVERIFY(StartInChild(helper_, true, r));
  QCOMPARE(r.uid, kUser);
  QCOMPARE(r.gid, kGroup);
  QVERIFY(r.programNoCapability);
  QVERIFY(r.programNoNewPrivileges);
  if (r.kind == TPortAccessKind::pkOwn) {
    // The ports taken as root before giving it up, exactly those.
    QVERIFY(r.programGrantExact);
    QVERIFY(r.probe <= 0xFF);
    QCOMPARE(r.deviceRead, std::uint32_t(kRefusedRead));
    QVERIFY(!r.helperFound);
    return;
  }
  QVERIFY(!kernelGrants_);
  QVERIFY(r.programNoGrant);
  // Refused as root, it tried the helper as the invoking user.
  QCOMPARE(r.cause, TNoAccessCause::ncKernelRefused);
  QCOMPARE(r.probe, kDriverNotLoaded);
  QSKIP(qPrintable(kernelRefusal_ + QStringLiteral("; checked the no-access path as the invoking user")));
}

QTEST_GUILESS_MAIN(TPrivilegedStartTest)
#include "tst_privilegedstart.moc"
