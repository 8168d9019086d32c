/*
 * Shows the calibration assistant as a tool window. Each sweep of codes goes through AddSweep into
 * the sweep model and the strip chart, and ShowStates then writes every channel's row, the
 * all-at-flicker sign and the end-of-scale note. FollowPanel and ApplyStep set the range and step
 * from the calibration panel in focus, and ApplyVoltage tells the model which calibrator voltage
 * the user dialled. A timer that runs while sweeps come marks the card as no longer read. The
 * check part records as-found and as-left points into record_ and a table, then writes the record
 * through WriteRecord.
 */
#include "assistantwindow.h"

#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "assistanttext.h"
#include "card/calibrationtable.h"
#include "channelrow.h"
#include "platform/messagebox.h"
#include "recordwriter.h"
#include "stripchart.h"

using namespace assistant;

namespace {

// Because the window looks every 250 ms, the stopped state shows between 1500 and 1750 ms after
// the last sweep.
constexpr int kStoppedAfterMs = 1500;  // many sweeps missed: the loop stopped
constexpr int kStoppedLookMs = 250;    // how often the window looks for that
// One step of the voltage box; half of it is the tolerance ApplyVoltage uses to match the table's
// voltage.
constexpr double kVoltStep = 0.0001;
constexpr double kLimitMin = 0.1;
constexpr double kLimitMax = 100.0;
constexpr double kLimitStep = 0.1;
// Decimals of the limit box and of every mV and LSB error the window writes.
constexpr int kErrorDecimals = 1;
// Record table: check, voltage, one column per channel, result; the time
// of each point is in its tooltip and in the saved record.
constexpr int kFixedColumns = 2;
const QColor kPassColor(214, 240, 214);
const QColor kFailColor(250, 214, 214);
const QString kTimeFormat = QStringLiteral("HH:mm:ss");
const QString kRecordFilter = QStringLiteral("PDF (*.pdf)");
// The save dialog's suggested name; SaveRecordClick fills %1 with the date and time.
const QString kRecordFileName = QStringLiteral("calibration-record-%1.pdf");

QString Signed(double value, int decimals) {
  const QLocale locale;
  const QString digits = locale.toString(std::abs(value), 'f', decimals);
  const bool zero = digits == locale.toString(0.0, 'f', decimals);
  return (zero ? QString() : value < 0 ? QStringLiteral("−") : QStringLiteral("+")) + digits;
}

// The check text for one channel, empty when the channel had no reading.
QString CheckText(const TChannelCheck& c) {
  if (!c.hasReading) return {};
  return QStringLiteral("%1 mV, %2 LSB: %3")
      .arg(Signed(c.errorMv, kErrorDecimals), Signed(c.errorLsb, kErrorDecimals), ResultText(c.pass));
}

TRowLook LookOf(TVerdict verdict) {
  switch (verdict) {
    case TVerdict::Far: return rlFar;
    case TVerdict::Near: return rlNear;
    case TVerdict::AtFlicker: return rlAtFlicker;
    case TVerdict::EndOfScale: return rlEndOfScale;
    case TVerdict::NoReadings: break;
  }
  // NoReadings, and any value the switch does not list, ends here as rlNoReadings.
  return rlNoReadings;
}

// What the check text is made from, in a form that costs no allocation to
// write: the figures to the decimals shown, and the result.
void AppendCheckFigures(TFixedText& text, const TChannelCheck& c) {
  if (!c.hasReading) return;
  // Written with a point whatever the locale, since ShowRow only compares this text to see whether
  // the check changed and never shows it.
  text.appendFixed(c.errorMv, kErrorDecimals, ".");
  text << " ";
  text.appendFixed(c.errorLsb, kErrorDecimals, ".");
  text << (c.pass ? " pass" : " fail");
}

QString FromUtf8(const TFixedText& text) {
  // The size comes from the text, so the view need not end in a null.
  return QString::fromUtf8(text.view().data(), qsizetype(text.size()));
}

}  // namespace

const QString TAssistantWindow::kTitle = QStringLiteral("Calibration Assistant");
const QString TAssistantWindow::kNoPanelText = QStringLiteral(
    "No calibration is running. To start one, choose Calibrate Offset, Calibrate Gain or Check Calibration "
    "in the Calibration menu, then press Start on its panel.");
const QString TAssistantWindow::kNotReadingText =
    QStringLiteral("The card is not being read. Press Start on the calibration panel to read it.");
const QString TAssistantWindow::kCheckText = QStringLiteral(
    "Check, %1: set the calibrator to a voltage in the range, type it under Check Calibration, and "
    "record the card as found or as left.");
