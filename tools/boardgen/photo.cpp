// Turns the drawn card into a photograph: soft shadows under the parts,
// texture in the solder mask, a smooth reduction from the drawing size,
// uneven light and a little sensor noise.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board.h"
#include "boardlayout.h"
#include "random.h"
#include "render.h"

namespace boardgen {

namespace {

// Painting happens at four times the picture's width and height. Develop then averages each 4 x 4
// block into one pixel, so `hi` must be exactly kScale times the picture size.
constexpr int kScale = 4;  // drawing size over picture size
// Each texture layer adds a small offset to kSeed (+1, +2, +3, +9, +10), so the layers draw
// unrelated values from HashUnit and still repeat exactly from run to run.
constexpr uint64_t kSeed = 0x4F5256414E450001ull;

// Three box passes along rows then columns: close to a Gaussian.
void Blur(std::vector<float>& v, int w, int h, int radius) {
  std::vector<float> line;
  // Blurs `count` lines of `length` samples each. `at` returns a reference, so one loop serves
  // both rows and columns.
  auto pass = [&](int count, int length, auto at) {
    line.resize(size_t(length));
    for (int c = 0; c < count; ++c)
      for (int rep = 0; rep < 3; ++rep) {
        // The line is copied first because the running sum must read unblurred values while
        // results are written back in place.
        for (int i = 0; i < length; ++i) line[size_t(i)] = at(c, i);
        float sum = 0;
        const float norm = 1.0f / float(2 * radius + 1);
        // Out-of-range positions are clamped to the ends, as if the line carried on with its end
        // values. With radius 6, sample 0 counts seven times in the first window.
        for (int i = -radius; i <= radius; ++i) sum += line[size_t(std::clamp(i, 0, length - 1))];
        for (int i = 0; i < length; ++i) {
          at(c, i) = sum * norm;
          // Slides the window one step: it adds the sample entering at i + radius + 1 and drops
          // the one leaving at i - radius, with the same clamping.
          sum += line[size_t(std::min(i + radius + 1, length - 1))] - line[size_t(std::max(i - radius, 0))];
        }
      }
  };
  pass(h, w, [&](int y, int x) -> float& { return v[size_t(y) * size_t(w) + size_t(x)]; });
  pass(w, h, [&](int x, int y) -> float& { return v[size_t(y) * size_t(w) + size_t(x)]; });
}

// Mask thickness and weave show as slow light and dark drifts plus grain.
void TextureBoard(QImage& hi) {
  // The mask marks the board at drawing scale. Its alpha weights every change below, so pixels off
  // the board are skipped and antialiased edge pixels get part of the effect.
  QImage mask(hi.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    p.scale(kScale, kScale);
    p.fillPath(BoardOutline(), Qt::black);
  }
  constexpr int kCell = 28;
  // The +2 keeps gx + 1 and gy + 1 inside the grid at the last pixel. For a width of 2400, gx
  // reaches 85 and gw is 87.
  const int gw = hi.width() / kCell + 2, gh = hi.height() / kCell + 2;
  std::vector<float> grid(size_t(gw) * size_t(gh));
  for (int y = 0; y < gh; ++y)
    for (int x = 0; x < gw; ++x)
      grid[size_t(y * gw + x)] = float(HashUnit(uint64_t(x), uint64_t(y), kSeed) - 0.5);
  for (int y = 0; y < hi.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(hi.scanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    const float fy = float(y) / kCell;
    const int gy = int(fy);
    const float ty = fy - float(gy);
    for (int x = 0; x < hi.width(); ++x) {
      const int a = qAlpha(m[x]);
      if (a == 0) continue;
      const float fx = float(x) / kCell;
      const int gx = int(fx);
      const float tx = fx - float(gx);
      auto g = [&](int i, int j) { return grid[size_t((gy + j) * gw + gx + i)]; };
      // A bilinear blend of the four surrounding grid values gives a smooth drift across each
      // 28-pixel cell.
      const float slow =
          (g(0, 0) * (1 - tx) + g(1, 0) * tx) * (1 - ty) + (g(0, 1) * (1 - tx) + g(1, 1) * tx) * ty;
      // Dividing x or y by 3 holds one hash over three pixels, which gives short horizontal and
      // vertical streaks. Each half lies in [-0.25, 0.25).
      const float fibre = float(HashUnit(uint64_t(x / 3), uint64_t(y), kSeed + 1) - 0.5) * 0.5f +
                          float(HashUnit(uint64_t(x), uint64_t(y / 3), kSeed + 2) - 0.5) * 0.5f;
      const float grain = float(HashUnit(uint64_t(x), uint64_t(y), kSeed + 3) - 0.5);
      // On the board, f stays within about 0.925 to 1.075 and add within about ±3.5. A channel
      // value of 100 therefore ends between about 89 and 111.
      const float f = 1.0f + (0.10f * slow + 0.05f * fibre) * float(a) / 255.0f;
      const float add = 7.0f * grain * float(a) / 255.0f;
      const QRgb c = row[x];
      auto ch = [&](int v) { return std::clamp(int(std::lround(float(v) * f + add)), 0, 255); };
      row[x] = qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
    }
  }
}

void CastShadows(QImage& hi, const TScene& scene) {
  QImage layer(hi.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    for (const TItem& item : scene.Items) {
      // The shadow is the silhouette shifted right and down in proportion to the part's height.
      // The silhouette is then filled opaque, so the ground under the part darkens too; the part
      // is drawn over it later.
      p.fillPath(item.Silhouette.translated(0.35 * item.Height, 0.5 * item.Height), QColor(0, 0, 0, 200));
      p.fillPath(item.Silhouette, QColor(0, 0, 0, 255));
    }
  }
  const int w = hi.width(), h = hi.height();
  std::vector<float> alpha(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    for (int x = 0; x < w; ++x) alpha[size_t(y) * size_t(w) + size_t(x)] = float(qAlpha(row[x])) / 255.0f;
  }
  // The radius is 6 high-resolution pixels, which is 1.5 picture pixels.
  Blur(alpha, w, h, 3 * kScale / 2);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(hi.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Full coverage keeps 38% of the colour. An unblurred shadow at alpha 200/255 keeps about
      // 51%.
      const float f = 1.0f - 0.62f * alpha[size_t(y) * size_t(w) + size_t(x)];
      const QRgb c = row[x];
      row[x] = qRgb(int(float(qRed(c)) * f), int(float(qGreen(c)) * f), int(float(qBlue(c)) * f));
    }
  }
}

// A lens is never quite sharp: a third of each pixel comes from a 3 x 3
// binomial blur around it.
QImage Soften(const QImage& in) {
  QImage out = in;
  const int w = in.width(), h = in.height();
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) {
      int sum[3] = {0, 0, 0};
      for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
          // Reads from `in`, so softened pixels never feed their neighbours.
          const QRgb c = in.pixel(std::clamp(x + i, 0, w - 1), std::clamp(y + j, 0, h - 1));
          const int weight = (i == 0 ? 2 : 1) * (j == 0 ? 2 : 1);
          sum[0] += qRed(c) * weight;
          sum[1] += qGreen(c) * weight;
          sum[2] += qBlue(c) * weight;
        }
      const QRgb c = in.pixel(x, y);
      // The result is two thirds of the pixel's own value plus a third of the weighted mean (sum /
      // 16), rounded. Example: own 90 with all neighbours 120 gives sum 1800, and (2880 + 1800 +
      // 24) / 48 = 98.
      auto mix = [](int own, int blurred) { return (own * 2 * 16 + blurred + 24) / 48; };
      row[x] = qRgb(mix(qRed(c), sum[0]), mix(qGreen(c), sum[1]), mix(qBlue(c), sum[2]));
    }
  }
  return out;
}

