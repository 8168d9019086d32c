#pragma once
// What screen readers hear of the practice card's address switch: a group
// named as the bank is, telling its address and levers as the board's own
// switch does ("300: A3 off, A4 off, ..."), with one check box per lever
// ("A5", checked when on) that has the focus while it is selected and
// whose toggle action moves it.
class TSwitchBank;

// Makes the interface known to the accessibility framework; the bank's
// constructor calls it, and calls after the first do nothing.
void InstallSwitchBankAccessibility();

// Tell assistive technology that the levers moved, or that another lever
// was selected.
void SwitchBankChanged(TSwitchBank* bank);
void SwitchBankSelected(TSwitchBank* bank);
