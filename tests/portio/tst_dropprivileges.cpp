// DropPrivileges in a child process per case, so that each starts with the
// privileges this test was started with. Root (as in CI) exercises the id
// changes; an ordinary user sees the ids stay as they are.
#include <sys/wait.h>
#include <unistd.h>
#include <QtTest>
#include <cstdlib>

#include "portio/childreport.h"
#include "portio/hardware.h"
#include "procstatus.h"

namespace {

// Ids the child takes on as the invoking user, either through SUDO_UID/SUDO_GID or as the real ids
// of a set-user-id-root start.
constexpr uid_t kInvokingUser = 4071;
constexpr gid_t kInvokingGroup = 4072;

// Trivially copyable, as ReportFromChild needs in order to send it through the pipe as raw bytes.
struct TChildReport {
  bool dropped;
  bool capabilitiesEmpty;
  uid_t ruid, euid, suid;
  gid_t rgid, egid, sgid;
  int groups;
  bool rootRegained;
};

}  // namespace

class TDropPrivilegesTest : public QObject {
  Q_OBJECT

 private slots:
  void idsAfterDrop_data();
  void idsAfterDrop();
};

void TDropPrivilegesTest::idsAfterDrop_data() {
  QTest::addColumn<QByteArray>("sudoUid");  // "-" leaves the variable unset
  QTest::addColumn<QByteArray>("sudoGid");
  QTest::addColumn<bool>("setUserIdRoot");  // started as a set-user-id-root program
  QTest::addColumn<bool>("becomesInvokingUser");
  const QByteArray user = QByteArray::number(kInvokingUser);
  const QByteArray group = QByteArray::number(kInvokingGroup);
  QTest::newRow("no sudo") << QByteArray("-") << QByteArray("-") << false << false;
  QTest::newRow("through sudo") << user << group << false << true;
  // Only rows with both variables set to a plain decimal id other than 0 switch the ids. Here
  // SUDO_GID is missing, so nothing switches.
  QTest::newRow("sudo uid only") << user << QByteArray("-") << false << false;
  QTest::newRow("sudo by root") << QByteArray("0") << QByteArray("0") << false << false;
  // The rows from here on each give a value that is no plain in-range decimal id. Each leaves the
  // ids as the test started with them.
  QTest::newRow("uid -1") << QByteArray("-1") << group << false << false;
  QTest::newRow("gid -1") << user << QByteArray("-1") << false << false;
  QTest::newRow("uid 4294967295") << QByteArray("4294967295") << group << false << false;
  QTest::newRow("uid too large") << QByteArray("4294967296") << group << false << false;
  QTest::newRow("uid with text") << QByteArray("4071x") << group << false << false;
  QTest::newRow("uid empty") << QByteArray("") << group << false << false;
  QTest::newRow("uid signed") << QByteArray("+4071") << group << false << false;
  // No sudo variables here. The invoking user is instead the real id left by a set-user-id-root
  // start.
  QTest::newRow("set-user-id root") << QByteArray("-") << QByteArray("-") << true << true;
}

void TDropPrivilegesTest::idsAfterDrop() {
  QFETCH(QByteArray, sudoUid);
  QFETCH(QByteArray, sudoGid);
  QFETCH(bool, setUserIdRoot);
  QFETCH(bool, becomesInvokingUser);
  const bool root = getuid() == 0 && geteuid() == 0;
  if (setUserIdRoot && !root) QSKIP("a set-user-id-root start can only be arranged as root");

  TChildReport report{};
  QVERIFY(ReportFromChild(
      [&] {
        const auto setOrClear = [](const char* name, const QByteArray& value) {
          if (value == "-")
            unsetenv(name);
          else
            setenv(name, value.constData(), 1);
        };
        setOrClear("SUDO_UID", sudoUid);
        setOrClear("SUDO_GID", sudoGid);
        bool arranged = true;
        // Real ids become the invoking user while the effective and saved ids stay root, as after
        // a set-user-id-root start. If this fails, `dropped` is false and the case fails.
        if (setUserIdRoot)
          arranged = setresgid(kInvokingGroup, 0, 0) == 0 && setresuid(kInvokingUser, 0, 0) == 0;
        TChildReport r{};
        r.dropped = arranged && DropPrivileges();
        r.capabilitiesEmpty = CapabilitySetEmpty(QStringLiteral("CapEff")) &&
                              CapabilitySetEmpty(QStringLiteral("CapPrm")) &&
                              CapabilitySetEmpty(QStringLiteral("CapInh"));
        getresuid(&r.ruid, &r.euid, &r.suid);
        getresgid(&r.rgid, &r.egid, &r.sgid);
        // With a size of 0, getgroups returns the number of supplementary groups without storing
        // them.
        r.groups = getgroups(0, nullptr);
        // A successful setuid(0) would show the drop left a way back to root. The probe runs only
        // when the effective id is no longer 0.
        r.rootRegained = r.euid != 0 && setuid(0) == 0;
        return r;
      },
      report));

  QVERIFY(report.dropped);
  QVERIFY(report.capabilitiesEmpty);
  QVERIFY(!report.rootRegained);
  // Ids switch only when the test itself runs as root and the row expects the switch. Otherwise
  // each id must equal the test's own.
  const bool switched = root && becomesInvokingUser;
  const uid_t uid = switched ? kInvokingUser : getuid();
  const gid_t gid = switched ? kInvokingGroup : getgid();
  QCOMPARE(report.ruid, uid);
  QCOMPARE(report.euid, uid);
  QCOMPARE(report.suid, uid);
  QCOMPARE(report.rgid, gid);
  QCOMPARE(report.egid, gid);
  QCOMPARE(report.sgid, gid);
  // The supplementary groups are checked empty only after a switch made through the sudo
  // variables.
  if (switched && !setUserIdRoot) QCOMPARE(report.groups, 0);
}

QTEST_APPLESS_MAIN(TDropPrivilegesTest)
#include "tst_dropprivileges.moc"
