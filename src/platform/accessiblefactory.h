#pragma once
// Gives the widgets of one class an accessible interface of their own: the
// factory answers when asked for exactly that class (not for classes
// derived from it), and is installed once however often it is asked for.
#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

template <class TWidget, class TInterface>
QAccessibleInterface* AccessibleOfClass(const QString& className, QObject* object) {
  if (className != QLatin1String(TWidget::staticMetaObject.className())) return nullptr;
  if (auto* widget = qobject_cast<TWidget*>(object)) return new TInterface(widget);
  return nullptr;
}

template <class TWidget, class TInterface>
void InstallAccessibleOfClass() {
  static const bool installed = [] {
    QAccessible::installFactory(&AccessibleOfClass<TWidget, TInterface>);
    return true;
  }();
  (void)installed;
}
