/*
 * A widget that draws a row of address switches for a hex base address. Each setter stores its
 * value and repaints only when the value really changes. The address is kept both as a masked
 * number and as its text. At paint time, Look gathers every setting into one TSwitchLook and
 * passes it to DrawSwitch through the drawing helper, which also owns the orientation.
 */
#include "baseaddress.h"

#include <QPainter>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/drawingaccessibility.h"

TBaseAddress::TBaseAddress(QWidget* owner) : QWidget(owner), baseAddressStr_(AddressText(0)) {
  resize(kDefaultWidth, kDefaultHeight);
  InstallDrawingAccessibility();
}

TBaseAddress::~TBaseAddress() = default;

void TBaseAddress::setSwitchColor(TColor v) {
  if (switchColor_ == v) return;
  switchColor_ = v;
  update();
}

void TBaseAddress::setOnIsOne(bool v) {
  if (onIsOne_ == v) return;
  onIsOne_ = v;
  update();
}

void TBaseAddress::setLeftToRight(bool v) {
  if (leftToRight_ == v) return;
  leftToRight_ = v;
  update();
}

void TBaseAddress::setOrientation(TOrientationType v) {
  if (drawing_.setOrientation(v)) update();
}

void TBaseAddress::setNumSwitches(std::uint8_t v) {
  // A count that IsSwitchCount rejects is ignored, like a repeat of the current count.
  if (numSwitches_ == v || !IsSwitchCount(v)) return;
  numSwitches_ = v;
  update();
}

void TBaseAddress::setBaseAddressStr(const QString& v) {
  const std::optional<std::int32_t> parsed = ParseHexAddress(v);
  if (!parsed) return;
  // The number is masked to the current switch count before it is compared. Two strings that
  // differ only above those bits count as equal. The stored text is rebuilt from the masked
  // number, so it can differ from v. Text that does not parse leaves everything unchanged.
  const std::int32_t value = *parsed & SwitchMask(numSwitches_);
  if (value == addressValue_) return;
  addressValue_ = value;
  baseAddressStr_ = AddressText(value);
  update();
  // Of these setters, only an address change also reports DrawingStateChanged.
  DrawingStateChanged(this);
}

TSwitchLook TBaseAddress::Look() const {
  TSwitchLook look;
  look.SwitchColor = switchColor_;
  look.OnIsOne = onIsOne_;
  look.LeftToRight = leftToRight_;
  look.NumSwitches = numSwitches_;
  look.Address = addressValue_;
  // The font follows the widget's vertical logical DPI, then MeasureLabelFont fills in the look's
  // label measurements.
  look.Font = SwitchLabelFont(logicalDpiY());
  MeasureLabelFont(look);
  return look;
}

void TBaseAddress::paintEvent(QPaintEvent*) {
  QPainter surface(this);
  const TSwitchLook look = Look();
  drawing_.Paint(*this, surface, [&look](TCanvas& c, int W, int H) { DrawSwitch(c, W, H, look); });
}
