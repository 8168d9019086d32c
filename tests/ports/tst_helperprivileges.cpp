// What the port helper leaves itself after taking its ports: no capability
// in any set (the bounding set too, where the process may narrow it), and
// nothing to gain through exec. Each case runs in a child process, as the
// helper does it once at its start. Runs as root in CI, where there is
// everything to give up, and as any user.
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QtTest>
#include <cerrno>

#include "portio/childreport.h"
#include "portio/procstatus.h"
#include "ports/portserver.h"

namespace {

struct TChildReport {
  THelperStatus status;
  int error;
  bool gaveUp;
  bool setsEmpty[5];  // CapEff, CapPrm, CapInh, CapAmb, CapBnd
  bool noNewPrivileges;
  bool hadSetpcap;
};

const char* const kSets[] = {"CapEff", "CapPrm", "CapInh", "CapAmb", "CapBnd"};

}  // namespace

class THelperPrivilegesTest : public QObject {
  Q_OBJECT

 private slots:
  void nothingIsLeft();
};

void THelperPrivilegesTest::nothingIsLeft() {
  TChildReport report{};
  QVERIFY(ReportFromChild(
      [] {
        TChildReport r{};
        r.hadSetpcap = prctl(PR_CAPBSET_READ, CAP_SETPCAP, 0, 0, 0) == 1 && geteuid() == 0;
        r.status = TakePorts(r.error);
        r.gaveUp = GiveUpEveryCapability();
        for (int i = 0; i < 5; ++i) r.setsEmpty[i] = CapabilitySetEmpty(QString::fromLatin1(kSets[i]));
        r.noNewPrivileges = ProcStatusField(QStringLiteral("NoNewPrivs")) == QStringLiteral("1");
        return r;
      },
      report));

  // Ports or not, the helper knows why.
  if (report.status == THelperStatus::hsNoCapability) QCOMPARE(report.error, EPERM);
  QVERIFY(report.status != THelperStatus::hsPrivilegesKept && report.status != THelperStatus::hsNotStarted);
  QVERIFY(report.gaveUp);
  for (int i = 0; i < 4; ++i) QVERIFY2(report.setsEmpty[i], kSets[i]);
  if (report.hadSetpcap) QVERIFY2(report.setsEmpty[4], "CapBnd");
  QVERIFY(report.noNewPrivileges);
}

QTEST_APPLESS_MAIN(THelperPrivilegesTest)
#include "tst_helperprivileges.moc"
