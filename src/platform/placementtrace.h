#pragma once
// With PX407_TRACE_PLACEMENT set to 1, the program writes one line on
// standard error each time one of its windows is shown: where it placed the
// window (its outer top left, in screen coordinates) and its client size.
//   placed "Instructions for Settings utility" at 317,263 client 390x177
// It lets a test on a real desktop compare the window system's windows with
// the program's intentions.
class QObject;

// Installs the trace on `app` when the environment asks for it.
void InstallPlacementTraceIfAsked(QObject* app);
