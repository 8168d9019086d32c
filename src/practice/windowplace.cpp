/*
 * Tries the corners of the free area in a fixed order and returns the first one where a
 * frame-sized rectangle misses the board.
 */
#include "windowplace.h"

QPoint PracticeWindowPlace(const QRect& available, const QRect& board, const QSize& frame) {
  const int right = available.x() + available.width() - frame.width();
  const int bottom = available.y() + available.height() - frame.height();
  const QPoint corners[] = {
      {right, bottom}, {right, available.y()}, {available.x(), bottom}, available.topLeft()};
  for (const QPoint& corner : corners)
    if (!QRect(corner, frame).intersects(board)) return corner;
  return corners[0];
}
