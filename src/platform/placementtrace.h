#pragma once
// With PX407_TRACE_PLACEMENT set to 1, the program writes a line on standard
// error each time one of its windows is shown, with the place the program
// gave it (its outer top left, in screen coordinates) and its client area:
//   placed "Instructions for Settings utility" at 311,263 client 311,263 390x177
// and a "moved" line of the same form whenever the window system reports the
// window somewhere else. It lets a test on a real desktop compare the window
// system's windows with the program's intentions.
class QObject;

// Installs the trace on `app` when the environment asks for it.
void InstallPlacementTraceIfAsked(QObject* app);
