// The board as the user first meets it. Run without arguments it measures,
// in the same run:
//  - process start to the first complete paint of the whole board (the
//    photograph and its 13 circles rendered), against a process that shows
//    the same photograph in a bare QMainWindow; each figure the median of
//    several fresh processes, and their ratio;
//  - the pointer entering a circle to its popup painted, for the first
//    showing of each popup (which builds it) and for a later one.
// With "board" or "bare" it is one such process: it prints "painted" when
// its first complete paint is done and ends.
#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "SetupCtrls/boardhighlight.h"
#include "SetupCtrls/helpform.h"
#include "SetupCtrls/popupform.h"
#include "app/mainform.h"
#include "barephoto.h"
#include "platform/application.h"
#include "portio/simulatedcard.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// No step of a run waits longer than this for the window system.
constexpr int kPatienceMs = 10000;
// A pointer move reaches the program within this, or it was merged away.
constexpr int kMoveMs = 200;

// Runs the event loop until `done` holds after a paint, and the rest of that
// update has been delivered; false if that took longer than `ms`.
template <typename Done>
bool RunUntilPainted(Done done, int ms = kPatienceMs) {
  struct TWatch : QObject {
    QEventLoop loop;
    Done done;
    bool seen = false;
    explicit TWatch(Done d) : done(d) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint && !seen && done()) {
        seen = true;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
      }
      return false;
    }
  } watch(done);
  QTimer patience;
  patience.setSingleShot(true);
  QObject::connect(&patience, &QTimer::timeout, &watch.loop, &QEventLoop::quit);
  patience.start(ms);
  qApp->installEventFilter(&watch);
  if (!watch.seen) watch.loop.exec();
  qApp->removeEventFilter(&watch);
  return watch.seen;
}

// Runs the event loop until `done` holds; false if it still does not after
// `ms`.
template <typename Done>
bool RunUntil(Done done, int ms = kPatienceMs) {
  const Clock::time_point start = Clock::now();
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done() || MsSince(start) > ms) loop.quit();
  });
  poll.start(1);
  if (!done()) loop.exec();
  return done();
}

[[noreturn]] void GiveUp(const char* what) {
  std::fprintf(stderr, "bench_app_board: %s\n", what);
  std::fflush(stdout);
  _exit(1);
}

bool BoardPainted(const TMainForm& form) {
  const QList<TBoardHighlight*> circles = form.BoardImage1->findChildren<TBoardHighlight*>();
  return circles.size() == 13 &&
         std::all_of(circles.begin(), circles.end(), [](const TBoardHighlight* h) { return h->PaintedOnce(); });
}

int BoardProcess(int argc, char** argv) {
  InstallSimulatedCard();
  TApplication app(argc, argv);
  TMainForm form;
  form.showMaximized();
  if (!RunUntilPainted([&] { return BoardPainted(form); })) GiveUp("the board was not painted");
  std::puts("painted");
  std::fflush(stdout);
  _exit(0);
}

int BareProcess(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::unique_ptr<QMainWindow> window = MakeBarePhotoWindow();
  if (!window) return 1;
  window->showMaximized();
  if (!RunUntilPainted([] { return true; })) GiveUp("the bare photograph was not painted");
  std::puts("painted");
  std::fflush(stdout);
  _exit(0);
}

// Starts this program as `mode` and times it until it says it has painted.
double TimeProcess(const char* self, const char* mode) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* args[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, self, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (failed) {
    close(out[0]);
    return -1;
  }
  char line[64] = {};
  std::size_t got = 0;
  while (got < sizeof line - 1) {
    const ssize_t n = read(out[0], line + got, sizeof line - 1 - got);
    if (n <= 0 || std::memchr(line, '\n', got + std::size_t(n))) break;
    got += std::size_t(n);
  }
  const double ms = MsSince(start);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return std::strncmp(line, "painted", 7) == 0 ? ms : -1;
}