// Averages each kScale x kScale block, then lights the picture as a lamp
// above the upper left would, with a little sensor noise.
QImage Develop(const QImage& hi) {
  const int w = boardlayout::kPictureWidth, h = boardlayout::kPictureHeight;
  QImage out(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) {
      float r = 0, g = 0, b = 0;
      for (int j = 0; j < kScale; ++j) {
        const auto* src = reinterpret_cast<const QRgb*>(hi.constScanLine(y * kScale + j)) + x * kScale;
        for (int i = 0; i < kScale; ++i) {
          r += float(qRed(src[i]));
          g += float(qGreen(src[i]));
          b += float(qBlue(src[i]));
        }
      }
      const float n = 1.0f / (kScale * kScale);
      const float u = float(x) / w, v = float(y) / h;
      const float du = u - 0.42f, dv = v - 0.45f;
      // Light is darkest far from (0.42, 0.45); at the lower right corner the factor is about
      // 0.81.
      const float vignette = 1.0f - 0.30f * (du * du + dv * dv);
      // Falls from 1.10 at the upper left to 0.90 at the lower right.
      const float lamp = 1.10f - 0.20f * (0.65f * u + 0.35f * v);
      // Adds up to 20 levels near (0.30, 0.25), falling by a factor of e at a distance of about
      // 0.245.
      const float glare = 20.0f * std::exp(-((u - 0.30f) * (u - 0.30f) + (v - 0.25f) * (v - 0.25f)) / 0.06f);
      const float light = vignette * lamp;
      const float grain = float(HashUnit(uint64_t(x), uint64_t(y), kSeed + 9) - 0.5) * 5.0f;
      const float tint = float(HashUnit(uint64_t(x), uint64_t(y), kSeed + 10) - 0.5) * 2.5f;
      auto ch = [](float c) { return std::clamp(int(std::lround(c)), 0, 255); };
      // Red is lifted slightly and blue lowered. `tint` moves red and blue in opposite directions,
      // giving faint colour noise.
      row[x] = qRgb(ch(r * n * light * 1.02f + glare + grain + tint), ch(g * n * light + glare + grain),
                    ch(b * n * light * 0.95f + glare * 0.9f + grain - tint));
    }
  }
  return Soften(out);
}

}  // namespace

QImage RenderBoard() {
  TArtwork art = Populate();
  QImage hi(boardlayout::kPictureWidth * kScale, boardlayout::kPictureHeight * kScale, QImage::Format_RGB32);
  {
    QPainter p(&hi);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    PaintSubstrate(p, art);
  }
  // Texture is applied before shadows and parts, so only the bare board is textured and the parts
  // painted later cover it.
  TextureBoard(hi);
  // Shadows darken the board before the parts are drawn, so the parts themselves stay undimmed.
  CastShadows(hi, art.Parts);
  {
    QPainter p(&hi);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    for (const TItem& item : art.Parts.Items) {
      // save and restore stop pen, brush and transform changes in one part's Draw from reaching
      // the next part.
      p.save();
      item.Draw(p);
      p.restore();
    }
  }
  return Develop(hi);
}

}  // namespace boardgen
