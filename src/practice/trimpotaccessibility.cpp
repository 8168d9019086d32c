/*
 * Presents a trim pot to assistive technology as a dial with a value interface. Reading, setting
 * and the actions all go through TTrimPot's Turns and Turn, so they take the same path as a user's
 * turn and are announced through TrimPotTurned.
 */
#include "trimpotaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <cmath>

#include "platform/accessiblefactory.h"
#include "portio/practicecard.h"
#include "trimpot.h"

namespace {

// One step as a fraction of a turn, the dial's smallest change.
constexpr double kStep = 1.0 / TPracticeCard::kStepsPerTurn;

class TTrimPotAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TTrimPotAccessible(TTrimPot* pot) : QAccessibleWidget(pot, QAccessible::Dial) {}
  TTrimPot* Pot() const { return static_cast<TTrimPot*>(widget()); }

  // Only the value interface is added here; every other interface comes from the widget base.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QVariant currentValue() const override { return Pot()->Turns(); }
  // Turns the screw by whole steps to the nearest step of `value`.
  void setCurrentValue(const QVariant& value) override {
    if (!Pot()->isEnabled()) return;
    // The difference is rounded to whole steps. For example, going from 7.50 turns to 8.0 is 0.5 /
    // kStep, which is 25 steps at fifty a turn.
    Pot()->Turn(int(std::lround((value.toDouble() - Pot()->Turns()) / kStep)));
  }
  QVariant maximumValue() const override { return TPracticeCard::kPotTurns; }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return kStep; }

  QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
  void doAction(const QString& action) override {
    if (!Pot()->isEnabled()) return;
    if (action == increaseAction()) Pot()->Turn(1);
    if (action == decreaseAction()) Pot()->Turn(-1);
  }
};

}  // namespace

void InstallTrimPotAccessibility() {
  InstallAccessibleOfClass<TTrimPot, TTrimPotAccessible>();
}

void TrimPotTurned(TTrimPot* pot) {
  if (!QAccessible::isActive()) return;  // nobody listens
  QAccessibleValueChangeEvent event(pot, pot->Turns());
  QAccessible::updateAccessibility(&event);
}
