/*
 * Gives the jumper and address-switch drawings their accessible interfaces and the texts those
 * interfaces speak. Three QAccessibleWidget subclasses, installed per class by
 * InstallDrawingAccessibility, answer name, value and description by calling the free functions
 * here. Those functions find a drawing's label with NearestLabel, which scans the drawing's
 * sibling QLabels by their geometry. DrawingStateChanged is the other half: after a drawing's
 * state changes, it posts a state or value event and a description event, so assistive technology
 * reads these texts again.
 */
#include "drawingaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>
#include <limits>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/componentnames.h"
#include "SetupCtrls/jumperpicture.h"
#include "SetupCtrls/orienteddrawing.h"
#include "SetupCtrls/switchpicture.h"
#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "platform/accessiblefactory.h"
#include "platform/classname.h"

// These state texts stand outside the anonymous namespace because the header declares them extern
// for use by other files.
const QString kInstalledText = QStringLiteral("installed");
const QString kNotInstalledText = QStringLiteral("not installed");
const QString kOpenText = QStringLiteral("open");
const QString kOnText = QStringLiteral("on");
const QString kOffText = QStringLiteral("off");

namespace {

// How far from a drawing a label may stand and still name it.
constexpr int kReach = 48;
const QString kSwitchName = QStringLiteral("Address switch");
const QString kLeftPairText = QStringLiteral("first and middle pin");
const QString kRightPairText = QStringLiteral("middle and last pin");

// The label among the drawing's siblings whose span across `along` holds
// `at`, nearest to `from` in the other direction (only after it when
// `onlyAfter`); distances are gaps between edges.
QString NearestLabel(const QWidget* drawing, Qt::Orientation along, QPoint at, bool onlyAfter,
                     bool onlyBefore) {
  // A drawing without a parent has no siblings, so the result is empty, as it is when no label
  // qualifies.
  const QWidget* parent = drawing->parentWidget();
  if (!parent) return {};
  QString best;
  // bestGap starts at the largest int, so the first label within reach wins. The `>=` test below
  // keeps the earlier label in findChildren order when two gaps tie.
  int bestGap = std::numeric_limits<int>::max();
  const QRect own = drawing->geometry();
  for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect r = label->geometry();
    // isVisibleTo(parent) keeps a label that is not hidden relative to the parent, even while the
    // parent itself is hidden. Labels with empty text can never name a drawing.
    if (!label->isVisibleTo(parent) || label->text().isEmpty()) continue;
    int gap;
    // A gap counts the pixels between facing edges, and QRect::right() is left + width - 1.
    // Example: the drawing spans x 10..29 and a label starts at x 35, so gap = 35 - 29 - 1 = 5. A
    // label overlapping the drawing's columns, or its rows in the other branch, is skipped.
    if (along == Qt::Vertical) {  // side by side: the label's rows hold at.y
      if (at.y() < r.top() || at.y() > r.bottom()) continue;
      if (r.left() > own.right())
        gap = onlyBefore ? -1 : r.left() - own.right() - 1;
      else if (r.right() < own.left())
        gap = onlyAfter ? -1 : own.left() - r.right() - 1;
      else
        continue;
    } else {  // one above the other: the label's columns hold at.x
      if (at.x() < r.left() || at.x() > r.right()) continue;
      if (r.bottom() < own.top())
        gap = onlyAfter ? -1 : own.top() - r.bottom() - 1;
      else if (r.top() > own.bottom())
        gap = onlyBefore ? -1 : r.top() - own.bottom() - 1;
      else
        continue;
    }
    // A gap of -1 marks a side ruled out by onlyAfter (which keeps labels right or below) or
    // onlyBefore (which keeps labels left or above). Labels more than kReach pixels away are
    // dropped too; a label touching the edge has gap 0.
    if (gap < 0 || gap > kReach || gap >= bestGap) continue;
    bestGap = gap;
    best = label->text();
  }
  return best;
}

// The value text of a three-pin jumper: "open", or else the label beside the bridged pair's end
// pin. When no label is within reach, it falls back to a fixed phrase naming the pair of pins.
QString JumperStateText(const QWidget* jumper, TOrientationType o, TJumperState state) {
  if (state == jsOpen) return kOpenText;
  const QString label = LabelBesidePair(jumper, o, state);
  if (!label.isEmpty()) return label;
  return state == jsLeft ? kLeftPairText : kRightPairText;
}

// Presents a two-pin jumper as a checkable check box whose checked flag is read from Closed() each
// time it is asked.
class TTwoJumperAccessible : public QAccessibleWidget {
 public:
  explicit TTwoJumperAccessible(TTwoJumper* jumper) : QAccessibleWidget(jumper, QAccessible::CheckBox) {}
  TTwoJumper* Jumper() const { return static_cast<TTwoJumper*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Jumper()->Closed();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString own = Jumper()->accessibleName();
        return own.isEmpty() ? LabelBesideJumper(Jumper()) : own;
      }
      case QAccessible::Description:
      case QAccessible::Value:
        return Jumper()->Closed() ? kInstalledText : kNotInstalledText;
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
  void doAction(const QString& action) override {
    // Both the toggle and the press action go through the jumper's Click, and only on an enabled
    // jumper.
    if ((action == toggleAction() || action == pressAction()) && Jumper()->isEnabled()) Jumper()->Click();
  }
};

