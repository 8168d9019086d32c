#pragma once
// The whole main window, shown, with a small language for driving its
// option panels as a user does and reading back what they show.
//
// Elements are named as in the board description, and the ones built at
// run time as "D0" to "D7" (digital-line jumpers), "D3.Input" and
// "D3.Output" (their buttons) and "IRQ2" to "IRQ7" (channel jumpers).
//
// Actions:  "pick BOX i"     opens the list of BOX and picks item i by keys
//           "type BOX text"  selects the whole text of BOX (a combo box or
//                            an edit) and types the text; "type BOX" empties
//           "click NAME"     a left click on a drawing, button or check box
//           "reenter PANEL"  the focus goes to the popup's text and comes
//                            back into the panel
//           "focus NAME"     a click into the text of a combo box, or on
//                            another control, in its window made active
//           "wheel BOX up"   a notch of the mouse wheel over the box's text,
//                            up or down
//           "key KEY"        a key ("Tab", "Shift+Tab", "Alt+Down") to the
//                            control that has the focus
// Readings: "NAME=value", see State().
#include <QHash>
#include <QStringList>
#include <memory>

#include "app/mainform.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"

class TOptionsFixture {
 public:
  TOptionsFixture();
  ~TOptionsFixture();

  // Points at the highlight, which shows its popup and enters the panel.
  void Enter(const char* highlight);
  // Runs one action; returns the names of the elements that raised a user
  // event (a pick, an edit, a click) during it, without repeats.
  QStringList Do(const QString& action);
  // What an element shows: a combo box its item number, "-1" for none; a
  // two-pin jumper "open" or "closed"; a three-pin one "open", "left" or
  // "right"; a check box "ticked" or "clear"; a push button "down" or "up";
  // a label or edit its text; the switch its address. "NAME.text" is a
  // combo box's text, "NAME.color" an edit's background: "window", "panel"
  // or "other"; "PANEL.entries" how often the focus has entered a panel
  // since the fixture was made.
  QString State(const QString& name) const;
  // Compares every "NAME=value" of `readings`; the failures, one a line.
  QString Mismatches(const QStringList& readings) const;

  QWidget* Element(const QString& name) const;
  QString NameOf(const QObject* element) const;

  TMainForm* Form = nullptr;

 private:
  void Record();
  TPortBackendScope<TRecordingBackend> port_;
  QStringList raised_;
  QList<const QObject*> recorded_;
  QHash<const QObject*, int> entries_;
};

// Lets queued window-system events (showing, activation, focus) arrive.
void Settle();
