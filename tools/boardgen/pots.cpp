// The small pictures of the three trimming potentiometers that the
// calibration panels show, one framed: 50 x 30, 8 bits per pixel, 10 colours.
#include <QLinearGradient>
#include <QPainter>
#include <array>

#include "render.h"

namespace boardgen {

namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 30;
// Drawn 8 times larger; each 8 x 8 block is then averaged and mapped to a palette index.
constexpr int kScale = 8;
// Index of the frame colour. Nearest never picks it, so it appears only where the frame is
// written.
constexpr int kFrameIndex = 8;

// The whole palette; the frame colour is drawn only as the frame.
const std::array<QRgb, 10> kPalette = {
    qRgb(30, 100, 58), qRgb(16, 60, 34),    qRgb(66, 140, 70),   qRgb(22, 40, 104),   qRgb(52, 84, 170),
    qRgb(10, 18, 54),  qRgb(214, 214, 210), qRgb(112, 114, 118), qRgb(150, 240, 150), qRgb(240, 242, 236)};

double PotLeft(int i) {
  // The pots stand at x = 5, 21 and 37, each 9 wide, from y = 4 to 27.
  return 5.0 + 16.0 * i;
}
constexpr double kPotWidth = 9.0;
constexpr double kPotTop = 4.0;
constexpr double kPotBottom = 27.0;

QImage Draw() {
  QImage hi(kWidth * kScale, kHeight * kScale, QImage::Format_RGB32);
  hi.fill(QColor(kPalette[0]));
  QPainter p(&hi);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kScale, kScale);
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, 14.5, kWidth, 1.0), QColor(kPalette[2]));
  for (int i = 0; i < 3; ++i) {
    const QRectF body(PotLeft(i), kPotTop, kPotWidth, kPotBottom - kPotTop);
    // The shadow is offset one pixel right and down, behind the body.
    p.fillRect(body.translated(1.0, 1.0), QColor(kPalette[1]));
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(kPalette[3]));
    g.setColorAt(0.35, QColor(kPalette[4]));
    g.setColorAt(1, QColor(kPalette[5]));
    p.setBrush(g);
    p.drawRect(body);
    // The screw head straddles the body's top edge, with a one-pixel slot down its middle.
    const QRectF screw(body.center().x() - 2.5, kPotTop - 1.0, 5.0, 4.0);
    p.fillRect(screw, QColor(kPalette[6]));
    p.fillRect(QRectF(screw.center().x() - 0.5, screw.top(), 1.0, screw.height()), QColor(kPalette[7]));
    p.fillRect(QRectF(body.left() + 2.0, body.top() + 12.0, 1.0, 7.0), QColor(kPalette[9]));
  }
  return hi;
}

int Nearest(float r, float g, float b) {
  int best = 0;
  float bestDistance = 1e30f;
  for (int i = 0; i < int(kPalette.size()); ++i) {
    if (i == kFrameIndex) continue;
    const float dr = r - float(qRed(kPalette[size_t(i)]));
    const float dg = g - float(qGreen(kPalette[size_t(i)]));
    const float db = b - float(qBlue(kPalette[size_t(i)]));
    const float d = dr * dr + dg * dg + db * db;
    // Uses squared RGB distance. On a tie the lower index stays, because only a strictly smaller
    // distance replaces it.
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return best;
}

// Writes little-endian, as the bitmap header fields require.
void Put16(QByteArray& out, int v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}
void Put32(QByteArray& out, int v) {
  Put16(out, v & 0xFFFF);
  Put16(out, (v >> 16) & 0xFFFF);
}

}  // namespace

QByteArray RenderPotBitmap(int framed) {
  const QImage hi = Draw();
  std::array<std::array<int, kWidth>, kHeight> index{};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      float r = 0, g = 0, b = 0;
      for (int j = 0; j < kScale; ++j)
        for (int i = 0; i < kScale; ++i) {
          const QRgb c = hi.pixel(x * kScale + i, y * kScale + j);
          r += float(qRed(c)), g += float(qGreen(c)), b += float(qBlue(c));
        }
      const float n = kScale * kScale;
      index[size_t(y)][size_t(x)] = Nearest(r / n, g / n, b / n);
    }
  // `framed` selects the pot, 0 to 2. For 0 the frame spans columns 2 to 16; for 2 it spans 34 to
  // 48. Rows 1 and 28 hold the top and bottom sides. A value above 2 would reach past column 49.
  const int left = int(PotLeft(framed)) - 3, right = int(PotLeft(framed) + kPotWidth) + 2;
  for (int x = left; x <= right; ++x) index[1][size_t(x)] = index[28][size_t(x)] = kFrameIndex;
  for (int y = 1; y <= 28; ++y)
    index[size_t(y)][size_t(left)] = index[size_t(y)][size_t(right)] = kFrameIndex;

  // Rows are padded to a multiple of 4 bytes, so 50 becomes 52.
  const int stride = (kWidth + 3) / 4 * 4;
  const int paletteBytes = int(kPalette.size()) * 4;
  // A 14-byte file header and a 40-byte info header are followed by 4 bytes per colour. That gives
  // an offset of 94, and a file of 94 + 52 * 30 = 1654 bytes.
  const int offset = 14 + 40 + paletteBytes;
  QByteArray out;
  out.append("BM");
  Put32(out, offset + stride * kHeight);
  // Two reserved 16-bit fields, both zero.
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, kWidth);
  Put32(out, kHeight);  // positive: rows stored bottom-up
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);  // no compression
  Put32(out, stride * kHeight);
  Put32(out, 3780);  // 96 pixels per inch, in pixels per metre
  Put32(out, 3780);
  // Colours used and colours important, both 10.
  Put32(out, int(kPalette.size()));
  Put32(out, int(kPalette.size()));
  for (QRgb c : kPalette) {
    // Each palette entry is stored as blue, green, red, then a zero byte.
    out.append(char(qBlue(c)));
    out.append(char(qGreen(c)));
    out.append(char(qRed(c)));
    out.append(char(0));
  }
  // Rows are written from the last to the first, matching the positive height.
  for (int y = kHeight - 1; y >= 0; --y) {
    for (int x = 0; x < stride; ++x) out.append(char(x < kWidth ? index[size_t(y)][size_t(x)] : 0));
  }
  return out;
}

}  // namespace boardgen
