/*
 * Walks every object under a root widget, the root included, and turns the dynamic properties of
 * the board description into live settings: references to other elements, a loaded picture, label
 * sizes, anchors, combo boxes with no item shown, and event handlers looked up by name. Apply runs
 * these as passes over one list taken at its start: references and pictures first, then all label
 * sizes, then anchors and events. A reference to a missing element, an unreadable picture, an
 * unknown anchor or an event an element cannot raise throws EFormError; a handler name absent from
 * the table is only recorded. Unbind takes the handlers off again by element kind, speed buttons
 * included, which BindEvent itself does not bind.
 */
#include "formbinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QWidget>

#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "platform/anchors.h"
#include "platform/button.h"
#include "platform/combotext.h"
#include "platform/picture.h"
#include "platform/speedbutton.h"

namespace {

const QString kReferencePrefix = QStringLiteral("ref:");
const QString kEventPrefix = QStringLiteral("On");
const char* const kPictureResource = "PictureResource";
const char* const kPictureProperty = "Picture";
const char* const kAnchorsProperty = "Anchors";
const char* const kAutoSizeProperty = "AutoSize";

// The names come back as bytes and are read as Latin-1, the same encoding Text uses to turn a name
// back into a property key.
QStringList DynamicNames(const QObject* element) {
  QStringList names;
  for (const QByteArray& name : element->dynamicPropertyNames()) names.append(QString::fromLatin1(name));
  return names;
}

// A property that is absent or cannot be read as text gives an empty string.
QString Text(const QObject* element, const QString& name) {
  return element->property(name.toLatin1().constData()).toString();
}

QString Describe(const QObject* element) {
  return QStringLiteral("%1 (%2)").arg(element->objectName(), QString::fromLatin1(element->metaObject()->className()));
}

void Fail(const QString& what) {
  throw EFormError(what.toStdString());
}

}  // namespace

TFormBinder::TFormBinder(QWidget* root, THandlerTable handlers) : root_(root), handlers_(std::move(handlers)) {}

// The root comes first, then every descendant at any depth, since findChildren searches
// recursively by default.
QList<QObject*> TFormBinder::Elements() const {
  QList<QObject*> elements{root_};
  elements.append(root_->findChildren<QObject*>());
  return elements;
}

// The root is checked by hand because findChild looks only at descendants; where several elements
// share a name, findChild returns the first it finds.
QObject* TFormBinder::Named(const QString& name) const {
  if (root_->objectName() == name) return root_;
  return root_->findChild<QObject*>(name);
}

void TFormBinder::Apply() {
  // Cleared so that a second Apply reports only its own misses.
  unbound_.clear();
  // The list is fixed here, so elements that entry handlers build later are not touched by this
  // call.
  const QList<QObject*> elements = Elements();
  for (QObject* element : elements) {
    ApplyReferences(element);
    ApplyPicture(element);
  }
  // Sizes first: anchors keep the distances an element has when they are set.
  for (QObject* element : elements)
    if (auto* w = qobject_cast<QWidget*>(element)) SizeLabel(w);
  for (QObject* element : elements) {
    if (auto* w = qobject_cast<QWidget*>(element)) ApplyAnchors(w);
    // A box with index -1 shows no item, so what it shows is decided at its panel's first entry.
    if (auto* box = qobject_cast<QComboBox*>(element)) box->setCurrentIndex(-1);
    BindEvents(element);
  }
  // A box's field holds what the user typed: Qt's inline completion would
  // write an item's text into it without selecting the item, naming a
  // choice that the drawings do not show. Return on an item's exact text
  // still selects it. (Removing a completer frees it, so not in the loop
  // above, whose list holds it.)
  for (QComboBox* box : root_->findChildren<QComboBox*>())
    if (box->lineEdit()) box->setCompleter(nullptr);
}

