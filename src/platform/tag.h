#pragma once
// The tag of a control: a number the program gives it to tell like controls
// apart, as in a row of jumpers or buttons built at run time. Kept as the
// property "Tag", which a control may also declare itself.
#include <QObject>
#include <QVariant>

inline constexpr const char* kTagProperty = "Tag";

inline int Tag(const QObject* control) {
  return control ? control->property(kTagProperty).toInt() : 0;
}

inline void setTag(QObject* control, int tag) {
  control->setProperty(kTagProperty, tag);
}
