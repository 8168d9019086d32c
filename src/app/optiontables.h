#pragma once
// Which jumper positions realise each choice of an option, and which choice
// a drawing means: one table per option, each row an item of the option's
// box with the positions of the option's jumpers. The main window's handlers
// apply them both ways: a choice sets its row's drawing, a click on a jumper
// selects the row the drawing now shows.
#include <array>
#include <cstdint>
#include <span>

#include "SetupCtrls/setupctrls.h"

namespace options {

// A jumper's position: a three-pin jumper's TJumperState; a two-pin jumper
// is kPinsOpen or kPinsClosed.
using TPosition = std::uint8_t;
constexpr TPosition kPinsOpen = 0;
constexpr TPosition kPinsClosed = 1;

// The most jumpers one option has: the six channel jumpers IRQ2 to IRQ7.
constexpr int kMaxJumpers = 6;

struct TOptionRow {
  int item;
  // The option's jumpers in the table's order; the places past them are 0.
  std::array<TPosition, kMaxJumpers> positions;
};

// A box with no selected item (typed text that names none) leaves the
// drawing as it is.
constexpr int kKeepDrawing = -1;

struct TOptionTable {
  std::span<const TOptionRow> rows;
  int jumpers;  // how many positions of a row belong to the option
  // The item whose drawing an item without a row shows (a box with no
  // selected item), or kKeepDrawing.
  int otherwise;
};

// The items of the timer clock's check box.
constexpr int kClockClear = 0;
constexpr int kClockTicked = 1;

// A/D range: ADPJumper (UNIP left, BIP right), ADMJumper (5V left, 10V right).
extern const TOptionTable kADRange;
// Hardware trigger: TriggerJumper (EXT left, TMR right).
extern const TOptionTable kTrigger;
// Automatic conversion start: AutoJumper.
extern const TOptionTable kAutoStart;
// Timer clock: ClockJumper, by kClockClear and kClockTicked.
extern const TOptionTable kTimerClock;
// Interrupt channel: the channel jumpers IRQ2 to IRQ7, item k closing the
// k-th.
extern const TOptionTable kIRQChannel;
// Interrupt source: IRQSJumper (EOC left, EXT right).
extern const TOptionTable kIRQSource;

// The row whose drawing shows `item` (a box's selected index, -1 for none);
// for an item without a row, the row of the table's `otherwise` item, or
// none when the table keeps the drawing.
const TOptionRow* RowOfItem(const TOptionTable& table, int item);

// The row a drawing means once the user has moved its jumper `moved`: the
// row with every position of `drawing`; where no row has them all, the
// first row with the moved jumper's position, whose other jumpers then
// follow it; where none has that either, the first row.
const TOptionRow& RowOfDrawing(const TOptionTable& table, std::span<const TPosition> drawing, int moved);

}  // namespace options
