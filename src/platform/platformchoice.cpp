/*
 * Decides, from a snapshot of the display environment variables, whether to force Qt's platform,
 * and applies that choice. ApplyDisplayEnvironment runs the chain: Current reads the variables,
 * ChoosePlatform turns them into a platform and a notice, and only a non-empty platform is written
 * back, so the call must come before Qt reads QT_QPA_PLATFORM.
 */
#include "platformchoice.h"

#include <QtGlobal>

namespace {

const QByteArray kXcb = QByteArrayLiteral("xcb");

const QString kCompositorPlacesNotice = QStringLiteral(
    "no XWayland display (DISPLAY is not set): running as a Wayland client, so the compositor, not "
    "this program, places the popups and the instructions window");

bool IsWaylandSession(const TDisplayEnvironment& env) {
  // The session type is trimmed and lowercased, so " Wayland" also counts as a Wayland session.
  return !env.WaylandDisplay.isEmpty() || env.SessionType.trimmed().toLower() == "wayland";
}

}  // namespace

TDisplayEnvironment TDisplayEnvironment::Current() {
  TDisplayEnvironment env;
  env.WaylandDisplay = qgetenv("WAYLAND_DISPLAY");
  env.SessionType = qgetenv("XDG_SESSION_TYPE");
  env.QpaPlatform = qgetenv("QT_QPA_PLATFORM");
  env.X11Display = qgetenv("DISPLAY");
  return env;
}

TPlatformChoice ChoosePlatform(const TDisplayEnvironment& env) {
  if (!env.QpaPlatform.isEmpty() || !IsWaylandSession(env)) return {};
  if (!env.X11Display.isEmpty()) return {kXcb, {}};
  return {{}, kCompositorPlacesNotice};
}

QString ApplyDisplayEnvironment() {
  // Designed at 96 pixels per inch: the windows are not scaled for the
  // screen's pixel density.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  const TPlatformChoice choice = ChoosePlatform(TDisplayEnvironment::Current());
  if (!choice.Platform.isEmpty()) qputenv("QT_QPA_PLATFORM", choice.Platform);
  return choice.Notice;
}
