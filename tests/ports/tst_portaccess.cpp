// Starting the port helper and settling the program's port access, for real:
// no helper, one this user may not run, programs that are not the helper,
// and the built helper itself (which, without cap_sys_rawio or where the
// kernel refuses ioperm, says so). The granted path is covered over a
// socket pair in tst_helperbackend.
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "portio/childreport.h"
#include "portio/portaccess.h"
#include "portio/porthelper.h"
#include "portio/portio.h"

Q_DECLARE_METATYPE(TNoAccessCause)
Q_DECLARE_METATYPE(THelperStatus)

namespace {

// Writes a file with the given text and mode into the folder; returns its path.
std::string MakeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text, mode_t mode) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(text);
  file.close();
  chmod(path.toLocal8Bit().constData(), mode);
  return path.toStdString();
}

struct TChildAccess {
  TPortAccessKind kind;
  TNoAccessCause cause;
  std::uint32_t probe;
  bool noNewPrivileges;
};

// AcquirePortAccess in a child process (it changes the process for good).
bool AcquireInChild(const std::vector<std::string>& candidates, TChildAccess& result) {
  return ReportFromChild(
      [&] {
        const TPortAccessResult access = AcquirePortAccess(candidates);
        const TChildAccess report{access.kind, access.cause, InPortB(0x61),
                                  prctl(PR_GET_NO_NEW_PRIVS, 0, 0, 0, 0) == 1};
        setPortBackend(nullptr);  // ends a helper, if one was started
        return report;
      },
      result);
}

}  // namespace

class TPortAccessTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void startFailures_data();
  void startFailures();
  void theBuiltHelperStartsOrSaysWhy();
  void acquireWithoutAccess_data();
  void acquireWithoutAccess();
  void causeLine_data();
  void causeLine();
  void candidates();

 private:
  QTemporaryDir dir_;
  bool ownAccess_ = false;
};

void TPortAccessTest::initTestCase() {
  QVERIFY(dir_.isValid());
  // Where the kernel grants this process the ports itself (root on a real
  // machine), the helper is never reached.
  TChildAccess probe{};
  QVERIFY(AcquireInChild({}, probe));
  ownAccess_ = probe.kind == TPortAccessKind::pkOwn;
}

void TPortAccessTest::startFailures_data() {
  QTest::addColumn<QByteArray>("text");  // empty: no file at all
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("error");
  QTest::newRow("missing") << QByteArray() << 0 << ENOENT;
  QTest::newRow("not executable") << QByteArray("#!/bin/sh\nexit 0\n") << 0644 << EACCES;
  QTest::newRow("ends without a word") << QByteArray("#!/bin/sh\nexit 0\n") << 0755 << ENODATA;
  QTest::newRow("says something else") << QByteArray("#!/bin/sh\nprintf 'sh: ' >&3\n") << 0755 << EPROTO;
  QTest::newRow("half a hello") << QByteArray("#!/bin/sh\nprintf 'P4' >&3\n") << 0755 << EPROTO;
}

void TPortAccessTest::startFailures() {
  QFETCH(QByteArray, text);
  QFETCH(int, mode);
  QFETCH(int, error);
  const std::string path =
      text.isEmpty() ? dir_.filePath(QStringLiteral("absent")).toStdString()
                     : MakeFile(dir_, QString::fromLatin1(QTest::currentDataTag()), text, mode_t(mode));
  const TPortHelperStart start = StartPortHelper(path);
  QCOMPARE(start.status, THelperStatus::hsNotStarted);
  QCOMPARE(start.error, error);
  QVERIFY(!start.backend);
}

void TPortAccessTest::theBuiltHelperStartsOrSaysWhy() {
  TPortHelperStart start = StartPortHelper(PX_BUILT_PORT_HELPER);
  switch (start.status) {
    case THelperStatus::hsReady: {
      // Granted: the probe port reads as a byte; outside the pattern nothing
      // is touched (a write to the speaker port is refused).
      QVERIFY(start.backend);
      QVERIFY(start.backend->In(0x61) <= 0xFF);
      start.backend->Out(0x61, 0);
      QVERIFY(start.backend->In(0x61) <= 0xFF);
      QCOMPARE(start.backend->Refused(), std::uint64_t(1));
      QVERIFY(start.backend->Connected());
      break;
    }
    case THelperStatus::hsNoCapability:
      QCOMPARE(start.error, EPERM);
      QVERIFY(!start.backend);
      break;
    case THelperStatus::hsKernelRefused:
    case THelperStatus::hsNoPortInstructions:
      QVERIFY(!start.backend);
      break;
    default:
      QFAIL(qPrintable(QStringLiteral("unexpected helper status %1, error %2")
                           .arg(int(start.status))
                           .arg(QString::fromLocal8Bit(strerror(start.error)))));
  }
  // Closing the program's end ends the helper; the backend waits for it.
  start.backend.reset();
}

