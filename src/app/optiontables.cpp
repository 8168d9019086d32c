#include "optiontables.h"

#include <algorithm>

namespace options {

namespace {

constexpr TOptionRow kADRangeRows[] = {
    {0, {jsRight, jsLeft}},   // "±5 Volts": BIP, 5V
    {1, {jsRight, jsRight}},  // "±10 Volts": BIP, 10V
    {2, {jsLeft, jsLeft}},    // "0 to 10 Volts": UNIP, 5V
};

constexpr TOptionRow kTriggerRows[] = {
    {0, {jsOpen}},   // "R/W Only"
    {1, {jsRight}},  // "Timer": TMR
    {2, {jsLeft}},   // "External": EXT
};

constexpr TOptionRow kAutoStartRows[] = {
    {0, {kPinsOpen}},    // "Write Initiated"
    {1, {kPinsClosed}},  // "Read/Write Initiated"
};

constexpr TOptionRow kTimerClockRows[] = {
    {kClockClear, {kPinsOpen}},
    {kClockTicked, {kPinsClosed}},
};

// Item k closes the k-th channel jumper and opens the other five.
constexpr TPosition O = kPinsOpen;
constexpr TPosition C = kPinsClosed;
constexpr TOptionRow kIRQChannelRows[] = {
    {0, {O, O, O, O, O, O}},  // "None"
    {1, {C, O, O, O, O, O}},  // "IRQ2"
    {2, {O, C, O, O, O, O}},  // "IRQ3"
    {3, {O, O, C, O, O, O}},  // "IRQ4"
    {4, {O, O, O, C, O, O}},  // "IRQ5"
    {5, {O, O, O, O, C, O}},  // "IRQ6"
    {6, {O, O, O, O, O, C}},  // "IRQ7"
};

constexpr TOptionRow kIRQSourceRows[] = {
    {0, {jsOpen}},   // "None"
    {1, {jsRight}},  // "External": EXT
    {2, {jsLeft}},   // "End Of Conversion": EOC
};

bool Has(const TOptionRow& row, std::span<const TPosition> drawing, int jumper) {
  return jumper >= 0 && jumper < int(drawing.size()) && row.positions[jumper] == drawing[jumper];
}

}  // namespace

// A typed A/D range shows the ±5 V positions, which the calibration texts
// then select; typed text closes the auto-start jumper and opens every
// channel jumper; the trigger and the source keep theirs.
const TOptionTable kADRange{kADRangeRows, 2, 0};
const TOptionTable kTrigger{kTriggerRows, 1, kKeepDrawing};
const TOptionTable kAutoStart{kAutoStartRows, 1, 1};
const TOptionTable kTimerClock{kTimerClockRows, 1, kKeepDrawing};
const TOptionTable kIRQChannel{kIRQChannelRows, 6, 0};
const TOptionTable kIRQSource{kIRQSourceRows, 1, kKeepDrawing};

const TOptionRow* RowOfItem(const TOptionTable& table, int item) {
  for (int pass = 0; pass < 2; ++pass) {
    for (const TOptionRow& row : table.rows)
      if (row.item == item) return &row;
    if (table.otherwise == kKeepDrawing) return nullptr;
    item = table.otherwise;
  }
  return nullptr;
}

const TOptionRow& RowOfDrawing(const TOptionTable& table, std::span<const TPosition> drawing, int moved) {
  const auto all = std::find_if(table.rows.begin(), table.rows.end(), [&](const TOptionRow& row) {
    for (int j = 0; j < table.jumpers; ++j)
      if (!Has(row, drawing, j)) return false;
    return true;
  });
  if (all != table.rows.end()) return *all;
  const auto movedOne = std::find_if(table.rows.begin(), table.rows.end(),
                                     [&](const TOptionRow& row) { return Has(row, drawing, moved); });
  return movedOne != table.rows.end() ? *movedOne : table.rows.front();
}

}  // namespace options