const QString TAssistantWindow::kEndOfScaleText = QStringLiteral(
    "A reading at the end of the scale does not move until the pot brings it close: keep turning the same "
    "way, and watch for it to start moving.");
const QString TAssistantWindow::kEndOfScaleWords = QStringLiteral("≥ %1, end of scale");
const QString TAssistantWindow::kAllAtFlickerText =
    QStringLiteral("✔ Every channel is at the flicker point: this step is done.");

// A Qt::Tool window owned by parent. ApplyStep at the end fills the step label, the voltage range
// and every row before any sweep comes.
TAssistantWindow::TAssistantWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("AssistantWindow"));
  setWindowTitle(kTitle);
  auto* top = new QVBoxLayout(this);

  stepLabel_ = new QLabel(this);
  stepLabel_->setObjectName(QStringLiteral("StepLabel"));
  stepLabel_->setWordWrap(true);
  QFont big = stepLabel_->font();
  big.setBold(true);
  stepLabel_->setFont(big);
  top->addWidget(stepLabel_);

  status_ = new QLabel(kNotReadingText, this);
  status_->setObjectName(QStringLiteral("StatusLabel"));
  status_->setWordWrap(true);
  top->addWidget(status_);

  allAtFlicker_ = new QLabel(kAllAtFlickerText, this);
  allAtFlicker_->setObjectName(QStringLiteral("AllAtFlickerSign"));
  allAtFlicker_->setStyleSheet(QStringLiteral("QLabel { background: #1a7f1a; color: white; padding: 6px; }"));
  allAtFlicker_->setFont(big);
  allAtFlicker_->hide();
  top->addWidget(allAtFlicker_);

  endOfScale_ = new QLabel(kEndOfScaleText, this);
  endOfScale_->setObjectName(QStringLiteral("EndOfScaleNote"));
  endOfScale_->setWordWrap(true);
  endOfScale_->hide();
  top->addWidget(endOfScale_);

  auto* rowBox = new QVBoxLayout;
  rowBox->setSpacing(0);
  // One TChannelRow per channel of the sweep model, kept in rows_ by channel number for ShowRow.
  for (int ch = 0; ch < TSweepModel::kChannels; ++ch) {
    rows_[std::size_t(ch)] = new TChannelRow(ch, this);
    rowBox->addWidget(rows_[std::size_t(ch)]);
  }
  top->addLayout(rowBox);

  chart_ = new TStripChart(this);
  chart_->setObjectName(QStringLiteral("StripChart"));
  top->addWidget(chart_, 1);

  auto* check = new QGroupBox(QStringLiteral("Check Calibration"), this);
  check->setObjectName(QStringLiteral("CheckBox"));
  BuildCheckPart(check);
  top->addWidget(check);

  // A timer that keeps running while sweeps come, rather than one started
  // again by each sweep: starting a timer allocates.
  stopped_ = new QTimer(this);
  // Once the first sweep starts it, each timeout compares the time since the last sweep with 1500
  // ms.
  stopped_->setInterval(kStoppedLookMs);
  connect(stopped_, &QTimer::timeout, this, [this] {
    if (sinceSweep_.elapsed() >= kStoppedAfterMs) ShowStopped();
  });
  ApplyStep();
}