void TPortAccessTest::acquireWithoutAccess_data() {
  QTest::addColumn<QByteArray>("helper");  // "absent", "locked" (mode 0644) or "built"
  QTest::addColumn<TNoAccessCause>("cause");
  QTest::newRow("no helper") << QByteArray("absent") << TNoAccessCause::ncHelperNotInstalled;
  QTest::newRow("helper not executable") << QByteArray("locked") << TNoAccessCause::ncHelperNotExecutable;
  QTest::newRow("built helper") << QByteArray("built") << TNoAccessCause::ncNone;
}

void TPortAccessTest::acquireWithoutAccess() {
  QFETCH(QByteArray, helper);
  QFETCH(TNoAccessCause, cause);
  if (ownAccess_) QSKIP("this process gets the ports itself; the helper is never asked");
  std::vector<std::string> candidates{dir_.filePath(QStringLiteral("absent")).toStdString()};
  if (helper == "locked") candidates.push_back(MakeFile(dir_, QStringLiteral("locked"), "#!/bin/sh\n", 0644));
  if (helper == "built") candidates.push_back(PX_BUILT_PORT_HELPER);
  TChildAccess result{};
  QVERIFY(AcquireInChild(candidates, result));
  QVERIFY(result.noNewPrivileges);
  if (helper == "built") {
    // Served by the helper, or refused for a reason the helper gave.
    if (result.kind == TPortAccessKind::pkHelper) {
      QVERIFY(result.probe <= 0xFF);
      return;
    }
    QVERIFY(result.cause == TNoAccessCause::ncHelperNoCapability ||
            result.cause == TNoAccessCause::ncKernelRefused ||
            result.cause == TNoAccessCause::ncNoPortInstructions);
  } else {
    QCOMPARE(result.cause, cause);
  }
  QCOMPARE(result.kind, TPortAccessKind::pkNone);
  // The start-up warning's value.
  QCOMPARE(result.probe, kDriverNotLoaded);
}

void TPortAccessTest::causeLine_data() {
  QTest::addColumn<TNoAccessCause>("cause");
  QTest::addColumn<int>("error");
  QTest::addColumn<QString>("names");  // what the line must name, besides px407-demo
  const QString helper = QStringLiteral("/usr/libexec/px407-ports");
  QTest::newRow("not x86") << TNoAccessCause::ncNoPortInstructions << 0 << QStringLiteral("x86");
  QTest::newRow("not installed") << TNoAccessCause::ncHelperNotInstalled << 0
                                 << QStringLiteral("/a/px407-ports and /usr/libexec/px407-ports");
  QTest::newRow("not in the group") << TNoAccessCause::ncHelperNotExecutable << 0
                                    << QStringLiteral("sudo adduser \"$USER\" px407");
  QTest::newRow("no capability") << TNoAccessCause::ncHelperNoCapability << EPERM
                                 << QStringLiteral("sudo setcap cap_sys_rawio+ep ") + helper;
  QTest::newRow("kernel refused") << TNoAccessCause::ncKernelRefused << EPERM
                                  << QStringLiteral("kernel refused port access to the port helper ") +
                                         helper + QStringLiteral(" (Operation not permitted)");
  QTest::newRow("privileges kept") << TNoAccessCause::ncHelperPrivilegesKept << 0
                                   << QStringLiteral("could not give up its privileges");
  QTest::newRow("failed") << TNoAccessCause::ncHelperFailed << ENODATA << QStringLiteral("did not start");
}

void TPortAccessTest::causeLine() {
  QFETCH(TNoAccessCause, cause);
  QFETCH(int, error);
  QFETCH(QString, names);
  TPortAccessResult access;
  access.cause = cause;
  access.error = error;
  access.helpers = cause == TNoAccessCause::ncHelperNotInstalled
                       ? std::vector<std::string>{"/a/px407-ports", "/usr/libexec/px407-ports"}
                       : std::vector<std::string>{"/usr/libexec/px407-ports"};
  const QString line = QString::fromStdString(NoPortAccessLine(access));
  QVERIFY2(line.startsWith(QStringLiteral("px407-setup: no port access: ")), qPrintable(line));
  QVERIFY2(line.endsWith(QStringLiteral("; to try the program without a card run px407-demo")),
           qPrintable(line));
  QVERIFY2(line.contains(names), qPrintable(line));
  QVERIFY(!line.contains(QLatin1Char('\n')));
}

void TPortAccessTest::candidates() {
  const std::vector<std::string> found = PortHelperCandidates();
  QCOMPARE(found.size(), std::size_t(3));
  // Beside this executable, in libexec beside its bin, then the place the
  // build was configured to install it.
  const QString folder = QCoreApplication::applicationDirPath();
  QCOMPARE(QString::fromStdString(found[0]), folder + QStringLiteral("/px407-ports"));
  QCOMPARE(QString::fromStdString(found[1]), folder + QStringLiteral("/../libexec/px407-ports"));
  QVERIFY(QString::fromStdString(found[2]).endsWith(QStringLiteral("/px407-ports")));
  QVERIFY(QString::fromStdString(found[2]).startsWith(QLatin1Char('/')));
}

QTEST_GUILESS_MAIN(TPortAccessTest)
#include "tst_portaccess.moc"
