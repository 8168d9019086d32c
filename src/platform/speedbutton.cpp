#include "speedbutton.h"

#include <QAccessibleWidget>
#include <QButtonGroup>

namespace {

// A parent's groups are its QButtonGroup children, told apart by number.
constexpr const char* kGroupNumberProperty = "GroupNumber";

// A screen reader hears a grouped button as one of a set of radio buttons,
// and its press is the user's press, with the click event; the toolkit's
// own toggle would change the button without one.
class TSpeedButtonAccessible : public QAccessibleWidget {
 public:
  explicit TSpeedButtonAccessible(TSpeedButton* b) : QAccessibleWidget(b, QAccessible::Button) {}
  TSpeedButton* Button() const { return static_cast<TSpeedButton*>(widget()); }
  QAccessible::Role role() const override {
    return Button()->GroupIndex() > 0 ? QAccessible::RadioButton : QAccessible::Button;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = Button()->isCheckable();
    s.checked = Button()->Down();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    return t == QAccessible::Name && own.isEmpty() ? Button()->Caption() : own;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && Button()->isEnabled()) Button()->click();
  }
};

QAccessibleInterface* SpeedButtonFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("TSpeedButton")) return nullptr;
  auto* button = qobject_cast<TSpeedButton*>(object);
  return button ? new TSpeedButtonAccessible(button) : nullptr;
}

}  // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
  static const bool accessible = [] {
    QAccessible::installFactory(SpeedButtonFactory);
    return true;
  }();
  (void)accessible;
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(this, &QToolButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
  // Down or up from code as well: a screen reader hears the change.
  connect(this, &QToolButton::toggled, this, [this] {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  });
}

void TSpeedButton::setCaption(const QString& v) {
  if (v == text()) return;
  setText(v);
}

QButtonGroup* TSpeedButton::Group(QWidget* parent, int number) {
  for (QButtonGroup* group : parent->findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly))
    if (group->property(kGroupNumberProperty).toInt() == number) return group;
  auto* group = new QButtonGroup(parent);
  group->setProperty(kGroupNumberProperty, number);
  group->setExclusive(true);
  return group;
}

void TSpeedButton::setGroupIndex(int v) {
  if (v == groupIndex_ || v < 0) return;
  if (QButtonGroup* old = group()) old->removeButton(this);
  groupIndex_ = v;
  const bool grouped = v > 0 && parentWidget();
  if (!grouped) setChecked(false);
  setCheckable(grouped);
  if (grouped) Group(parentWidget(), v)->addButton(this);
}

void TSpeedButton::setDown(bool v) {
  if (v == isChecked() || !isCheckable()) return;
  setChecked(v);
}
