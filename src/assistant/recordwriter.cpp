/*
 * Writes a calibration record as a PDF with a CSV beside it. RecordPaths derives both names, and
 * WriteRecord writes the PDF first and the CSV only if the PDF succeeded, each through QSaveFile
 * so a target is replaced only on commit. Both formats are built from the same header lines and
 * per-channel cells, so they carry the same values. The first failure comes back with the file's
 * name and error text.
 */
#include "recordwriter.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QTextDocument>

#include "calibrationrecord.h"
#include "card/inputrange.h"

namespace assistant {

namespace {

const QString kPdfSuffix = QStringLiteral("pdf");
const QString kCsvSuffix = QStringLiteral("csv");
const QString kTitle = QStringLiteral("Calibration Record");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr int kErrorDecimals = 2;
constexpr int kPdfResolution = 300;

QString Number(double value, int decimals) {
  return QString::number(value, 'f', decimals);
}

// A spreadsheet takes a cell that starts with one of these as a formula;
// the text the user typed is kept as text.
QString AsText(const QString& typed) {
  static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
  // A leading quote keeps a typed value such as =A1 from being taken as a formula; it is written
  // as '=A1.
  if (!typed.isEmpty() && kFormulaStarts.contains(typed.front())) return QLatin1Char('\'') + typed;
  return typed;
}

struct THeaderLine {
  QString name;
  QString value;
};

// The overall result comes from Passed, so a record without points reads FAIL.
QList<THeaderLine> HeaderLines(const TCalibrationRecord& r, const QDateTime& savedAt) {
  return {
      {QStringLiteral("Date and time"), savedAt.toString(kTimeFormat)},
      {QStringLiteral("Card"), r.card},
      {QStringLiteral("Base address"), r.baseAddress},
      {QStringLiteral("Range"), QString::fromUtf8(card::RangeName(r.range))},
      {QStringLiteral("Limit (LSB)"), QStringLiteral("±") + Number(r.limitLsb, kErrorDecimals)},
      {QStringLiteral("Technician"), r.technician},
      {QStringLiteral("Calibrator"), r.calibrator},
      {QStringLiteral("Calibrator serial number"), r.calibratorSerial},
      {QStringLiteral("Overall result"), ResultText(r.Passed())},
  };
}

const QStringList kColumns = {
    QStringLiteral("Check"),      QStringLiteral("Time"),       QStringLiteral("Voltage (V)"),
    QStringLiteral("Channel"),    QStringLiteral("Mean (V)"),   QStringLiteral("Error (mV)"),
    QStringLiteral("Error (LSB)"), QStringLiteral("Limit (LSB)"), QStringLiteral("Result"),
};

QStringList ChannelCells(const TCheckPoint& p, int channel) {
  const TChannelCheck& c = p.channels[std::size_t(channel)];
  const QString none = QStringLiteral("no reading");
  // A channel without readings shows "no reading" in its three measured cells but still shows its
  // point's limit and FAIL, since pass stays false.
  return {
      CheckKindText(p.kind),
      p.time.toString(kTimeFormat),
      Number(p.volts, kVoltDecimals),
      QString::number(channel),
      c.hasReading ? Number(c.meanVolts, kVoltDecimals) : none,
      c.hasReading ? Number(c.errorMv, kErrorDecimals) : none,
      c.hasReading ? Number(c.errorLsb, kErrorDecimals) : none,
      Number(p.limitLsb, kErrorDecimals),
      ResultText(c.pass),
  };
}

bool IsTyped(const QString& name) {
  // startsWith covers both the calibrator and its serial number line.
  return name == QStringLiteral("Technician") || name.startsWith(QStringLiteral("Calibrator"));
}

TWriteResult Commit(QSaveFile& file) {
  // A default result stands for success; commit moves the finished temporary file over the target.
  if (file.commit()) return {};
  return {false, file.fileName(), file.errorString()};
}

TWriteResult WritePdf(const TCalibrationRecord& record, const QString& path, const QDateTime& savedAt) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, path, file.errorString()};
  {
    QPdfWriter pdf(&file);
    pdf.setTitle(kTitle);
    pdf.setCreator(record.card);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(kPdfResolution);
    QTextDocument doc;
    doc.setHtml(RecordHtml(record, savedAt));
    doc.print(&pdf);
  }
  return Commit(file);
}

