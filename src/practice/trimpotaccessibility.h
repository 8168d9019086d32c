#pragma once
// What screen readers hear of a trimming pot of the practice card: a dial
// named RP1 to RP3 whose value is its position in turns (0 to 15, by
// fiftieths), described as "7.50 turns", turned by its increase and
// decrease actions a fiftieth of a turn, or set to a value.
class TTrimPot;

// Makes the interface known to the accessibility framework; the pot's
// constructor calls it, and calls after the first do nothing.
void InstallTrimPotAccessibility();

// Tells assistive technology that the pot turned.
void TrimPotTurned(TTrimPot* pot);
