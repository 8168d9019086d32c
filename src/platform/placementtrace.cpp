#include "placementtrace.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <cstdio>

namespace {

class TPlacementTrace : public QObject {
 public:
  using QObject::QObject;

 protected:
  // A window is shown once the program has put it where it wants it, and
  // before the window system has had a say.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if ((t != QEvent::Show && t != QEvent::Move) || !watched->isWidgetType()) return false;
    const auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isVisible()) return false;
    const QByteArray title = window->windowTitle().toUtf8();
    const QRect client = window->geometry();
    std::fprintf(stderr, "%s \"%s\" at %d,%d client %d,%d %dx%d\n", t == QEvent::Show ? "placed" : "moved",
                 title.constData(), window->x(), window->y(), client.x(), client.y(), client.width(),
                 client.height());
    std::fflush(stderr);
    return false;
  }
};

}  // namespace

void InstallPlacementTraceIfAsked(QObject* app) {
  if (!app || qgetenv("PX407_TRACE_PLACEMENT") != "1") return;
  app->installEventFilter(new TPlacementTrace(app));
}
