/*
 * Gives board highlight circles their accessible interface and reports when a circle lights up or
 * goes out. The interface keeps no state of its own: it reads the circle's popup, lit flag,
 * caption and linked group each time it is asked. HighlightLitChanged only tells clients to ask
 * again.
 */
#include "highlightaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "SetupCtrls/boardhighlight.h"
#include "SetupCtrls/highlightmenus.h"
#include "platform/accessiblefactory.h"

namespace {

const QString kLinkedText = QStringLiteral(", one of %1 linked rings");

class THighlightAccessible : public QAccessibleWidget {
 public:
  explicit THighlightAccessible(TBoardHighlight* h) : QAccessibleWidget(h, QAccessible::Button) {}
  TBoardHighlight* Highlight() const { return static_cast<TBoardHighlight*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.hasPopup = Highlight()->CreatePopup();
    s.expandable = true;
    // Expanded and collapsed are always set as opposites of each other, from Lit().
    s.expanded = Highlight()->Lit();
    s.collapsed = !Highlight()->Lit();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString own = Highlight()->accessibleName();
        return own.isEmpty() ? Highlight()->PopupCaption() : own;
      }
      case QAccessible::Description:
        return HighlightDescription(Highlight());
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && Highlight()->isEnabled()) Highlight()->Press();
  }
};

}  // namespace

void InstallHighlightAccessibility() {
  InstallAccessibleOfClass<TBoardHighlight, THighlightAccessible>();
}

QString HighlightDescription(const TBoardHighlight* highlight) {
  // The kind's menu caption with its '&' removed, in lower case: "&Calibration" becomes
  // "calibration". The linked count is added only for groups of two or more.
  QString text = PopupCaptionOf(KindCaption(highlight->HighlightType())).toLower();
  const qsizetype linked = highlight->LinkedGroup().size();
  if (linked > 1) text += kLinkedText.arg(linked);
  return text;
}

void HighlightLitChanged(QWidget* highlight) {
  if (!QAccessible::isActive()) return;  // nobody listens
  // Both flags are marked as changed, because lighting a circle turns one on and the other off.
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(highlight, changed);
  QAccessible::updateAccessibility(&event);
}
