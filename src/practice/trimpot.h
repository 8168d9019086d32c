#pragma once
// One of the card's 15-turn trimming potentiometers as it sits on the board:
// a blue body with a slotted brass screw that turns with the position. The
// mouse wheel turns it a fiftieth of a turn a notch (half a turn with
// Shift), dragging turns it a fiftieth for every two pixels, and the
// keyboard turns it by the arrows (a fiftieth), Page Up and Page Down (a
// whole turn) and Home and End (to the stops). It shows its position in
// turns and stops at both ends; the position lives in the card.
#include <QWidget>

class TPracticeCard;

class TTrimPot : public QWidget {
  Q_OBJECT
 public:
  TTrimPot(TPracticeCard& card, int pot, QWidget* parent = nullptr);

  int Pot() const { return pot_; }
  double Turns() const;
  // Turns the screw by steps of 1/50 of a turn, clockwise for positive counts.
  void Turn(int steps);
  // The angle of the screw's slot, in degrees clockwise from upright.
  static double SlotAngle(double turns);
  // "7.50 turns"
  static QString TurnsText(double turns);

  static constexpr int kPixelsPerDragStep = 2;
  static constexpr int kShiftWheelSteps = 25;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Describe();
  TPracticeCard& card_;
  int pot_;
  int wheelRemainder_ = 0;
  QPoint dragFrom_;
};
