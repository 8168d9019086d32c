/*
 * Presents a TSwitchBank to assistive technology as a grouping whose children are one check-box
 * interface per lever of the wrapped TBaseAddress. The bank's interface creates the lever
 * interfaces when they are first asked for and releases them itself. Each lever reads its name,
 * state and place back from the bank, and flips through the bank, so a lever moved this way takes
 * the same path as a click. SwitchBankChanged and SwitchBankSelected do nothing while no
 * accessibility client is active.
 */
#include "switchbankaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/drawingaccessibility.h"
#include "platform/accessiblefactory.h"
#include "switchbank.h"

namespace {

// One lever seen as a check box. It holds only the bank and its index, so every answer is read
// fresh from the bank.
class TLeverAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TLeverAccessible(TSwitchBank* bank, int index) : bank_(bank), index_(index) {}

  // False once the bank is destroyed, which clears the guarded pointer, and false when the switch
  // has no lever at this index.
  bool isValid() const override { return bank_ && index_ < bank_->Switch()->NumSwitches(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bank_ ? bank_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bank_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      case QAccessible::Name:
        return LeverName(bank_->Switch(), index_);
      case QAccessible::Description:
      case QAccessible::Value:
        return LeverStateText(bank_->Switch(), index_);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  // SwitchRect is in the bank's coordinates. Accessibility wants screen coordinates, so the top
  // left is mapped and the size is kept.
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = bank_->SwitchRect(index_);
    return QRect(bank_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.checkable = true;
    // Checked only when the lever's state text is the on text, so the check box and the spoken
    // state agree.
    s.checked = LeverStateText(bank_->Switch(), index_) == kOnText;
    s.focusable = true;
    // Only the selected lever of a focused bank is focused, which is the lever that Space would
    // flip.
    s.focused = bank_->hasFocus() && bank_->Selected() == index_;
    s.invisible = !bank_->isVisible();
    s.disabled = !bank_->isEnabled();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if ((action == toggleAction() || action == pressAction()) && isValid() && bank_->isEnabled())
      bank_->Flip(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TSwitchBank> bank_;
  int index_;
};

class TSwitchBankAccessible : public QAccessibleWidget {
 public:
  explicit TSwitchBankAccessible(TSwitchBank* bank) : QAccessibleWidget(bank, QAccessible::Grouping) {}
  // The lever interfaces were registered with the framework in child(), so they are released
  // through their ids.
  ~TSwitchBankAccessible() override {
    for (QAccessibleInterface* lever : levers_)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(lever));
  }
  TSwitchBank* Bank() const { return static_cast<TSwitchBank*>(widget()); }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Value:
        return Bank()->Switch()->BaseAddressStr();
      case QAccessible::Description:
        return SwitchLeversText(Bank()->Switch());
      default:
        return QAccessibleWidget::text(t);
    }
  }
  int childCount() const override { return Bank()->Switch()->NumSwitches(); }
  // Levers are made in index order up to the one asked for, so levers_[i] always serves lever i
  // and the same object is returned each time. For example, asking for child(3) first builds four.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (int(levers_.size()) <= index) {
      auto* lever = new TLeverAccessible(Bank(), int(levers_.size()));
      QAccessible::registerAccessibleInterface(lever);
      levers_.push_back(lever);
    }
    return levers_[std::size_t(index)];
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < levers_.size(); ++i)
      if (levers_[i] == child) return int(i);
    return -1;
  }
  // x and y are screen coordinates, the same space that the levers' rect() returns.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return Bank()->hasFocus() ? child(Bank()->Selected()) : nullptr;
  }

 private:
  // Mutable because child(), which is const, fills it.
  mutable std::vector<QAccessibleInterface*> levers_;
};

}  // namespace

void InstallSwitchBankAccessibility() {
  InstallAccessibleOfClass<TSwitchBank, TSwitchBankAccessible>();
}

// Announces the new address and lever description on the bank. Then it raises a checked-state
// change on every lever, because only the bank is passed in and not the lever that moved.
void SwitchBankChanged(TSwitchBank* bank) {
  if (!QAccessible::isActive()) return;  // nobody listens
  QAccessibleValueChangeEvent value(bank, bank->Switch()->BaseAddressStr());
  QAccessible::updateAccessibility(&value);
  QAccessibleEvent described(bank, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bank);
  QAccessible::State changed;
  changed.checked = true;
  for (int i = 0; iface && i < iface->childCount(); ++i) {
    QAccessibleStateChangeEvent lever(iface->child(i), changed);
    QAccessible::updateAccessibility(&lever);
  }
}

// Moves the reported focus to the newly selected lever. It is skipped when the bank lacks the
// focus, because no lever holds it then.
void SwitchBankSelected(TSwitchBank* bank) {
  if (!QAccessible::isActive() || !bank->hasFocus()) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bank);
  if (!iface) return;
  QAccessibleEvent focus(iface->child(bank->Selected()), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}
