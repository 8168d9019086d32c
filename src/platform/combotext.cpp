#include "combotext.h"

#include <QComboBox>
#include <QLineEdit>

void DeselectKeepingText(QComboBox* box) {
  QLineEdit* edit = box->lineEdit();
  if (box->currentIndex() < 0) return;  // selecting "none" again would empty the text
  if (!edit) {
    box->setCurrentIndex(-1);
    return;
  }
  const QString text = edit->text();
  const int cursor = edit->cursorPosition();
  const int markStart = edit->selectionStart();
  const int markLength = edit->selectionLength();
  box->setCurrentIndex(-1);  // empties the text field
  edit->setText(text);
  if (markStart >= 0 && markLength > 0) {
    // The cursor stands at the end of the mark it was made from.
    const bool cursorAtStart = cursor == markStart;
    edit->setSelection(cursorAtStart ? markStart + markLength : markStart,
                       cursorAtStart ? -markLength : markLength);
  } else {
    edit->setCursorPosition(cursor);
  }
}
