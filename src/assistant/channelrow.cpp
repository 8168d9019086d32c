/*
 * Paints one channel's row and keeps its accessible name and description in step with its state.
 * setState repaints on every change but throttles announcements: a new sentence is spoken at once
 * when a second has passed since the last one; otherwise a single-shot timer brings it out later.
 * A return to the sentence already spoken cancels that timer. The accessibility factory is
 * installed once per process, so each row is exposed as static text.
 */
#include "channelrow.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <cmath>

#include "card/registers.h"
#include "stripchart.h"
#include "sweepmodel.h"

namespace {

constexpr int kSwatch = 10;
constexpr int kNameWidth = 64;
constexpr int kBarWidth = 110;
constexpr int kWordsWidth = 150;
constexpr int kCheckWidth = 165;
constexpr int kRowHeight = 22;
constexpr int kGap = 6;
// The green zone on the bar spans this distance either side of the centre, drawn through the same
// BarPosition scale as the mark.
constexpr double kNearLsb = assistant::TSweepModel::kNearLsb;
const QColor kBarBack(236, 236, 236);
const QColor kNearZone(190, 230, 190);
const QColor kCentre(0, 128, 0);

// End of scale is drawn red like far. No readings maps to gray, but paintEvent draws no mark in
// that case.
QColor MarkColor(TRowLook look) {
  switch (look) {
    case rlAtFlicker: return QColor(0, 150, 0);
    case rlNear: return QColor(200, 150, 0);
    case rlFar:
    case rlEndOfScale: return QColor(200, 0, 0);
    case rlNoReadings: break;
  }
  return Qt::gray;
}

// A row is read as one line of text: its name is the sentence, its
// description the verdict and the check.
class TChannelRowAccessible : public QAccessibleWidget {
 public:
  explicit TChannelRowAccessible(QWidget* row) : QAccessibleWidget(row, QAccessible::StaticText) {}
};

QAccessibleInterface* RowAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TChannelRow") && object && object->isWidgetType())
    return new TChannelRowAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

void InstallRowAccessibility() {
  // The static's initialiser runs only once, so the factory is installed by the first row built,
  // however many rows follow.
  static const bool installed = [] {
    QAccessible::installFactory(RowAccessibleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace

double BarPosition(double distanceLsb) {
  // Logarithmic, stretched so that the last few LSB take a good part of it.
  constexpr double kStretch = 4.0;
  const double full = std::log1p(kStretch * card::kMaxCode);
  // With a stretch of 4, a distance of 1 LSB lands at log1p(4)/full, a distance of kMaxCode lands
  // at 1, and anything beyond is clamped to 1. The sign is kept, so low readings go left and zero
  // stays at the centre.
  return std::copysign(std::min(std::log1p(kStretch * std::abs(distanceLsb)) / full, 1.0), distanceLsb);
}

TChannelRow::TChannelRow(int channel, QWidget* parent) : QWidget(parent), channel_(channel) {
  setObjectName(QStringLiteral("ChannelRow%1").arg(channel));
  InstallRowAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  pending_.setSingleShot(true);
  connect(&pending_, &QTimer::timeout, this, &TChannelRow::Announce);
  // Announced directly so the row has a name before any sweep. everAnnounced_ stays false, so the
  // first changed sentence from a sweep is also spoken at once.
  state_.sentence = QStringLiteral("Channel %1: no readings").arg(channel);
  Announce();
}

QSize TChannelRow::sizeHint() const {
  return {kSwatch + kNameWidth + kBarWidth + kWordsWidth + kCheckWidth + 4 * kGap, kRowHeight};
}

QSize TChannelRow::minimumSizeHint() const {
  return {kSwatch + kNameWidth + kBarWidth / 2 + kWordsWidth / 2 + kCheckWidth, kRowHeight};
}

void TChannelRow::setState(const TRowState& state, qint64 msecs) {
  if (state == state_) return;
  state_ = state;
  update();
  // Back to the sentence already spoken: a held-back announcement would add nothing, so it is
  // dropped.
  if (state_.sentence == announced_) {
    pending_.stop();
    return;
  }
  // Example: announced at 1000 ms, a change at 1400 ms starts the timer for 1000 ms. Later changes
  // while it runs do not restart it, and it speaks whatever sentence is current when it fires.
  if (!everAnnounced_ || msecs - announcedAt_ >= kAnnounceIntervalMs) {
    announcedAt_ = msecs;
    everAnnounced_ = true;
    Announce();
  } else if (!pending_.isActive()) {
    pending_.start(int(kAnnounceIntervalMs));
  }
}

void TChannelRow::Announce() {
  pending_.stop();
  announced_ = state_.sentence;
  // Setting the name raises the accessibility event a screen reader speaks.
  setAccessibleName(announced_);
  // The detail, when set, replaces the words, and the check follows after a semicolon only when
  // present.
  const QString& told = state_.detail.isEmpty() ? state_.words : state_.detail;
  setAccessibleDescription(state_.check.isEmpty() ? told : told + QStringLiteral("; ") + state_.check);
}

void TChannelRow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int h = height();
  int x = 0;
  p.fillRect(QRect(x, (h - kSwatch) / 2, kSwatch, kSwatch), ChannelColor(channel_));
  x += kSwatch + kGap;
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(x, 0, kNameWidth, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Channel %1").arg(channel_));
  x += kNameWidth;

  // As the row narrows, the bar gives way first, down to half its width. The words then take what
  // is left before the check column.
  const int barWidth = std::clamp(width() - x - kWordsWidth - kCheckWidth, kBarWidth / 2, kBarWidth);
  const QRect bar(x, 4, barWidth, h - 8);
  const double half = bar.width() / 2.0;
  const double centre = bar.left() + half;
  p.fillRect(bar, kBarBack);
  const double near = BarPosition(kNearLsb) * half;
  p.fillRect(QRectF(centre - near, bar.top(), 2 * near, bar.height()), kNearZone);
  p.setPen(kCentre);
  p.drawLine(QPointF(centre, bar.top() - 2), QPointF(centre, bar.bottom() + 2));
  if (state_.look != rlNoReadings) {
    // Subtracting 2 keeps the 4-pixel mark inside the bar at either end.
    const double at = centre + BarPosition(state_.distanceLsb) * (half - 2);
    const QColor mark = MarkColor(state_.look);
    p.fillRect(QRectF(std::min(centre, at), bar.top() + 3, std::abs(at - centre), bar.height() - 6), mark.lighter(150));
    p.fillRect(QRectF(at - 2, bar.top(), 4, bar.height()), mark);
  }
  x += barWidth + kGap;
  p.setPen(palette().color(QPalette::WindowText));
  // The check column is pinned to the right edge, and the words are elided to fit between the bar
  // and it.
  const int checkLeft = width() - kCheckWidth;
  p.drawText(QRect(x, 0, checkLeft - x - kGap, h), Qt::AlignVCenter | Qt::AlignLeft,
             fontMetrics().elidedText(state_.words, Qt::ElideRight, checkLeft - x - kGap));
  p.drawText(QRect(checkLeft, 0, kCheckWidth, h), Qt::AlignVCenter | Qt::AlignLeft, state_.check);
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}