// Closes the circle's popup, moves the pointer to `away` and then onto the
// circle, and times that last move to the popup painted. A window system
// may merge pointer moves, and then the circle never learns that the
// pointer left and came back: such a try is dropped and made again.
double PointAt(TBoardHighlight* circle, QPoint away) {
  constexpr int kTries = 5;
  for (int i = 0; i < kTries; ++i) {
    if (circle->Popup()) circle->Popup()->close();
    if (!RunUntil([&] { return !circle->Popup() || !circle->Popup()->isVisible(); }, kPatienceMs))
      GiveUp("a popup did not close");
    QCursor::setPos(away);
    RunUntil([&] { return !circle->underMouse(); }, kMoveMs);
    const Clock::time_point start = Clock::now();
    QCursor::setPos(circle->mapToGlobal(circle->rect().center()));
    if (RunUntilPainted([&] { return circle->Popup() && circle->Popup()->isVisible(); }, kPatienceMs / kTries))
      return MsSince(start);
  }
  return -1;
}

// Pointer onto each group's first circle in turn: the popup's first showing
// (built then), then a later showing of the same popup.
void PopupFigures(int argc, char** argv) {
  InstallSimulatedCard();
  TApplication app(argc, argv);
  TMainForm form;
  form.showMaximized();
  if (!RunUntilPainted([&] { return BoardPainted(form); })) GiveUp("the board was not painted");
  // The user closes the instructions window, shown soon after the start,
  // first: under a window manager it may stand over the board's circles,
  // and the pointer would meet it instead of them.
  THelpForm* instructions = nullptr;
  if (!RunUntil([&] {
        instructions = form.findChild<THelpForm*>();
        return instructions && instructions->isVisible();
      }))
    GiveUp("the instructions window was not shown");
  instructions->close();
  if (!RunUntil([&] { return !instructions->isVisible(); })) GiveUp("the instructions window did not close");
  const QPoint away = form.mapToGlobal(QPoint(2, form.height() - 2));

  std::vector<double> first, again;
  QStringList seen;
  for (TBoardHighlight* circle : form.BoardImage1->findChildren<TBoardHighlight*>()) {
    if (seen.contains(circle->Title())) continue;
    seen << circle->Title();
    for (std::vector<double>* figures : {&first, &again}) {
      const double ms = PointAt(circle, away);
      if (ms < 0) GiveUp(qPrintable(QStringLiteral("the popup of \"%1\" was not shown").arg(circle->Title())));
      figures->push_back(ms);
    }
  }
  std::printf("popup_first_showing_median: %.2f ms\n", Median(first));
  std::printf("popup_first_showing_worst: %.2f ms\n", *std::max_element(first.begin(), first.end()));
  std::printf("popup_later_showing_median: %.2f ms\n", Median(again));
  std::printf("popup_first_showing_vs_60hz_frame: %.2f ratio\n",
              *std::max_element(first.begin(), first.end()) / (1000.0 / 60.0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "board") == 0) return BoardProcess(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) return BareProcess(argc, argv);

  constexpr int kRounds = 9;
  std::vector<double> board, bare;
  for (int i = 0; i < kRounds; ++i) {
    board.push_back(TimeProcess(argv[0], "board"));
    bare.push_back(TimeProcess(argv[0], "bare"));
  }
  if (std::count(board.begin(), board.end(), -1.0) || std::count(bare.begin(), bare.end(), -1.0)) {
    std::fprintf(stderr, "bench_app_board: a process did not report its paint\n");
    return 1;
  }
  const double b = Median(board), p = Median(bare);
  std::printf("process_start_to_board_painted: %.1f ms\n", b);
  std::printf("process_start_to_bare_photo_painted: %.1f ms\n", p);
  std::printf("board_vs_bare_photo_ratio: %.2f\n", b / p);
  PopupFigures(argc, argv);
  return 0;
}
