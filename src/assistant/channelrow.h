#pragma once
// One channel's line in the assistant: its colour (as in the strip chart),
// its name, a bar centred on the flicker point with a mark where the mean
// reading stands, and the distance and verdict in words. For a screen
// reader the row is one sentence ("Channel 3: 2.5 LSB high"); a change of
// the sentence is announced at most once a second, however fast the sweeps
// come.
#include <QString>
#include <QTimer>
#include <QWidget>

// How a row looks; mirrors the verdicts of the sweep model.
enum TRowLook { rlNoReadings, rlFar, rlNear, rlAtFlicker, rlEndOfScale };

struct TRowState {
  TRowLook look = rlNoReadings;
  double distanceLsb = 0;  // signed, above the flicker point positive
  QString words;           // shown: "reads 37 LSB high"
  QString detail;          // told a screen reader, when longer than the words
  QString sentence;        // "Channel 3: 2.5 LSB high"
  QString check;           // against the dialled voltage: "+2.4 mV, +1.0 LSB: PASS"
  bool operator==(const TRowState&) const = default;
};

// Where a distance stands on the bar, from -1 (left end) to 1 (right end):
// compressed, so that one LSB moves the mark visibly and the end of the
// scale still fits.
double BarPosition(double distanceLsb);

// The least time between two announcements of a row.
constexpr qint64 kAnnounceIntervalMs = 1000;

class TChannelRow : public QWidget {
  Q_OBJECT
 public:
  explicit TChannelRow(int channel, QWidget* parent = nullptr);

  int Channel() const { return channel_; }
  const TRowState& State() const { return state_; }
  // The state after a sweep at `msecs`; the accessible name follows it at
  // most once every kAnnounceIntervalMs.
  void setState(const TRowState& state, qint64 msecs);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Announce();
  int channel_;
  TRowState state_;
  QString announced_;
  qint64 announcedAt_ = 0;
  bool everAnnounced_ = false;
  QTimer pending_;  // brings a held-back sentence out when the sweeps stop
};
