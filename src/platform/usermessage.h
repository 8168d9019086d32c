#pragma once
// Program-defined window messages, delivered synchronously to a control as
// custom events whose type is the message number.
#include <QEvent>
#include <QtGlobal>

// The first number a program may give a message of its own; each control
// that answers one defines its number beside itself.
constexpr int WM_USER = 0x0400;

class TMessageEvent : public QEvent {
 public:
  TMessageEvent(int message, qintptr wParam, qintptr lParam)
      : QEvent(QEvent::Type(message)), WParam(wParam), LParam(lParam) {}
  int Message() const { return int(type()); }
  qintptr WParam;
  qintptr LParam;
  qintptr Result = 0;
};

// Delivers the message at once and returns the receiver's result.
qintptr SendMessage(QObject* receiver, int message, qintptr wParam = 0, qintptr lParam = 0);
