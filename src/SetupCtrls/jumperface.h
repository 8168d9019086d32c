#pragma once
// What the two-pin and the three-pin jumper share: the colours and border of
// their drawing, its orientation, the repaint that follows every change of
// them, the images of the oriented drawing, the paint and the left click.
// A jumper that its owner lets take the keyboard focus (on the board none
// does) shows a focus mark and takes Space or Return as a click.
// Each jumper is a QWidget first and a jumper face second; its published
// properties read and write the face's. The face is no component: it has no
// class name of its own, so a jumper is recognised by its own name alone.
#include <QImage>
#include <functional>

#include "SetupCtrls/jumperpicture.h"
#include "SetupCtrls/orienteddrawing.h"
#include "platform/tcolor.h"

class QKeyEvent;
class QMouseEvent;
class QWidget;

class TJumperFace {
 public:
  // Draws the jumper's picture of W x H pixels with `look`.
  using TCompose = std::function<void(TCanvas& canvas, int W, int H, const TJumperLook& look)>;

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

  const QImage& ControlImage() const { return drawing_.ControlImage(); }
  const QImage& DrawingImage() const { return drawing_.DrawingImage(); }
  bool SizeSwapPending() const { return drawing_.SizeSwapPending(); }
  bool PaintedOnce() const { return drawing_.PaintedOnce(); }

 protected:
  // The face of `control` (the jumper itself), which it repaints after every
  // change.
  explicit TJumperFace(QWidget& control) : control_(control) {}
  ~TJumperFace() = default;
  TJumperFace(const TJumperFace&) = delete;
  TJumperFace& operator=(const TJumperFace&) = delete;

  // The control's whole paint: the picture composed on the background the
  // jumper's place gives it (see JumperBackground), turned and copied, and
  // the focus mark over it while the control has the keyboard focus.
  void PaintFace(const TCompose& compose);
  // Whether a mouse release is a left click inside the control.
  bool IsClick(const QMouseEvent& release) const;
  // Whether a key press stands for a click: Space, Return or Enter.
  static bool IsClickKey(const QKeyEvent& press);

 private:
  void setColour(TColor& field, TColor v);

  QWidget& control_;
  TJumperLook look_;
  TOrientedDrawing drawing_;
};