// Builds the check group: voltage and limit boxes, record buttons, record table, name fields and
// save button, each connected to the record or the row texts.
void TAssistantWindow::BuildCheckPart(QWidget* box) {
  auto* layout = new QVBoxLayout(box);
  auto* form = new QFormLayout;
  voltage_ = new QDoubleSpinBox(box);
  voltage_->setObjectName(QStringLiteral("VoltageEdit"));
  voltage_->setDecimals(kVoltDecimals);
  voltage_->setSingleStep(kVoltStep);
  voltage_->setSuffix(QStringLiteral(" V"));
  voltage_->setAccessibleName(QStringLiteral("Calibrator voltage"));
  form->addRow(QStringLiteral("Calibrator &voltage:"), voltage_);
  limit_ = new QDoubleSpinBox(box);
  limit_->setObjectName(QStringLiteral("LimitEdit"));
  // Limits run from 0.1 to 100 LSB in steps of 0.1; record_.limitLsb follows later changes through
  // the connection below.
  limit_->setRange(kLimitMin, kLimitMax);
  limit_->setSingleStep(kLimitStep);
  limit_->setDecimals(kErrorDecimals);
  limit_->setPrefix(QStringLiteral("± "));
  limit_->setSuffix(QStringLiteral(" LSB"));
  limit_->setValue(kDefaultLimitLsb);
  limit_->setAccessibleName(QStringLiteral("Limit in LSB"));
  form->addRow(QStringLiteral("&Limit:"), limit_);
  layout->addLayout(form);

  auto* buttons = new QHBoxLayout;
  asFound_ = new QPushButton(QStringLiteral("Record As &Found"), box);
  asFound_->setObjectName(QStringLiteral("RecordAsFoundButton"));
  asLeft_ = new QPushButton(QStringLiteral("Record As L&eft"), box);
  asLeft_->setObjectName(QStringLiteral("RecordAsLeftButton"));
  buttons->addWidget(asFound_);
  buttons->addWidget(asLeft_);
  buttons->addStretch();
  layout->addLayout(buttons);

  QStringList headers{QStringLiteral("Check"), QStringLiteral("Voltage")};
  // Headers from "Ch 0" on, one per channel, so channel ch sits at column kFixedColumns + ch in
  // AddRecordRow.
  for (int ch = 0; ch < TSweepModel::kChannels; ++ch) headers.append(QStringLiteral("Ch %1").arg(ch));
  headers.append(QStringLiteral("Result"));
  table_ = new QTableWidget(0, int(headers.size()), box);
  table_->setObjectName(QStringLiteral("RecordTable"));
  table_->setAccessibleName(QStringLiteral("Recorded checks, error of each channel in LSB"));
  table_->setHorizontalHeaderLabels(headers);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);  // Tab goes on to the next control
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setMinimumHeight(90);
  layout->addWidget(table_);

  auto* who = new QFormLayout;
  technician_ = new QLineEdit(box);
  technician_->setObjectName(QStringLiteral("TechnicianEdit"));
  who->addRow(QStringLiteral("&Technician:"), technician_);
  calibrator_ = new QLineEdit(box);
  calibrator_->setObjectName(QStringLiteral("CalibratorEdit"));
  who->addRow(QStringLiteral("&Calibrator:"), calibrator_);
  serial_ = new QLineEdit(box);
  serial_->setObjectName(QStringLiteral("SerialEdit"));
  who->addRow(QStringLiteral("Calibrator &serial number:"), serial_);
  layout->addLayout(who);

  save_ = new QPushButton(QStringLiteral("Save &Record..."), box);
  save_->setObjectName(QStringLiteral("SaveRecordButton"));
  auto* saveRow = new QHBoxLayout;
  saveRow->addStretch();
  saveRow->addWidget(save_);
  layout->addLayout(saveRow);

  connect(voltage_, &QDoubleSpinBox::valueChanged, this, &TAssistantWindow::ApplyVoltage);
  // A new limit can turn a row's pass into fail, so every row is written again, with no sweep
  // time.
  connect(limit_, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    record_.limitLsb = v;
    ShowStates(0);
  });
  connect(asFound_, &QPushButton::clicked, this, [this] { RecordPoint(ckAsFound); });
  connect(asLeft_, &QPushButton::clicked, this, [this] { RecordPoint(ckAsLeft); });
  // The three text fields go into the record as typed.
  connect(technician_, &QLineEdit::textChanged, this, [this](const QString& t) { record_.technician = t; });
  connect(calibrator_, &QLineEdit::textChanged, this, [this](const QString& t) { record_.calibrator = t; });
  connect(serial_, &QLineEdit::textChanged, this, [this](const QString& t) { record_.calibratorSerial = t; });
  connect(save_, &QPushButton::clicked, this, &TAssistantWindow::SaveRecordClick);
}

void TAssistantWindow::FollowPanel(std::uint8_t panel, card::TInputRange range) {
  // The focus coming back into the same panel (a click on its Start button,
  // say) is no new step: the readings and the typed voltage stay.
  if (panel == panel_ && range == range_) return;
  panel_ = panel;
  range_ = range;
  // A new panel or range is a new step. reading_ stays false until the next sweep, and ApplyStep
  // resets the model, the voltage and the chart.
  reading_ = false;
  ApplyStep();
}

