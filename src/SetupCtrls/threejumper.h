#pragma once
// A three-pin jumper block whose shunt joins the middle pin to the left pin,
// to the right pin, or is absent. A left click moves the shunt on:
// open, left, right, and open again unless AllowOpen is false.
#include <QWidget>

#include "SetupCtrls/jumperface.h"
#include "platform/events.h"

class TThreeJumper : public QWidget {
  Q_OBJECT
  Q_PROPERTY(TJumperState JumperState READ JumperState WRITE setJumperState)
  Q_PROPERTY(TColor BaseColor READ BaseColor WRITE setBaseColor)
  Q_PROPERTY(TColor PinColor READ PinColor WRITE setPinColor)
  Q_PROPERTY(TColor JumperColor READ JumperColor WRITE setJumperColor)
  Q_PROPERTY(TOrientationType Orientation READ Orientation WRITE setOrientation)
  Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
  Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE setAllowOpen)

 public:
  static constexpr int kDefaultWidth = 43;
  static constexpr int kDefaultHeight = 18;

  explicit TThreeJumper(QWidget* owner = nullptr);
  ~TThreeJumper() override;

  TJumperState JumperState() const { return state_; }
  // jsOpen is ignored while AllowOpen is false.
  void setJumperState(TJumperState v);
  // The look, kept by the shared jumper face.
  TColor BaseColor() const { return face_.BaseColor(); }
  void setBaseColor(TColor v) { face_.setBaseColor(v); }
  TColor PinColor() const { return face_.PinColor(); }
  void setPinColor(TColor v) { face_.setPinColor(v); }
  TColor JumperColor() const { return face_.JumperColor(); }
  void setJumperColor(TColor v) { face_.setJumperColor(v); }
  TOrientationType Orientation() const { return face_.Orientation(); }
  void setOrientation(TOrientationType v) { face_.setOrientation(v); }
  TBorderStyle BorderStyle() const { return face_.BorderStyle(); }
  void setBorderStyle(TBorderStyle v) { face_.setBorderStyle(v); }
  bool AllowOpen() const { return allowOpen_; }
  // Forbidding the open state closes an open jumper on the left pin first.
  void setAllowOpen(bool v);

  const QImage& ControlImage() const { return face_.Drawing().ControlImage(); }
  const QImage& DrawingImage() const { return face_.Drawing().DrawingImage(); }
  bool SizeSwapPending() const { return face_.Drawing().SizeSwapPending(); }
  bool PaintedOnce() const { return face_.Drawing().PaintedOnce(); }

  // What a left click does: the next state, then OnClick.
  void Click();
  // The state a click leads to.
  static TJumperState NextState(TJumperState state, bool allowOpen);

  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TJumperState state_ = jsOpen;
  TJumperFace face_{*this};
  bool allowOpen_ = true;
};
