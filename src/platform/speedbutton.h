#pragma once
// A push button that never takes the keyboard focus and can stay down.
// Buttons with the same group number (1 and up) on the same parent form a
// group: pressing one puts it down and releases the others, and a button
// that is down stays down when pressed again. Group 0 is no group: such a
// button springs back up. Putting a button down from code raises no click.
#include <QToolButton>

#include "platform/events.h"

class QButtonGroup;

class TSpeedButton : public QToolButton {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(int GroupIndex READ GroupIndex WRITE setGroupIndex)
  Q_PROPERTY(bool Down READ Down WRITE setDown)
  Q_PROPERTY(int Tag READ Tag WRITE setTag)

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void setCaption(const QString& v);
  int GroupIndex() const { return groupIndex_; }
  // Joins the group of that number on the current parent.
  void setGroupIndex(int v);
  bool Down() const { return isChecked(); }
  // Down releases the group's other button; the down button of a group
  // cannot be released from code either, only by pressing another.
  void setDown(bool v);
  int Tag() const { return tag_; }
  void setTag(int v) { tag_ = v; }

  // Raised by a press of the button, whether it was down already or not.
  TNotifyEvent OnClick;

  // The group of `number` on `parent`, made at its first use.
  static QButtonGroup* Group(QWidget* parent, int number);

 private:
  int groupIndex_ = 0;
  int tag_ = 0;
};
