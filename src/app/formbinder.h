#pragma once
// Applies the board description's own vocabulary, which a Qt form cannot say
// by itself, once the form's elements exist: references between elements
// ("ref:X" names the element that property X refers to), the board
// photograph ("PictureResource"), anchors ("Anchors", e.g. "akTop|akRight"),
// labels that size themselves to their caption unless "AutoSize" is false,
// combo boxes that show no item until their panel is first entered, and the
// event bindings ("OnClick", "OnChange", "OnEnter" name a handler of the main
// window by its name).
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>

#include "platform/events.h"

class QObject;
class QWidget;

// The description names something that does not exist, or a value the
// binder cannot read.
class EFormError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

using THandlerTable = std::map<QString, TNotifyEvent>;

class TFormBinder {
 public:
  // `root` holds every element of the description; `handlers` are the main
  // window's handlers by name.
  TFormBinder(QWidget* root, THandlerTable handlers);

  // Applies everything; throws EFormError on a broken description.
  void Apply();

  // The handlers named by the description that the main window does not
  // have; their events stay unbound.
  QStringList Unbound() const { return unbound_; }

  // Gives `element` the handler for its event `event`; false for an event
  // that the element's kind does not raise.
  static bool BindEvent(QObject* element, const QString& event, const TNotifyEvent& handler);
  // Takes every handler of the description off the elements under `root`
  // again, so that nothing they raise while they are freed (an edit
  // finishing as the focus leaves it, a panel entered) reaches the window.
  static void Unbind(QWidget* root);
  // "akLeft|akTop" as anchors.
  static unsigned ParseAnchors(const QString& text);

 private:
  QList<QObject*> Elements() const;
  QObject* Named(const QString& name) const;
  void ApplyReferences(QObject* element);
  void ApplyPicture(QObject* element);
  void SizeLabel(QWidget* element);
  void ApplyAnchors(QWidget* element);
  void BindEvents(QObject* element);

  QWidget* root_;
  THandlerTable handlers_;
  QStringList unbound_;
};
