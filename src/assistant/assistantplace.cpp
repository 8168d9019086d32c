/*
 * Computes the assistant window's top-left point from the screen's free area, the popup's outer
 * frame and the assistant's size. It tries the popup's right side, then its left side, then the
 * side with more room pushed onto the screen.
 */
#include "assistantplace.h"

#include <algorithm>

namespace {

// A high below low means the frame is larger than the area, so its left or top edge stays on
// screen.
int Clamp(int value, int low, int high) {
  return high < low ? low : std::clamp(value, low, high);
}

}  // namespace

QPoint AssistantPlace(const QRect& available, const QRect& beside, const QSize& frame) {
  const int rightX = beside.right() + 1 + kAssistantGap;
  const int leftX = beside.left() - kAssistantGap - frame.width();
  const int roomRight = available.right() + 1 - rightX;
  const int roomLeft = leftX - available.left() + frame.width();
  int x;
  if (roomRight >= frame.width())
    x = rightX;
  else if (leftX >= available.left())
    x = leftX;
  else
    x = roomRight >= roomLeft ? available.right() + 1 - frame.width() : available.left();
  x = Clamp(x, available.left(), available.right() + 1 - frame.width());
  const int y = Clamp(beside.top(), available.top(), available.bottom() + 1 - frame.height());
  return {x, y};
}
