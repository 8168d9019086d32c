// The assistant's window: one repaint of the strip chart holding a full
// minute of eight channels, the chart's own work per sweep and its
// allocations once its buffers are full (counted by this binary's own
// operator new and malloc), and one sweep through the whole window, rows
// and texts included: with the pot still, when the reading flickers at one
// point and nothing shown changes, and with the pot turning, when every
// row's texts change on every sweep.
#include <QApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

#include "allocationcount.h"
#include "assistant/assistantwindow.h"
#include "assistant/stripchart.h"

// --- the benchmark ----------------------------------------------------------
namespace {

constexpr qint64 kSweepMs = 100;
constexpr double kRepaintGoalMs = 2.0;
constexpr int kRepaints = 300;
constexpr int kSweeps = 20000;
constexpr int kTurningSweeps = 2000;
// By this sweep the drift of Codes() has died away: the reading flickers.
constexpr int kSettled = 1000;

// A pot being turned: every channel drifts towards the point and flickers.
TAssistantWindow::TCodes Codes(int i) {
  TAssistantWindow::TCodes codes;
  for (int ch = 0; ch < int(codes.size()); ++ch)
    codes[std::size_t(ch)] = 2 + int(30 * std::exp(-i / 200.0)) + (i + ch) % 2 + ch;
  return codes;
}

// A pot turned steadily: every channel moves one code per sweep.
TAssistantWindow::TCodes Turning(int i) {
  TAssistantWindow::TCodes codes;
  for (int ch = 0; ch < int(codes.size()); ++ch) codes[std::size_t(ch)] = 100 + 8 * ch + i % 3000;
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
  const TMeasured paint = Measure([&] {
    for (int i = 0; i < kRepaints; ++i) chart.render(&image);
  });
  const TMeasured chartSweeps = Measure([&] {
    for (int i = 0; i < kSweeps; ++i) chart.AddSweep(Codes(i), 0.5, (kChartCapacity + i) * kSweepMs);
  });

  TAssistantWindow window;
  window.FollowPanel(apOffset, card::irPlusMinus5V);
  window.show();
  for (int i = 0; i < kSettled; ++i) window.AddSweep(Codes(i), card::irPlusMinus5V, i * kSweepMs);
  const TMeasured windowSweeps = Measure([&] {
    for (int i = kSettled; i < kSettled + kSweeps; ++i) window.AddSweep(Codes(i), card::irPlusMinus5V, i * kSweepMs);
  });
  const qint64 turnFrom = kSettled + kSweeps;
  const TMeasured turningSweeps = Measure([&] {
    for (int i = 0; i < kTurningSweeps; ++i)
      window.AddSweep(Turning(i), card::irPlusMinus5V, (turnFrom + i) * kSweepMs);
  });

  const double perRepaintMs = paint.microseconds / 1000.0 / kRepaints;
  std::printf("assistant_chart_repaint: %.3f ms\n", perRepaintMs);
  std::printf("assistant_chart_repaint_vs_goal: %.3f ratio\n", perRepaintMs / kRepaintGoalMs);
  std::printf("assistant_chart_sweep: %.3f us\n", chartSweeps.microseconds / kSweeps);
  std::printf("assistant_chart_allocations_per_sweep: %.3f allocations\n", double(chartSweeps.allocations) / kSweeps);
  std::printf("assistant_window_sweep: %.2f us\n", windowSweeps.microseconds / kSweeps);
  std::printf("assistant_window_allocations_per_sweep: %.3f allocations\n",
              double(windowSweeps.allocations) / kSweeps);
  std::printf("assistant_window_turning_sweep: %.2f us\n", turningSweeps.microseconds / kTurningSweeps);
  std::printf("assistant_window_turning_allocations_per_sweep: %.1f allocations\n",
              double(turningSweeps.allocations) / kTurningSweeps);
  return 0;
}
