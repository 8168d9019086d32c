#pragma once
// The "Calibration Assistant" window: a tool window beside the calibration
// popup that follows the calibration panel entered last and the A/D range
// in force. It says the step in words, shows each channel's distance from
// the flicker point as a row with a bar and a sentence, the last minute of
// readings as a strip chart, and a clear sign once every channel is at the
// flicker point. Its Check Calibration part compares each channel with the
// voltage the user dialled, against a limit, and records the card as found
// and as left; "Save Record..." writes the record on request.
//
// It reads nothing itself: the program hands it the codes of each sweep its
// reading loop already made.
#include <QDateTime>
#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "calibrationrecord.h"
#include "card/inputrange.h"
#include "fixedtext.h"
#include "sweepmodel.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class TChannelRow;
class TStripChart;

// The calibration panels, by the number the reading loop knows them by.
enum TAssistantPanel : std::uint8_t { apOffset = 0, apGain = 1, apCheck = 2, apNone = 0xFF };

class TAssistantWindow : public QWidget {
  Q_OBJECT
 public:
  using TCodes = std::array<std::optional<int>, assistant::TSweepModel::kChannels>;

  explicit TAssistantWindow(QWidget* parent = nullptr);

  // A calibration panel was entered with `range` in force.
  void FollowPanel(std::uint8_t panel, card::TInputRange range);
  // One sweep of the reading loop, read with `range`, at `msecs`.
  void AddSweep(const TCodes& codes, card::TInputRange range, qint64 msecs);

  // What the record says of the card.
  void setCardName(const QString& name) { record_.card = name; }
  void setBaseAddress(const QString& hex) { record_.baseAddress = hex; }

  // Records the check of each channel against the dialled voltage.
  void RecordPoint(assistant::TCheckKind kind);
  // Writes the record to `chosen` (PDF, and CSV beside it); a file that
  // cannot be written is named in a message box. True when both were written.
  bool SaveRecordTo(const QString& chosen);

  std::uint8_t Panel() const { return panel_; }
  const assistant::TSweepModel& Model() const { return model_; }
  const assistant::TCalibrationRecord& Record() const { return record_; }
  TChannelRow* Row(int channel) const { return rows_[std::size_t(channel)]; }
  TStripChart* Chart() const { return chart_; }

  // The clock of the points' times; the local time unless a test sets it.
  std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

  static const QString kTitle;
  static const QString kNoPanelText;
  static const QString kNotReadingText;
  static const QString kCheckText;
  static const QString kAllAtFlickerText;
  static const QString kEndOfScaleText;
  static const QString kEndOfScaleWords;

 private:
  void BuildCheckPart(QWidget* box);
  void ApplyStep();
  void ApplyVoltage();
  void ShowStates(qint64 msecs);
  void ShowRow(int channel, qint64 msecs, std::string_view separator);
  const std::string& Separator();
  void ShowStopped();
  void AddRecordRow(const assistant::TCheckPoint& point);
  void SaveRecordClick();
  bool Calibrating() const { return panel_ == apOffset || panel_ == apGain; }

  assistant::TSweepModel model_;
  assistant::TCalibrationRecord record_;
  std::uint8_t panel_ = apNone;
  card::TInputRange range_ = card::irPlusMinus5V;
  bool reading_ = false;

  QLabel* stepLabel_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* allAtFlicker_ = nullptr;
  QLabel* endOfScale_ = nullptr;
  std::array<TChannelRow*, assistant::TSweepModel::kChannels> rows_{};
  TStripChart* chart_ = nullptr;
  QDoubleSpinBox* voltage_ = nullptr;
  QDoubleSpinBox* limit_ = nullptr;
  QPushButton* asFound_ = nullptr;
  QPushButton* asLeft_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLineEdit* technician_ = nullptr;
  QLineEdit* calibrator_ = nullptr;
  QLineEdit* serial_ = nullptr;
  QPushButton* save_ = nullptr;
  QTimer* stopped_ = nullptr;  // looks for the loop having stopped
  QElapsedTimer sinceSweep_;

  // What each row's strings were last made from, written again on every
  // sweep: a row's strings are made anew only when these change, so that
  // a sweep that changes no text allocates nothing.
  struct TShownTexts {
    assistant::TFixedText verdict;   // the verdict in words
    assistant::TFixedText sentence;  // what a screen reader reads
    assistant::TFixedText check;     // the check's figures and result
    bool written = false;            // false: the row's strings are made anew
  };
  std::array<TShownTexts, assistant::TSweepModel::kChannels> shown_{};
  QString decimalPoint_;  // the locale's, as the texts were written with it
  std::string separator_;
};
