#pragma once
// The strip chart of the assistant: each channel's reading over the last
// minute, as its distance from the flicker point in LSB, the newest at the
// right. A turn of a pot shows at once as a line bending up or down. The
// samples live in buffers of fixed capacity, filled in a ring: a sweep
// allocates nothing.
#include <QColor>
#include <QWidget>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "card/registers.h"

constexpr int kChartChannels = card::kChannelCount;
// The minute the chart shows, and room for a sweep every 100 ms over it.
constexpr qint64 kChartSpanMs = 60000;
constexpr int kChartCapacity = 640;

// The line colour of a channel; the rows show the same colour.
QColor ChannelColor(int channel);

// The half height of the chart's scale, in LSB, for the largest distance
// shown: 1, 2 or 5 times a power of ten, at least 5.
double ChartHalfSpan(double largestDistance);

class TStripChart : public QWidget {
  Q_OBJECT
 public:
  explicit TStripChart(QWidget* parent = nullptr);

  // One sweep: each channel's code (none for a failed reading) at `msecs`,
  // plotted as its distance from `flickerCode`.
  void AddSweep(std::span<const std::optional<int>, kChartChannels> codes, double flickerCode, qint64 msecs);
  void Clear();
  int SampleCount() const { return count_; }
  // The distance of channel `channel` in the sample `back` sweeps ago.
  float Sample(int back, int channel) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int Slot(int back) const { return (head_ - 1 - back + kChartCapacity) % kChartCapacity; }
  std::vector<qint64> times_;
  std::vector<float> distances_;  // [slot * kChartChannels + channel]; NaN: no reading
  std::vector<QPointF> line_;     // reused by every paint
  int head_ = 0;
  int count_ = 0;
};
