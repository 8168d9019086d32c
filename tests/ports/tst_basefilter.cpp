// Which card bases the helper and the in-process backend serve: the built-in
// filter that keeps the PC's own devices out of reach, the administrator's
// list that replaces it, and the gate that refuses a filtered base as a
// card that does not answer, counting every refusal and telling each base
// once.
#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QtTest>

#include "portio/recordingbackend.h"
#include "ports/baseconfig.h"

// Registers the verdict enum with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry it in data rows.
Q_DECLARE_METATYPE(TBaseVerdict)

namespace {

// The bases whose registers b..b+2 touch a standard device, written out
// from the PC's port map rather than from the program's table.
constexpr std::uint16_t kDeviceBases[] = {0x170, 0x1F0, 0x278, 0x2E8, 0x2F8, 0x378, 0x3B0, 0x3B8,
                                          0x3C0, 0x3C8, 0x3D0, 0x3D8, 0x3E8, 0x3F0, 0x3F8};

// A linear search over the hand-written table, which gives the tests an answer that does not
// depend on the filter's own table.
bool IsDeviceBase(std::uint16_t base) {
  return std::find(std::begin(kDeviceBases), std::end(kDeviceBases), base) != std::end(kDeviceBases);
}

using TBases = std::vector<std::uint16_t>;

}  // namespace

// QtTest runs these private slots in the order they are declared, and feeds each one whose name
// ends in _data rows to the slot of the same name without the suffix.
class TBaseFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void builtInFilterRefusesExactlyTheDevices();
  void refusalNamesTheDeviceAndTheFile_data();
  void refusalNamesTheDeviceAndTheFile();
  void listedBasesAreTheOnlyOnes_data();
  void listedBasesAreTheOnlyOnes();
  void gateRefusesABaseAsAnEmptyBusAndTellsItOnce();
  void parse_data();
  void parse();
  void readTrustsOnlyAFileOnlyItsOwnerWrites_data();
  void readTrustsOnlyAFileOnlyItsOwnerWrites();
  void readWithoutAFileOrThroughALink();
};

// A filter built with no list reports Listing() as false. Every card base from kCardPorts.first up
// to kLastBaseAddress, in steps of kBaseAddressStep, must be refused as bvSystemDevice exactly
// when it is in kDeviceBases, and served otherwise. For example, 0x3F8 is refused and 0x300 is
// served.
void TBaseFilterTest::builtInFilterRefusesExactlyTheDevices() {
  const TBaseFilter filter;
  QVERIFY(!filter.Listing());
  for (std::uint16_t base = kCardPorts.first; base <= card::kLastBaseAddress;
       base += card::kBaseAddressStep) {
    const TBaseVerdict expected = IsDeviceBase(base) ? TBaseVerdict::bvSystemDevice : TBaseVerdict::bvServed;
    // QFAIL reports the first mismatching base in hex, such as "base 0x3f8", rather than only a
    // false comparison.
    if (filter.Check(base) != expected) QFAIL(qPrintable(QStringLiteral("base 0x%1").arg(base, 0, 16)));
  }
  // The default base and the common ones stay served.
  for (const std::uint16_t base : {card::kDefaultBaseAddress, std::uint16_t(0x300), std::uint16_t(0x220)})
    QCOMPARE(filter.Check(base), TBaseVerdict::bvServed);
}

// Each device row names the register span b..b+2, the device and the file given. A bvNotListed
// verdict gets a shorter line that names only the file.
void TBaseFilterTest::refusalNamesTheDeviceAndTheFile_data() {
  QTest::addColumn<int>("base");
  QTest::addColumn<TBaseVerdict>("verdict");
  QTest::addColumn<QString>("line");
  QTest::newRow("COM1")
      << 0x3F8 << TBaseVerdict::bvSystemDevice
      << "base 0x3F8 refused: its registers 0x3F8-0x3FA overlap the serial port COM1, which "
         "Linux drives; an administrator can allow it in /etc/px407-ports.conf";
  QTest::newRow("primary IDE")
      << 0x1F0 << TBaseVerdict::bvSystemDevice
      << "base 0x1F0 refused: its registers 0x1F0-0x1F2 overlap the primary IDE channel, "
         "which Linux drives; an administrator can allow it in /etc/px407-ports.conf";
  QTest::newRow("VGA")
      << 0x3C0 << TBaseVerdict::bvSystemDevice
      << "base 0x3C0 refused: its registers 0x3C0-0x3C2 overlap the VGA adapter, which Linux "
         "drives; an administrator can allow it in /etc/px407-ports.conf";
  QTest::newRow("not listed") << 0x300 << TBaseVerdict::bvNotListed
                              << "base 0x300 refused: /etc/px407-ports.conf does not list it";
}

void TBaseFilterTest::refusalNamesTheDeviceAndTheFile() {
  QFETCH(int, base);
  QFETCH(TBaseVerdict, verdict);
  QFETCH(QString, line);
  // The file path is passed in, so the expected text is exact and does not depend on where the
  // configuration really lives.
  QCOMPARE(QString::fromStdString(BaseRefusalLine(std::uint16_t(base), verdict, "/etc/px407-ports.conf")),
           line);
}

