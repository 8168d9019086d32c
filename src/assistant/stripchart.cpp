/*
 * Draws each channel's recent distances from the flicker point as lines over time, with the newest
 * sample at the right edge. AddSweep writes one row into fixed-size ring buffers: times_ and
 * distances_, with head_ as the next slot to write and count_ capped at the capacity. It then
 * schedules a repaint. Slot turns "sweeps ago" into a ring index. paintEvent walks back from the
 * newest sample while samples lie within kChartSpanMs of it, sizes the vertical scale to the
 * farthest distance found, then draws the near band, the flicker line, the labels and one polyline
 * per channel, broken wherever a reading failed.
 */
#include "stripchart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>

#include "sweepmodel.h"

namespace {

// Wide enough for the scale labels, which are drawn right-aligned in the strip to the left of the
// plot.
constexpr int kLeftMargin = 56;
constexpr int kMargin = 6;
// Even when every reading sits on the flicker point, the scale still spans at least ±5 LSB.
constexpr double kMinHalfSpan = 5.0;
// The shaded band uses the same width as the model's Near verdict, so a line inside the band
// belongs to a channel judged near.
constexpr double kNearLsb = assistant::TSweepModel::kNearLsb;
const QColor kBackground(255, 255, 255);
const QColor kGrid(200, 200, 200);
const QColor kNearBand(214, 240, 214);
const QColor kFlickerLine(0, 128, 0);

constexpr std::array<QRgb, kChartChannels> kChannelColors = {
    0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b, 0xe377c2, 0x17becf,
};

}  // namespace

QColor ChannelColor(int channel) {
  // The modulo keeps the index inside the table, so channel 9 gets the colour of channel 1.
  return QColor(kChannelColors[std::size_t(channel) % kChannelColors.size()]);
}

// Picks the smallest value from 1, 2 or 5 times a power of ten that is not below the need. For
// example, 37 tries 1, 2, 5, 10 and 20 before taking 50, and 3 is raised to the minimum and gives
// 5.
double ChartHalfSpan(double largestDistance) {
  const double need = std::max(std::abs(largestDistance), kMinHalfSpan);
  double decade = 1.0;
  for (;;) {
    for (double step : {1.0, 2.0, 5.0})
      if (step * decade >= need) return step * decade;
    decade *= 10.0;
  }
}

TStripChart::TStripChart(QWidget* parent)
    : QWidget(parent),
      times_(kChartCapacity, 0),
      distances_(std::size_t(kChartCapacity) * kChartChannels, std::numeric_limits<float>::quiet_NaN()) {
  // A paint holds at most kChartCapacity points per line, so this one reservation keeps painting
  // from allocating.
  line_.reserve(kChartCapacity);
  // paintEvent fills the whole widget first, so Qt need not erase the background before it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(tr("Readings of the last minute, as distance from the flicker point"));
}

QSize TStripChart::sizeHint() const {
  return {480, 140};
}

QSize TStripChart::minimumSizeHint() const {
  return {200, 90};
}

void TStripChart::AddSweep(std::span<const std::optional<int>, kChartChannels> codes, double flickerCode,
                           qint64 msecs) {
  times_[std::size_t(head_)] = msecs;
  // Each distance is the code minus the flicker point. Code 4093 against 4094.5 gives -1.5, and a
  // failed reading is stored as NaN.
  float* row = &distances_[std::size_t(head_) * kChartChannels];
  for (int ch = 0; ch < kChartChannels; ++ch)
    row[ch] = codes[std::size_t(ch)] ? float(*codes[std::size_t(ch)] - flickerCode)
                                     : std::numeric_limits<float>::quiet_NaN();
  // Once the ring is full, the oldest row is overwritten and count_ stays at 640.
  head_ = (head_ + 1) % kChartCapacity;
  count_ = std::min(count_ + 1, kChartCapacity);
  update();
}

void TStripChart::Clear() {
  // Only the count is reset. The stale rows stay in the buffers but are never read, since every
  // read is bounded by count_.
  if (count_ == 0) return;
  count_ = 0;
  update();
}

float TStripChart::Sample(int back, int channel) const {
  // Back 0 is the newest sample. Asking beyond the stored samples gives NaN, the same as a failed
  // reading.
  if (back < 0 || back >= count_) return std::numeric_limits<float>::quiet_NaN();
  return distances_[std::size_t(Slot(back)) * kChartChannels + std::size_t(channel)];
}

void TStripChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBackground);
  const QRectF plot(kLeftMargin, kMargin, width() - kLeftMargin - kMargin, height() - 2 * kMargin);
  if (plot.width() <= 0 || plot.height() <= 0) return;

  // The scale: as high as the farthest reading of the minute shown.
  const qint64 now = count_ ? times_[std::size_t(Slot(0))] : 0;
  int shown = 0;
  double largest = 0;
  for (; shown < count_; ++shown) {
    const int slot = Slot(shown);
    // The walk stops at the first sample more than a minute older than the newest. shown is the
    // number of samples the scale and the lines use.
    if (now - times_[std::size_t(slot)] > kChartSpanMs) break;
    const float* row = &distances_[std::size_t(slot) * kChartChannels];
    for (int ch = 0; ch < kChartChannels; ++ch)
      if (!std::isnan(row[ch])) largest = std::max(largest, double(std::abs(row[ch])));
  }
  const double half = ChartHalfSpan(largest);
  const double midY = plot.center().y();
  // With a plot 128 pixels high and a half span of 5, one LSB is 12.8 pixels.
  const double perLsb = plot.height() / (2 * half);
  const auto yOf = [&](double d) { return midY - d * perLsb; };
  // The newest sample sits on the right edge, and one 60000 ms older would sit on the left edge.
  const auto xOf = [&](qint64 t) { return plot.right() - double(now - t) * plot.width() / kChartSpanMs; };

  p.fillRect(QRectF(plot.left(), yOf(kNearLsb), plot.width(), 2 * kNearLsb * perLsb).intersected(plot), kNearBand);
  p.setPen(kGrid);
  p.drawRect(plot);
  p.setPen(QPen(kFlickerLine, 1, Qt::DashLine));
  p.drawLine(QPointF(plot.left(), midY), QPointF(plot.right(), midY));
  p.setPen(palette().color(QPalette::WindowText));
  const QString unit = QStringLiteral(" LSB");
  const QRectF labels(0, plot.top(), kLeftMargin - 4, plot.height());
  p.drawText(labels, Qt::AlignRight | Qt::AlignTop, QStringLiteral("+%1").arg(half) + unit);
  p.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
  p.drawText(labels, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("-%1").arg(half) + unit);

  p.setClipRect(plot);
  for (int ch = 0; ch < kChartChannels; ++ch) {
    p.setPen(QPen(ChannelColor(ch), 0));  // cosmetic: one pixel, drawn fast
    line_.clear();
    // Walking from oldest to newest runs each line left to right. A NaN ends the current segment,
    // and a segment of a single point is dropped there.
    for (int back = shown - 1; back >= 0; --back) {
      const int slot = Slot(back);
      const float d = distances_[std::size_t(slot) * kChartChannels + std::size_t(ch)];
      if (std::isnan(d)) {
        if (line_.size() > 1) p.drawPolyline(line_.data(), int(line_.size()));
        line_.clear();
        continue;
      }
      line_.emplace_back(xOf(times_[std::size_t(slot)]), yOf(d));
    }
    // A lone final sample is drawn as a point, so the newest reading stays visible after a gap.
    if (line_.size() == 1) p.drawPoint(line_.front());
    if (line_.size() > 1) p.drawPolyline(line_.data(), int(line_.size()));
  }
}
