#pragma once
// Which of Qt's window-system platforms the program runs on. The program
// places its popups and its instructions window itself; a Wayland client
// cannot, so on a Wayland desktop that offers XWayland the program runs as
// an X client there. A platform the user chose (QT_QPA_PLATFORM) always
// stands.
#include <QByteArray>
#include <QString>

// The environment variables the choice depends on, as found.
struct TDisplayEnvironment {
  QByteArray WaylandDisplay;  // WAYLAND_DISPLAY
  QByteArray SessionType;     // XDG_SESSION_TYPE
  QByteArray QpaPlatform;     // QT_QPA_PLATFORM
  QByteArray X11Display;      // DISPLAY

  // The process's own environment.
  static TDisplayEnvironment Current();
};

struct TPlatformChoice {
  // The platform to set as QT_QPA_PLATFORM; empty leaves Qt's own choice.
  QByteArray Platform;
  // One line for standard error; empty when there is nothing to say.
  QString Notice;
};

TPlatformChoice ChoosePlatform(const TDisplayEnvironment& env);

// Prepares the environment before the application object exists: the
// platform as ChoosePlatform decides, and drawing at 96 dpi in logical
// pixels (a scale factor the desktop sets for Qt still enlarges the whole
// program). Returns the notice to show, if any.
QString ApplyDisplayEnvironment();
