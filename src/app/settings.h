#pragma once
// The program entry: the window-system platform (on a Wayland desktop the
// program runs on XWayland when it can, so that it places its own windows),
// the application object, the main window shown maximised, and the message
// loop. Port access is settled by the caller before this runs.
#include <functional>

class TMainForm;

// `beside`, when given, runs once the main window is shown, before the
// message loop: a caller's own windows open there, beside the main window.
int RunSettings(int argc, char** argv, const std::function<void(TMainForm&)>& beside = {});
