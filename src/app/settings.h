#pragma once
// The program entry: the window-system platform (on a Wayland desktop the
// program runs on XWayland when it can, so that it places its own windows),
// the application object, the main window shown maximised, and the message
// loop. Port access is settled by the caller before this runs.
int RunSettings(int argc, char** argv);
