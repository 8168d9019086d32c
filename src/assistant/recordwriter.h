#pragma once
// Writes a calibration record, on the user's request only: a PDF
// certificate and, beside it with the same base name, a CSV of the same
// content for a spreadsheet. Nothing else in the program writes files.
#include <QDateTime>
#include <QString>

namespace assistant {

class TCalibrationRecord;

struct TRecordPaths {
  QString pdf;
  QString csv;
};

// The two files for a chosen name: "rec.pdf" and "rec" both give rec.pdf
// and rec.csv; any other suffix is kept ("rec.txt" gives rec.txt.pdf).
TRecordPaths RecordPaths(const QString& chosen);

struct TWriteResult {
  bool ok = true;
  QString file;    // the file that could not be written
  QString reason;  // the system's reason
};

// The record's lines as CSV (RFC 4180: fields with commas, quotes or line
// breaks quoted, quotes doubled; lines end with CR LF).
QByteArray RecordCsv(const TCalibrationRecord& record, const QDateTime& savedAt);
// The record as the HTML the certificate is typeset from.
QString RecordHtml(const TCalibrationRecord& record, const QDateTime& savedAt);

// Writes both files of `chosen`, the PDF first; each file is replaced as a
// whole or left as it was. Stops at the first file that fails.
TWriteResult WriteRecord(const TCalibrationRecord& record, const QString& chosen, const QDateTime& savedAt);

// One CSV field, quoted when it must be.
QString CsvField(const QString& text);

}  // namespace assistant