void TAssistantWindow::ApplyStep() {
  // The gain panel gives the gain step; every other panel, apNone included, gives the offset step.
  const card::TCalibStep step = panel_ == apGain ? card::csGain : card::csOffset;
  model_.setStep(range_, step);
  record_.range = range_;
  const double bottom = double(card::RangeBottomVolts(range_));
  {
    // Blocked so that setRange clamping the value, or setValue, does not run ApplyVoltage midway.
    // ApplyVoltage then runs once below, with both the range and the value in place.
    const QSignalBlocker quiet(voltage_);
    voltage_->setRange(bottom, bottom + double(card::RangeSpanVolts(range_)));
    // On a calibration step the calibrator stands at the step's value.
    if (Calibrating()) voltage_->setValue(card::CalibratorVolts(card::CalibPoint(range_, step)));
  }
  ApplyVoltage();
  chart_->Clear();
  // The label shows the no-panel text, the step sentence with the locale's separator, or the check
  // text with the range's name.
  if (panel_ == apNone)
    stepLabel_->setText(kNoPanelText);
  else if (Calibrating())
    stepLabel_->setText(QString::fromStdString(StepSentence(range_, step, Separator())));
  else
    stepLabel_->setText(kCheckText.arg(QString::fromUtf8(card::RangeName(range_))));
  ShowStates(0);
}

void TAssistantWindow::ApplyVoltage() {
  // The flicker point follows the voltage the user says is dialled; the
  // table's own value keeps the table's point.
  const double volts = voltage_->value();
  const double table = card::CalibratorVolts(model_.point());
  // A dialled voltage sets its own flicker point only when it is at least half a box step from the
  // table's voltage. For example, table -4.9988 against dialled -4.9989 differ by 0.0001 ≥
  // 0.00005, so the model takes -4.9989. On a check, the dialled voltage is always passed on.
  if (!Calibrating() || std::abs(volts - table) >= kVoltStep / 2)
    model_.setCalibratorVolts(volts);
  else
    model_.clearCalibratorVolts();
  // Earlier sweeps were drawn against the previous flicker position, so they are cleared.
  chart_->Clear();
  ShowStates(0);
}

void TAssistantWindow::AddSweep(const TCodes& codes, card::TInputRange range, qint64 msecs) {
  // Sweeps are dropped while no panel is in focus. A sweep in another range restarts the step in
  // that range before the sweep is added.
  if (panel_ == apNone) return;
  if (range != range_) {
    range_ = range;
    ApplyStep();
  }
  reading_ = true;
  // The elapsed clock restarts with each sweep while the timer keeps running; the timer's check
  // measures against this clock.
  sinceSweep_.start();
  if (!stopped_->isActive()) stopped_->start();
  model_.addSweep(codes, msecs);
  chart_->AddSweep(codes, model_.flickerPosition(), msecs);
  ShowStates(msecs);
}

const std::string& TAssistantWindow::Separator() {
  // Reading the locale's point allocates nothing; a new one has every
  // row's texts made again.
  const QString point = QLocale().decimalPoint();
  if (point != decimalPoint_) {
    decimalPoint_ = point;
    separator_ = point.toStdString();
    // Resetting shown_ clears every written flag, so ShowRow writes each text again with the new
    // separator.
    shown_ = {};
  }
  return separator_;
}

// msecs is the sweep's time when called from AddSweep and 0 from every other caller.
void TAssistantWindow::ShowStates(qint64 msecs) {
  const std::string& sep = Separator();
  for (int ch = 0; ch < TSweepModel::kChannels; ++ch) ShowRow(ch, msecs, sep);
  // The done sign needs a calibration step, a card being read and every channel at the flicker
  // point.
  allAtFlicker_->setVisible(Calibrating() && reading_ && model_.allAtFlicker());
  bool pinned = false;
  // Reads the rows as ShowRow has just written them; any end-of-scale look shows the note.
  for (const TChannelRow* r : rows_) pinned = pinned || r->State().look == rlEndOfScale;
  endOfScale_->setVisible(pinned);
  // The not-reading text shows only while a panel is in focus and no sweep has come since the step
  // began or the timer marked the loop stopped.
  status_->setVisible(panel_ != apNone && !reading_);
}

