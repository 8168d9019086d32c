/*
 * Routes exceptions from event handling and from the idle hook into a message box with a stop
 * icon. It raises OnIdle each time the main thread's event dispatcher is about to wait for events.
 * The constructor installs font substitutes and window accessibility and connects the idle signal.
 * ShowStandardErrorReport also works without a TApplication, and then shows the box with no parent
 * window.
 */
#include "application.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <stdexcept>

#include "fonts.h"
#include "messagebox.h"
#include "windowaccessibility.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  InstallFontSubstitutes();
  InstallWindowAccessibility();
  // aboutToBlock fires whenever the loop has run out of pending events and is about to wait.
  QObject::connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock,
                   this, &TApplication::RaiseIdle);
}

TApplication* TApplication::Instance() {
  // This is null when the running application object is not a TApplication.
  return qobject_cast<TApplication*>(QCoreApplication::instance());
}

namespace {

QString ReportText(const std::exception& error) {
  QString text = QString::fromUtf8(error.what());
  // "no such channel" is shown as "no such channel.", and an empty text stays empty.
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
  return text;
}

}  // namespace

void TApplication::ShowException(const std::exception& error) {
  MessageBox(activeWindow(), ReportText(error), applicationName(), mb::MB_OK | mb::MB_ICONSTOP);
}

void ShowStandardErrorReport(const std::exception& error) {
  if (TApplication* app = TApplication::Instance()) {
    app->ShowException(error);
    return;
  }
  MessageBox(nullptr, ReportText(error), QCoreApplication::applicationName(), mb::MB_OK | mb::MB_ICONSTOP);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    // An exception leaving any event handler is shown, and the event then counts as not handled.
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    // A thrown value that is not a std::exception still gets a report, with a generic text.
    ShowException(std::runtime_error("Unknown error"));
  }
  return false;
}

void TApplication::RaiseIdle() {
  if (!OnIdle) return;
  try {
    // A copy, so that a handler may clear or replace the event while it runs.
    const TNotifyEvent handler = OnIdle;
    handler(this);
  } catch (const std::exception& error) {
    ShowException(error);
  }
}
