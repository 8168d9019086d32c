#pragma once
// What the two-pin and the three-pin jumper share: the colours and border of
// their drawing, its orientation, the repaint that follows every change of
// them, the paint through the oriented drawing and the left click. Each
// jumper keeps one and hands its published properties on to it.
#include <QImage>
#include <functional>

#include "SetupCtrls/jumperpicture.h"
#include "SetupCtrls/orienteddrawing.h"
#include "platform/tcolor.h"

class QMouseEvent;
class QWidget;

class TJumperFace {
 public:
  // Draws the jumper's picture of W x H pixels with `look`.
  using TCompose = std::function<void(TCanvas& canvas, int W, int H, const TJumperLook& look)>;

  // The face of `control`, which it repaints after every change.
  explicit TJumperFace(QWidget& control) : control_(control) {}

  TColor BaseColor() const { return look_.BaseColor; }
  void setBaseColor(TColor v);
  TColor PinColor() const { return look_.PinColor; }
  void setPinColor(TColor v);
  TColor JumperColor() const { return look_.JumperColor; }
  void setJumperColor(TColor v);
  TOrientationType Orientation() const { return drawing_.Orientation(); }
  void setOrientation(TOrientationType v);
  TBorderStyle BorderStyle() const { return look_.BorderStyle; }
  void setBorderStyle(TBorderStyle v);

  const TOrientedDrawing& Drawing() const { return drawing_; }

  // The control's whole paint: the picture composed on the background the
  // jumper's place gives it (see JumperBackground), turned and copied.
  void Paint(const TCompose& compose);
  // Whether a mouse release is a left click inside the control.
  bool IsClick(const QMouseEvent& release) const;

 private:
  void setColour(TColor& field, TColor v);

  QWidget& control_;
  TJumperLook look_;
  TOrientedDrawing drawing_;
};