TWriteResult WriteCsv(const TCalibrationRecord& record, const QString& path, const QDateTime& savedAt) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, path, file.errorString()};
  const QByteArray bytes = RecordCsv(record, savedAt);
  if (file.write(bytes) != bytes.size()) {
    // The error text is taken first. cancelWriting makes the save discard its temporary file and
    // leave any existing target as it was.
    TWriteResult failed{false, path, file.errorString()};
    file.cancelWriting();
    return failed;
  }
  return Commit(file);
}

}  // namespace

TRecordPaths RecordPaths(const QString& chosen) {
  QString base = chosen;
  if (QFileInfo(chosen).suffix().compare(kPdfSuffix, Qt::CaseInsensitive) == 0)
    base.chop(kPdfSuffix.size() + 1);
  // Example: report.PDF gives report.pdf and report.csv, while report.txt gives report.txt.pdf and
  // report.txt.csv, because any other suffix stays in the base.
  return {base + QLatin1Char('.') + kPdfSuffix, base + QLatin1Char('.') + kCsvSuffix};
}

QString CsvField(const QString& text) {
  static const QString kSpecial = QStringLiteral(",\"\r\n");
  bool quote = false;
  // A field holding a comma, quote, CR or LF is quoted with inner quotes doubled, so 5"x,1 becomes
  // "5""x,1".
  for (QChar c : text) quote = quote || kSpecial.contains(c);
  if (!quote) return text;
  QString doubled = text;
  doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QByteArray RecordCsv(const TCalibrationRecord& record, const QDateTime& savedAt) {
  const QString eol = QStringLiteral("\r\n");
  const auto line = [&eol](const QStringList& cells) {
    QStringList fields;
    for (const QString& c : cells) fields.append(CsvField(c));
    return fields.join(QLatin1Char(',')) + eol;
  };
  QString out = line({kTitle});
  for (const THeaderLine& h : HeaderLines(record, savedAt))
    out += line({h.name, IsTyped(h.name) ? AsText(h.value) : h.value});
  // An empty line separates the header lines from the table, which has one row per channel of each
  // point.
  out += eol + line(kColumns);
  for (const TCheckPoint& p : record.Points())
    for (int ch = 0; ch < kRecordChannels; ++ch) out += line(ChannelCells(p, ch));
  return out.toUtf8();
}

QString RecordHtml(const TCalibrationRecord& record, const QDateTime& savedAt) {
  QString html = QStringLiteral("<h2>%1</h2><table cellspacing=\"0\" cellpadding=\"2\">").arg(kTitle);
  for (const THeaderLine& h : HeaderLines(record, savedAt))
    html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(h.name, h.value.toHtmlEscaped());
  html += QStringLiteral("</table><p></p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
  for (const QString& c : kColumns) html += QStringLiteral("<th>%1</th>").arg(c);
  html += QStringLiteral("</tr>");
  for (const TCheckPoint& p : record.Points())
    for (int ch = 0; ch < kRecordChannels; ++ch) {
      html += QStringLiteral("<tr>");
      for (const QString& cell : ChannelCells(p, ch)) html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
      html += QStringLiteral("</tr>");
    }
  // The colspan of 9 matches the nine entries of kColumns.
  if (record.Points().isEmpty()) html += QStringLiteral("<tr><td colspan=\"9\">No check points recorded.</td></tr>");
  return html + QStringLiteral("</table>");
}

TWriteResult WriteRecord(const TCalibrationRecord& record, const QString& chosen, const QDateTime& savedAt) {
  const TRecordPaths paths = RecordPaths(chosen);
  const TWriteResult pdf = WritePdf(record, paths.pdf, savedAt);
  // A failed PDF stops here, so no CSV is written. A failed CSV still leaves the PDF already
  // committed.
  if (!pdf.ok) return pdf;
  return WriteCsv(record, paths.csv, savedAt);
}

}  // namespace assistant
