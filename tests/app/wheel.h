#pragma once
// A notch of the mouse wheel as the window system delivers it: to the
// widget under the pointer (to a list left open, whatever is under the
// pointer), then to its parents in turn until one takes it. Qt passes a
// wheel event on to the parents only when it comes from the window system,
// so a test has to pass it on itself.
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

inline void SendWheelNotch(QWidget* window, QPoint global, bool up) {
  if (QWidget* popup = QApplication::activePopupWidget()) window = popup;
  QWidget* w = window->childAt(window->mapFromGlobal(global));
  for (w = w ? w : window; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    QWheelEvent wheel(QPointF(w->mapFromGlobal(global)), QPointF(global), QPoint(),
                      QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    if (wheel.isAccepted()) return;
  }
}
