#pragma once
// The practice card's own address switch: the project's TBaseAddress drawing
// with hands on it. A click on a switch moves its lever to the other side.
// With the keyboard focus, one lever is selected and marked: Left and Right
// select the next lever, Space moves the selected one, and the digit keys 3
// to 9 move the lever of that address line. The switch it wraps stays a
// display, as it is in the program's own panels.
#include <QWidget>
#include <cstdint>
#include <functional>

class TBaseAddress;

class TSwitchBank : public QWidget {
  Q_OBJECT
 public:
  explicit TSwitchBank(QWidget* parent = nullptr);

  TBaseAddress* Switch() const { return switch_; }
  std::int32_t Address() const;
  // Sets the levers; raises nothing.
  void setAddress(std::int32_t address);

  // The switch under a point of the drawing, or -1 between switches.
  int SwitchAt(QPoint point) const;
  // Moves the lever of switch i (0 is the leftmost) to its other side, then
  // raises OnAddressChange.
  void Flip(int i);

  // The selected switch (0 is the leftmost), which Space flips.
  int Selected() const { return selected_; }
  // Selects switch i, kept within the switches.
  void Select(int i);
  // Where switch i lies on this control.
  QRect SwitchRect(int i) const;

  // Raised after the user moved a lever.
  std::function<void(std::int32_t address)> OnAddressChange;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TBaseAddress* switch_;
  QWidget* mark_;
  int selected_ = 0;
};
