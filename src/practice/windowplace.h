#pragma once
// Where the practice card's window goes on the screen: in a corner of the
// screen's free area that leaves the board picture uncovered, the bottom
// right first (the calibration popups open at the board's left), else
// the top right, bottom left, top left; when every corner covers part of the
// board, the bottom right.
#include <QPoint>
#include <QRect>
#include <QSize>

QPoint PracticeWindowPlace(const QRect& available, const QRect& board, const QSize& frame);