void TAssistantWindow::ShowRow(int channel, qint64 msecs, std::string_view sep) {
  const TChannelState& s = model_.channel(channel);
  // The row starts from its current state, so fields whose text did not change keep their strings.
  // shown holds the last texts written, in TFixedText form.
  TShownTexts& shown = shown_[std::size_t(channel)];
  TChannelRow* widget = rows_[std::size_t(channel)];
  TRowState row = widget->State();
  row.look = LookOf(s.verdict);
  row.distanceLsb = s.distanceLsb;

  // A row never written, or one reset by Separator, writes every text once, whatever the
  // comparison says.
  const bool anew = !shown.written;
  shown.written = true;
  // Keeps `text` in `kept`; true when the row's string is to be made from it.
  const auto changed = [anew](TFixedText& kept, const TFixedText& text) {
    if (!anew && kept == text) return false;
    kept = text;
    return true;
  };

  TFixedText text;
  AppendVerdictText(text, s, sep);
  if (changed(shown.verdict, text)) {
    row.words = FromUtf8(text);
    // detail is cleared with each new verdict text and refilled only for an end of scale.
    row.detail.clear();
    // The whole sentence is too long for the row; the note above the rows
    // says the rest.
    if (s.verdict == TVerdict::EndOfScale) {
      // The full verdict moves to detail, and the row shows the short form, such as "≥ 0.5 LSB
      // low, end of scale".
      row.detail = row.words;
      text.clear();
      AppendLsbText(text, s.distanceLsb, sep);
      row.words = kEndOfScaleWords.arg(FromUtf8(text));
    }
  }

  text.clear();
  AppendRowSentence(text, channel, s, sep);
  if (changed(shown.sentence, text)) row.sentence = FromUtf8(text);

  text.clear();
  std::optional<TChannelCheck> check;
  // Without readings, both check and the compared text stay empty, so the row's check text becomes
  // empty. Otherwise the check uses the boxes' current voltage and limit.
  if (s.count > 0) {
    check = CheckChannel(s.meanCode, voltage_->value(), range_, limit_->value());
    AppendCheckFigures(text, *check);
  }
  if (changed(shown.check, text)) row.check = check ? CheckText(*check) : QString();
  widget->setState(row, msecs);
}

void TAssistantWindow::ShowStopped() {
  // The next sweep starts the timer again in AddSweep.
  stopped_->stop();
  reading_ = false;
  ShowStates(0);
}

void TAssistantWindow::RecordPoint(TCheckKind kind) {
  // Each channel's mean code, or no reading for a channel without sweeps, is judged by
  // CheckChannel against the boxes' voltage and limit.
  TCheckPoint point;
  point.kind = kind;
  point.time = Now();
  point.volts = voltage_->value();
  point.limitLsb = limit_->value();
  for (int ch = 0; ch < TSweepModel::kChannels; ++ch) {
    const TChannelState& s = model_.channel(ch);
    point.channels[std::size_t(ch)] = CheckChannel(
        s.count > 0 ? std::optional<double>(s.meanCode) : std::nullopt, point.volts, range_, point.limitLsb);
  }
  // The record takes the range of its latest point.
  record_.range = range_;
  record_.AddPoint(point);
  AddRecordRow(point);
}

void TAssistantWindow::AddRecordRow(const TCheckPoint& point) {
  const int row = table_->rowCount();
  table_->insertRow(row);
  // Adds a cell to the new last row, coloured pass or fail when a verdict is given.
  const auto put = [this, row](int column, const QString& text, std::optional<bool> pass = std::nullopt) {
    auto* item = new QTableWidgetItem(text);
    if (pass) item->setBackground(*pass ? kPassColor : kFailColor);
    table_->setItem(row, column, item);
  };
  put(0, CheckKindText(point.kind));
  table_->item(row, 0)->setToolTip(point.time.toString(kTimeFormat));
  put(1, QLocale().toString(point.volts, 'f', kVoltDecimals));
  for (int ch = 0; ch < TSweepModel::kChannels; ++ch) {
    const TChannelCheck& c = point.channels[std::size_t(ch)];
    // A dash stands for a channel with no reading; otherwise the cell holds its signed LSB error.
    put(kFixedColumns + ch, c.hasReading ? Signed(c.errorLsb, kErrorDecimals) : QStringLiteral("—"), c.pass);
  }
  put(kFixedColumns + TSweepModel::kChannels, ResultText(point.Passed()), point.Passed());
  table_->scrollToBottom();
}

bool TAssistantWindow::SaveRecordTo(const QString& chosen) {
  // A failure shows the file and the reason in a message box; the result tells the caller whether
  // the file was written.
  const TWriteResult result = WriteRecord(record_, chosen, Now());
  if (!result.ok)
    MessageBox(this, QStringLiteral("The record could not be written to %1: %2").arg(result.file, result.reason),
               QStringLiteral("Save Record"), mb::MB_OK | mb::MB_ICONEXCLAMATION);
  return result.ok;
}

void TAssistantWindow::SaveRecordClick() {
  // Suggests a name with the current date and time. A cancelled dialog returns an empty name, and
  // nothing is written.
  const QString name = kRecordFileName.arg(Now().toString(QStringLiteral("yyyyMMdd-HHmm")));
  const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Save Record"), name, kRecordFilter);
  if (!chosen.isEmpty()) SaveRecordTo(chosen);
}
