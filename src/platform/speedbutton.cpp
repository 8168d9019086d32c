#include "speedbutton.h"

#include <QButtonGroup>

namespace {

// A parent's groups are its QButtonGroup children, told apart by number.
constexpr const char* kGroupNumberProperty = "GroupNumber";

}  // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(this, &QToolButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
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