// For a dynamic property "ref:Foo" whose text is "Bar", the element's declared property Foo is
// written with the object named Bar. The target is wrapped as a QObject* and converted to the
// property's own type; when the property cannot take it, the conversion or the write fails and
// that throws.
void TFormBinder::ApplyReferences(QObject* element) {
  for (const QString& name : DynamicNames(element)) {
    if (!name.startsWith(kReferencePrefix)) continue;
    const QString property = name.mid(kReferencePrefix.size());
    const QString targetName = Text(element, name);
    QObject* target = Named(targetName);
    if (!target) Fail(QStringLiteral("%1 refers to %2, which does not exist").arg(Describe(element), targetName));
    // Only declared properties are found by indexOfProperty; a dynamic property of that name does
    // not count.
    const int index = element->metaObject()->indexOfProperty(property.toLatin1().constData());
    if (index < 0) Fail(QStringLiteral("%1 has no property %2").arg(Describe(element), property));
    const QMetaProperty meta = element->metaObject()->property(index);
    QVariant value = QVariant::fromValue(target);
    if (!value.convert(meta.metaType()) || !meta.write(element, value))
      Fail(QStringLiteral("%1 cannot refer to %2 as %3").arg(Describe(element), Describe(target), property));
  }
}

void TFormBinder::ApplyPicture(QObject* element) {
  const QString resource = element->property(kPictureResource).toString();
  // An absent or empty PictureResource means the element has no picture.
  if (resource.isEmpty()) return;
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("the picture %1 cannot be read").arg(resource));
  TPicture picture;
  picture.LoadFromData(file.readAll());
  // setProperty returns false when the element declares no Picture property or the value does not
  // fit it.
  if (!element->setProperty(kPictureProperty, QVariant::fromValue(&picture)))
    Fail(QStringLiteral("%1 shows no picture").arg(Describe(element)));
}

// A label sizes itself to its caption, as a label of the classic toolkit
// does: a right-aligned one keeps its right edge, any other its left edge.
void TFormBinder::SizeLabel(QWidget* element) {
  auto* label = qobject_cast<QLabel*>(element);
  if (!label) return;
  const QVariant autoSize = label->property(kAutoSizeProperty);
  // Only an AutoSize explicitly false turns sizing off; an absent one leaves it on.
  if (autoSize.isValid() && !autoSize.toBool()) return;
  const QRect before = label->geometry();
  label->adjustSize();
  // Example: a right-aligned label at x 100, width 50, has right() 149; if adjustSize makes it 30
  // wide, it moves to 149 + 1 - 30 = 120, keeping its right edge at 149.
  if (label->alignment() & Qt::AlignRight) label->move(before.right() + 1 - label->width(), before.top());
}

void TFormBinder::ApplyAnchors(QWidget* element) {
  const QVariant anchors = element->property(kAnchorsProperty);
  // Elements without an Anchors property are left as they are.
  if (anchors.isValid()) SetAnchors(element, ParseAnchors(anchors.toString()));
}

unsigned TFormBinder::ParseAnchors(const QString& text) {
  static const std::map<QString, unsigned> kKinds = {
      {QStringLiteral("akLeft"), akLeft},
      {QStringLiteral("akTop"), akTop},
      {QStringLiteral("akRight"), akRight},
      {QStringLiteral("akBottom"), akBottom},
  };
  unsigned anchors = 0;
  // Example: "akTop | akRight" splits into "akTop " and " akRight", each trimmed before lookup,
  // giving akTop|akRight. Empty parts such as in "akLeft||akTop" are skipped, so an empty text
  // gives 0.
  for (const QString& part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const auto kind = kKinds.find(part.trimmed());
    if (kind == kKinds.end()) Fail(QStringLiteral("unknown anchor %1").arg(part));
    anchors |= kind->second;
  }
  return anchors;
}

