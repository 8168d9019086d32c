// The assistant's window: one repaint of the strip chart holding a full
// minute of eight channels, the chart's own work per sweep and its
// allocations once its buffers are full (counted by this binary's own
// operator new and malloc), and one sweep through the whole window, rows
// and texts included.
#include <QApplication>
#include <QImage>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "allocationcount.h"
#include "assistant/assistantwindow.h"
#include "assistant/stripchart.h"

// --- the benchmark ----------------------------------------------------------
namespace {

using Clock = std::chrono::steady_clock;
constexpr qint64 kSweepMs = 100;
constexpr int kRepaints = 300;
constexpr int kSweeps = 20000;

// A pot being turned: every channel drifts towards the point and flickers.
TAssistantWindow::TCodes Codes(int i) {
  TAssistantWindow::TCodes codes;
  for (int ch = 0; ch < int(codes.size()); ++ch)
    codes[std::size_t(ch)] = 2 + int(30 * std::exp(-i / 200.0)) + (i + ch) % 2 + ch;
  return codes;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  TStripChart chart;
  chart.resize(chart.sizeHint());
  for (int i = 0; i < kChartCapacity; ++i) chart.AddSweep(Codes(i), 0.5, i * kSweepMs);
  QImage image(chart.size(), QImage::Format_RGB32);
  chart.render(&image);  // the first paint loads the font
  const Clock::time_point paintStart = Clock::now();
  for (int i = 0; i < kRepaints; ++i) chart.render(&image);
  const std::chrono::duration<double, std::milli> paintSpent = Clock::now() - paintStart;

  gAllocations = 0;
  gCounting = true;
  const Clock::time_point chartStart = Clock::now();
  for (int i = 0; i < kSweeps; ++i) chart.AddSweep(Codes(i), 0.5, (kChartCapacity + i) * kSweepMs);
  const std::chrono::duration<double, std::micro> chartSpent = Clock::now() - chartStart;
  gCounting = false;
  const long chartAllocations = gAllocations;

  TAssistantWindow window;
  window.FollowPanel(apOffset, card::irPlusMinus5V);
  window.show();
  for (int i = 0; i < kChartCapacity; ++i) window.AddSweep(Codes(i), card::irPlusMinus5V, i * kSweepMs);
  gAllocations = 0;
  gCounting = true;
  const Clock::time_point windowStart = Clock::now();
  for (int i = 0; i < kSweeps; ++i)
    window.AddSweep(Codes(i), card::irPlusMinus5V, (kChartCapacity + i) * kSweepMs);
  const std::chrono::duration<double, std::micro> windowSpent = Clock::now() - windowStart;
  gCounting = false;
  const long windowAllocations = gAllocations;

  const double perRepaint = paintSpent.count() / kRepaints;
  std::printf("assistant_chart_repaint: %.3f ms\n", perRepaint);
  std::printf("assistant_chart_repaint_vs_goal: %.3f ratio\n", perRepaint / 2.0);
  std::printf("assistant_chart_sweep: %.3f us\n", chartSpent.count() / kSweeps);
  std::printf("assistant_chart_allocations_per_sweep: %.3f allocations\n", double(chartAllocations) / kSweeps);
  std::printf("assistant_window_sweep: %.2f us\n", windowSpent.count() / kSweeps);
  std::printf("assistant_window_allocations_per_sweep: %.1f allocations\n", double(windowAllocations) / kSweeps);
  return 0;
}
