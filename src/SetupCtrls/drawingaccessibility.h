#pragma once
// What screen readers hear of the drawings: a two-pin jumper is a check box,
// installed or not; a three-pin jumper a button that tells the pair of pins
// its shunt bridges; the address switch a picture that tells its address and
// the position of every lever. A drawing without a name of its own
// (accessibleName) is named by the label beside it on its parent.
#include <QString>

#include "SetupCtrls/setupctrls.h"

class QWidget;
class TBaseAddress;

// Makes the interfaces known to the accessibility framework; the drawings'
// constructors call it, and calls after the first do nothing.
void InstallDrawingAccessibility();

// Tells assistive technology that a drawing's state changed. The drawings
// call it whenever their shown state changes, from a click or from code.
void DrawingStateChanged(QWidget* drawing);

// The text of the label beside a two-pin jumper: to its right on the same
// rows, else above it on the same columns; empty when there is none.
QString LabelBesideJumper(const QWidget* jumper);
// The text of the label beside the pin at the end of the pair a three-pin
// jumper's shunt bridges in `state` (for jsOpen, beside the middle pin).
QString LabelBesidePair(const QWidget* jumper, TOrientationType orientation, TJumperState state);

// The address line of lever i of a switch (0 is the leftmost): "A5".
QString LeverName(const TBaseAddress* s, int i);
// "on" or "off", as lever i stands.
QString LeverStateText(const TBaseAddress* s, int i);
// The switch's address and its levers from the lowest address line up:
// "200: A3 on, A4 on, ...".
QString SwitchLeversText(const TBaseAddress* s);

// The spoken texts of the states.
extern const QString kInstalledText;
extern const QString kNotInstalledText;
extern const QString kOpenText;
extern const QString kOnText;
extern const QString kOffText;