void TFormBinder::BindEvents(QObject* element) {
  for (const QString& event : DynamicNames(element)) {
    // Any dynamic property starting with "On" counts as an event.
    if (!event.startsWith(kEventPrefix)) continue;
    const QString handlerName = Text(element, event);
    const auto handler = handlers_.find(handlerName);
    if (handler == handlers_.end()) {
      // Recorded once per occurrence, so a name used by several elements appears several times.
      unbound_.append(handlerName);
      continue;
    }
    if (!BindEvent(element, event, handler->second))
      Fail(QStringLiteral("%1 raises no event %2").arg(Describe(element), event));
  }
}

// A combo box changes when the user picks an item or edits its text, never
// when a handler selects an item; a check box's click comes also from code.
bool TFormBinder::BindEvent(QObject* element, const QString& event, const TNotifyEvent& handler) {
  const bool click = event == QLatin1String("OnClick");
  const bool change = event == QLatin1String("OnChange");
  // Branches are tried in order; when no branch matches both the element's kind and the event, the
  // result is false, which BindEvents turns into an error.
  if (auto* jumper = qobject_cast<TTwoJumper*>(element); jumper && click) {
    jumper->OnClick = handler;
  } else if (auto* three = qobject_cast<TThreeJumper*>(element); three && click) {
    three->OnClick = handler;
  } else if (auto* button = qobject_cast<TButton*>(element); button && click) {
    button->OnClick = handler;
  } else if (auto* panel = qobject_cast<TRadioPanel*>(element); panel && event == QLatin1String("OnEnter")) {
    panel->OnEnter = handler;
  } else if (auto* check = qobject_cast<QCheckBox*>(element); check && click) {
    // The handler gets the check box as its sender and reads the new state itself; the toggled
    // value is not passed on.
    QObject::connect(check, &QCheckBox::toggled, check, [check, handler] { handler(check); });
  } else if (auto* box = qobject_cast<QComboBox*>(element); box && change && box->lineEdit()) {
    // activated fires on a user's choice and not on setCurrentIndex, so a handler that sets the
    // index does not call itself back.
    QObject::connect(box, &QComboBox::activated, box, [box, handler] { handler(box); });
    // Text the user types selects no item, whatever was selected before.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box, handler] {
      DeselectKeepingText(box);
      handler(box);
    });
  } else if (auto* edit = qobject_cast<QLineEdit*>(element); edit && change) {
    // textChanged also fires when code sets the text, unlike textEdited.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, handler] { handler(edit); });
  } else {
    return false;
  }
  return true;
}

void TFormBinder::Unbind(QWidget* root) {
  // Only descendants are visited, never the root itself.
  for (QObject* element : root->findChildren<QObject*>()) {
    if (auto* jumper = qobject_cast<TTwoJumper*>(element)) {
      jumper->OnClick = nullptr;
    } else if (auto* three = qobject_cast<TThreeJumper*>(element)) {
      three->OnClick = nullptr;
    } else if (auto* button = qobject_cast<TButton*>(element)) {
      button->OnClick = nullptr;
    } else if (auto* speed = qobject_cast<TSpeedButton*>(element)) {
      // Speed buttons are cleared here even though BindEvent never binds them.
      speed->OnClick = nullptr;
    } else if (auto* panel = qobject_cast<TRadioPanel*>(element)) {
      panel->OnEnter = nullptr;
    } else if (auto* check = qobject_cast<QCheckBox*>(element)) {
      // A null slot drops every connection of that signal to that receiver, lambdas included; the
      // lambdas were connected with the element (for a box's line edit, the box) as context, which
      // is why it is the receiver here.
      QObject::disconnect(check, &QCheckBox::toggled, check, nullptr);
    } else if (auto* box = qobject_cast<QComboBox*>(element)) {
      QObject::disconnect(box, &QComboBox::activated, box, nullptr);
      if (box->lineEdit()) QObject::disconnect(box->lineEdit(), &QLineEdit::textEdited, box, nullptr);
    } else if (auto* edit = qobject_cast<QLineEdit*>(element)) {
      QObject::disconnect(edit, &QLineEdit::textChanged, edit, nullptr);
    }
  }
}
