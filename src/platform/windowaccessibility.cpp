#include "windowaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object) {
  // Asked for "QWidget" only when no class further down the object's
  // ancestry has an interface of its own.
  if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow()) return nullptr;
  switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Tool:
      return new QAccessibleWidget(widget, QAccessible::Window);
    case Qt::Dialog:
    case Qt::Sheet:
      return new QAccessibleWidget(widget, QAccessible::Dialog);
    default:  // pop-up lists, tool tips, splash screens: as Qt has them
      return nullptr;
  }
}

void InstallWindowAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(WindowAccessibleFactory);
    return true;
  }();
  (void)installed;
}