// With the list {0x300, 0x3F8}, the list replaces the built-in filter. COM1's base is served
// because it is listed. The default 0x200 is refused, and 0x1F0 is refused as bvNotListed rather
// than as a device.
void TBaseFilterTest::listedBasesAreTheOnlyOnes_data() {
  QTest::addColumn<int>("base");
  QTest::addColumn<TBaseVerdict>("verdict");
  QTest::newRow("listed 0x300") << 0x300 << TBaseVerdict::bvServed;
  QTest::newRow("listed COM1's base") << 0x3F8 << TBaseVerdict::bvServed;
  QTest::newRow("default base, not listed") << 0x200 << TBaseVerdict::bvNotListed;
  QTest::newRow("a device's base, not listed") << 0x1F0 << TBaseVerdict::bvNotListed;
}

void TBaseFilterTest::listedBasesAreTheOnlyOnes() {
  QFETCH(int, base);
  QFETCH(TBaseVerdict, verdict);
  const TBaseFilter filter(TBases{0x300, 0x3F8});
  QVERIFY(filter.Listing());
  QCOMPARE(filter.Check(std::uint16_t(base)), verdict);
}

// The recording backend answers 0x12 to every read. The gate wraps the backend's in and out, a
// default filter and a callback that records each reported base with its verdict.
void TBaseFilterTest::gateRefusesABaseAsAnEmptyBusAndTellsItOnce() {
  TRecordingBackend ports;
  ports.setDefaultValue(0x12);
  std::vector<std::pair<std::uint16_t, TBaseVerdict>> told;
  TCardPortGate gate({[&](std::uint16_t port) { return std::uint8_t(ports.In(port)); },
                      [&](std::uint16_t port, std::uint8_t value) { ports.Out(port, value); }},
                     TBaseFilter(),
                     [&](std::uint16_t base, TBaseVerdict verdict) { told.emplace_back(base, verdict); });
  // A conversion at COM1's base: nothing reaches the port, reads answer as an empty bus.
  QVERIFY(!gate.Out(0x3FA, 3));
  QVERIFY(!gate.Out(0x3F9, 0));
  // A refused read returns kRefusedRead instead of reaching the backend.
  QCOMPARE(gate.In(0x3FA), kRefusedRead);
  QCOMPARE(gate.In(0x3F8), kRefusedRead);
  // The card at its default base and the probe are served.
  QVERIFY(gate.Out(0x202, 3));
  QCOMPARE(gate.In(0x200), std::uint8_t(0x12));
  // Port 0x61 is passed to the backend as well and answers with the default value.
  QCOMPARE(gate.In(0x61), std::uint8_t(0x12));
  // Port 0x1F1 falls under base 0x1F0, the primary IDE channel, so the read is refused.
  QCOMPARE(gate.In(0x1F1), kRefusedRead);
  // Only the three served accesses reach the backend, in the order they were made.
  QCOMPARE(ports.Accesses(),
           (std::vector<TRecordedAccess>{PortWrite(0x202, 3), PortRead(0x200, 0x12), PortRead(0x61, 0x12)}));
  // Five refusals in all: two writes and two reads under 0x3F8, and one read under 0x1F0.
  QCOMPARE(gate.Refused(), std::uint64_t(5));
  const std::vector<std::pair<std::uint16_t, TBaseVerdict>> once{{0x3F8, TBaseVerdict::bvSystemDevice},
                                                                 {0x1F0, TBaseVerdict::bvSystemDevice}};
  // Base 0x3F8 was refused four times but is reported once, and bases appear in the order of their
  // first refusal.
  QCOMPARE(told, once);
}

// Each problem line starts with the given file name and line number, here "f line N: ".
void TBaseFilterTest::parse_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<TBases>("bases");
  QTest::addColumn<QStringList>("problems");
  const QString f = QStringLiteral("f line ");
  // Comment lines, blank lines and lines of only whitespace yield no bases and no problems.
  QTest::newRow("as installed: all commented out")
      << QByteArray("# Card bases served\n#0x300\n\n   # 0x220\n") << TBases{} << QStringList{};
  QTest::newRow("empty file") << QByteArray() << TBases{} << QStringList{};
  // A base may be written with an 0x or 0X prefix or an h or H suffix, and surrounding spaces are
  // trimmed.
  QTest::newRow("hex forms") << QByteArray("0x300\n0X220\n3F8h\n  2a0H  \n")
                             << TBases{0x300, 0x220, 0x3F8, 0x2A0} << QStringList{};
  // Commas and tabs separate bases on one line, "#" starts a comment anywhere, and a trailing CR
  // is dropped.
  QTest::newRow("several a line, comment after") << QByteArray("0x300, 0x310\t0x320 # the lab's cards\r\n")
                                                 << TBases{0x300, 0x310, 0x320} << QStringList{};
  QTest::newRow("no line end at the end") << QByteArray("0x300") << TBases{0x300} << QStringList{};
  QTest::newRow("bad lines skipped, the rest counts")
      << QByteArray("0x300\n768\n0x3F9\n0x400\n0x0F8\nbase=0x200\n0xZZ\n0x\n0x00300\n0x220\n")
      << TBases{0x300, 0x220}
      << QStringList{f + "2: \"768\" is not a base in hex (as 0x300); skipped",
                     f + "3: \"0x3F9\" is not a card base (a multiple of 8 from 0x100 to 0x3F8); skipped",
                     f + "4: \"0x400\" is not a card base (a multiple of 8 from 0x100 to 0x3F8); skipped",
                     f + "5: \"0x0F8\" is not a card base (a multiple of 8 from 0x100 to 0x3F8); skipped",
                     f + "6: \"base=0x200\" is not a base in hex (as 0x300); skipped",
                     f + "7: \"0xZZ\" is not a base in hex (as 0x300); skipped",
                     f + "8: \"0x\" is not a base in hex (as 0x300); skipped",
                     f + "9: \"0x00300\" is not a base in hex (as 0x300); skipped"};
}

