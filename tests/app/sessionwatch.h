#pragma once
// What the main window promises after every user action, whatever came
// before: each option's choice and its drawing agree as the program's table
// of choices and jumpers says; the IRQ channel is "None" exactly when the
// source is; at most one channel jumper is installed; the switch holds an
// address it can show and the feedback label tells the typed text from it;
// after a sweep every registered calibration panel lists eight channels.
// Every combo box shows its selected item's text, or with no item selected
// the text the user typed last; the calibration texts, once written, name
// the A/D range that the readings are converted for.
#include <QHash>
#include <QString>
#include <QStringList>

class QComboBox;
class TMainForm;

class TSessionWatch {
 public:
  explicit TSessionWatch(TMainForm* form);

  // The broken promises, one a line; empty when all hold.
  QString Check();
  // The same and the calibration lists, right after a sweep.
  QString CheckAfterSweep();

  int Entries(const QString& panel) const { return entries_.value(panel); }

 private:
  void Watch(const QString& panel);
  void CheckBoxTexts(QStringList& wrong) const;
  void CheckCalibrationTexts(QStringList& wrong) const;

  TMainForm* form_;
  QHash<QString, int> entries_;
  // What the user last typed into each combo box.
  QHash<const QComboBox*, QString> typed_;
};