// Presents a three-pin jumper as a button. Unless accessibleName is set, its name is the label
// beside its middle pin, which is what LabelBesidePair gives for jsOpen.
class TThreeJumperAccessible : public QAccessibleWidget {
 public:
  explicit TThreeJumperAccessible(TThreeJumper* jumper) : QAccessibleWidget(jumper, QAccessible::Button) {}
  TThreeJumper* Jumper() const { return static_cast<TThreeJumper*>(widget()); }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString own = Jumper()->accessibleName();
        return own.isEmpty() ? LabelBesidePair(Jumper(), Jumper()->Orientation(), jsOpen) : own;
      }
      case QAccessible::Description:
      case QAccessible::Value:
        return JumperStateText(Jumper(), Jumper()->Orientation(), Jumper()->JumperState());
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && Jumper()->isEnabled()) Jumper()->Click();
  }
};

// Presents the address switch as a graphic with no actions. Its value is the address string, and
// its description adds every lever's position.
class TBaseAddressAccessible : public QAccessibleWidget {
 public:
  explicit TBaseAddressAccessible(TBaseAddress* s) : QAccessibleWidget(s, QAccessible::Graphic) {}
  TBaseAddress* Switch() const { return static_cast<TBaseAddress*>(widget()); }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString own = Switch()->accessibleName();
        return own.isEmpty() ? kSwitchName : own;
      }
      case QAccessible::Value:
        return Switch()->BaseAddressStr();
      case QAccessible::Description:
        return SwitchLeversText(Switch());
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

}  // namespace

void InstallDrawingAccessibility() {
  InstallAccessibleOfClass<TTwoJumper, TTwoJumperAccessible>();
  InstallAccessibleOfClass<TThreeJumper, TThreeJumperAccessible>();
  InstallAccessibleOfClass<TBaseAddress, TBaseAddressAccessible>();
}

// Both searches start from the jumper's centre. The first is a Vertical search with onlyAfter, for
// labels to the right on the centre row; the second is a Horizontal search with onlyBefore, for
// labels above on the centre column.
QString LabelBesideJumper(const QWidget* jumper) {
  const QRect r = jumper->geometry();
  const QString right = NearestLabel(jumper, Qt::Vertical, r.center(), true, false);
  if (!right.isEmpty()) return right;
  return NearestLabel(jumper, Qt::Horizontal, r.center(), false, true);
}

// The pin's point is taken from ThreePinLayout in the unturned picture's coordinates and mapped by
// TurnedPixel for the orientation. Adding the jumper's position puts it in the parent's
// coordinates, where NearestLabel compares sibling geometries. jsLeft picks xl, jsRight picks xr,
// and any other state picks the middle pin xm.
QString LabelBesidePair(const QWidget* jumper, TOrientationType o, TJumperState state) {
  const QSize picture = PictureSize(o, jumper->size());
  const TThreePinLayout l = ThreePinLayout(picture.width(), picture.height());
  const int x = state == jsLeft ? l.xl : state == jsRight ? l.xr : l.xm;
  const QPoint pin = TurnedPixel(o, x, l.cy, picture) + jumper->pos();
  // A sideways jumper has its pins in a column and labels beside them.
  return NearestLabel(jumper, IsSideways(o) ? Qt::Vertical : Qt::Horizontal, pin, false, false);
}

// SwitchBit maps the lever index, the lever count and the direction to the address-line number
// written after "A".
QString LeverName(const TBaseAddress* s, int i) {
  return QStringLiteral("A%1").arg(SwitchBit(i, s->NumSwitches(), s->LeftToRight()));
}

// Copies the switch's four properties into a TSwitchLook, so SwitchIsOn can decide lever i from
// values alone.
QString LeverStateText(const TBaseAddress* s, int i) {
  TSwitchLook look;
  look.OnIsOne = s->OnIsOne();
  look.LeftToRight = s->LeftToRight();
  look.NumSwitches = s->NumSwitches();
  look.Address = s->AddressValue();
  return SwitchIsOn(look, i) ? kOnText : kOffText;
}

QString SwitchLeversText(const TBaseAddress* s) {
  QStringList levers;
  for (int i = 0; i < s->NumSwitches(); ++i) {
    const QString lever = LeverName(s, i) + QLatin1Char(' ') + LeverStateText(s, i);
    // With LeftToRight, each lever is prepended, which lists them in reverse index order;
    // otherwise they keep index order.
    if (s->LeftToRight())
      levers.prepend(lever);
    else
      levers.append(lever);
  }
  return s->BaseAddressStr() + QStringLiteral(": ") + levers.join(QStringLiteral(", "));
}

// Returns at once when no accessibility client is active, so drawings can call it on every change
// at little cost.
void DrawingStateChanged(QWidget* drawing) {
  if (!QAccessible::isActive()) return;  // nobody listens
  // For a two-pin jumper the event only marks the checked flag as changed; the client then asks
  // state() for the new value. Other drawings send their current Value text, or an empty one if no
  // interface exists.
  if (IsClassName(drawing, kTwoJumperClass)) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(drawing, changed);
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(drawing);
    QAccessibleValueChangeEvent event(drawing, iface ? iface->text(QAccessible::Value) : QString());
    QAccessible::updateAccessibility(&event);
  }
  // The description is reported as changed in every case, because every drawing's description is
  // built from its state.
  QAccessibleEvent described(drawing, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}