void TBaseFilterTest::parse() {
  QFETCH(QByteArray, text);
  QFETCH(TBases, bases);
  QFETCH(QStringList, problems);
  // The bytes are parsed as a std::string_view with the name "f", which is why the problem lines
  // start with "f line".
  const TBaseConfig config =
      ParseBaseConfig(std::string_view(text.constData(), std::size_t(text.size())), "f");
  QCOMPARE(config.bases, bases);
  QStringList said;
  for (const std::string& problem : config.problems) said << QString::fromStdString(problem);
  QCOMPARE(said, problems);
  // A file that yields no bases gives a filter that is not listing, so the built-in device filter
  // applies again.
  QCOMPARE(config.Filter().Listing(), !bases.empty());
}

// Only a file owned by the given uid and writable by no one else counts. 0664 fails on its group
// write bit and 0646 on its world write bit.
void TBaseFilterTest::readTrustsOnlyAFileOnlyItsOwnerWrites_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("otherOwner");
  QTest::addColumn<bool>("trusted");
  QTest::newRow("0644, owner's") << 0644 << false << true;
  QTest::newRow("0600, owner's") << 0600 << false << true;
  QTest::newRow("0664 group-writable") << 0664 << false << false;
  QTest::newRow("0646 world-writable") << 0646 << false << false;
  QTest::newRow("0644, another user's") << 0644 << true << false;
}

void TBaseFilterTest::readTrustsOnlyAFileOnlyItsOwnerWrites() {
  QFETCH(int, mode);
  QFETCH(bool, otherOwner);
  QFETCH(bool, trusted);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("px407-ports.conf"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("0x300\n");
  file.close();
  const QByteArray name = QFile::encodeName(path);
  QVERIFY(chmod(name.constData(), mode_t(mode)) == 0);
  // The trusted owner is this test's user (root in CI); "another user" is
  // whoever the file belongs to when the trusted one is someone else.
  uid_t owner = getuid();
  // Passing a different uid makes the file's real owner an "other" owner without any chown.
  if (otherOwner) owner = owner + 1;
  const TBaseConfig config = ReadBaseConfig(name.toStdString(), owner);
  QCOMPARE(config.bases, trusted ? TBases{0x300} : TBases{});
  // A file that is not trusted yields no bases and exactly this one problem, which names its path.
  const QStringList untrusted{path +
                              " is ignored: it must be a file owned by root that no one else may write"};
  QStringList said;
  for (const std::string& problem : config.problems) said << QString::fromStdString(problem);
  QCOMPARE(said, trusted ? QStringList{} : untrusted);
}

void TBaseFilterTest::readWithoutAFileOrThroughALink() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const std::string missing = QFile::encodeName(dir.filePath(QStringLiteral("none.conf"))).toStdString();
  // A missing file is not a problem: it gives no bases and no message, so the built-in filter
  // applies.
  const TBaseConfig none = ReadBaseConfig(missing, getuid());
  QVERIFY(none.bases.empty());
  QVERIFY(none.problems.empty());
  // A link is not followed: whoever may write its folder could point it anywhere.
  QFile target(dir.filePath(QStringLiteral("target.conf")));
  QVERIFY(target.open(QIODevice::WriteOnly));
  target.write("0x300\n");
  target.close();
  const std::string link = QFile::encodeName(dir.filePath(QStringLiteral("link.conf"))).toStdString();
  // The link points at a file that would parse as 0x300, so empty bases here can only come from
  // the refusal to follow links.
  QVERIFY(symlink(QFile::encodeName(target.fileName()).constData(), link.c_str()) == 0);
  const TBaseConfig linked = ReadBaseConfig(link, getuid());
  QVERIFY(linked.bases.empty());
  QCOMPARE(linked.problems.size(), std::size_t(1));
  QVERIFY(QString::fromStdString(linked.problems.front()).endsWith(QStringLiteral("; ignored")));
}

// No QApplication object is created, since these tests need none.
QTEST_APPLESS_MAIN(TBaseFilterTest)
#include "tst_basefilter.moc"
