#pragma once
// The selection of an editable combo box follows its text field: text the
// user types selects no item, until a pick or a completed match selects one.
class QComboBox;

// Leaves the box without a selected item while keeping its text, cursor and
// marked text as they are. Raises no signal of the box's own choosing
// (activated, textEdited).
void DeselectKeepingText(QComboBox* box);
