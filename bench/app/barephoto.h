#pragma once
// What the program's windows are measured against: a bare QMainWindow that
// shows the board photograph, decoded as the program decodes it, centred.
#include <QMainWindow>
#include <memory>

// Null when the photograph cannot be read.
std::unique_ptr<QMainWindow> MakeBarePhotoWindow();
