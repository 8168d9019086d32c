#pragma once
// Components recognise each other by class name, ignoring letter case; a
// class derived from a recognised one has a name of its own and is not
// recognised.
#include <QObject>
#include <QString>
#include <string_view>

// The class name without any namespace qualification.
QString ClassNameOf(const QObject* object);
bool IsClassName(const QObject* object, std::string_view name);
// Whether the object's class or a class it derives from has the name; for
// the few places that accept a derived class as well.
bool IsClassNameOrDerived(const QObject* object, std::string_view name);

// The object as a T when its class is exactly the named one, else null.
template <class T>
T* AsClass(QObject* object, std::string_view className) {
  return IsClassName(object, className) ? qobject_cast<T*>(object) : nullptr;
}
template <class T>
const T* AsClass(const QObject* object, std::string_view className) {
  return IsClassName(object, className) ? qobject_cast<const T*>(object) : nullptr;
}
