#pragma once
// The option tables (optiontables.h) applied to the jumper drawings: a
// choice sets its row's positions, and the positions a user left select
// their row. Setting a position raises no click.
#include <QtGlobal>

#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "app/optiontables.h"

namespace options {

inline TPosition PositionOf(const TThreeJumper* jumper) {
  return jumper->JumperState();
}

inline TPosition PositionOf(const TTwoJumper* jumper) {
  return jumper->Closed() ? kPinsClosed : kPinsOpen;
}

inline void setPosition(TThreeJumper* jumper, TPosition position) {
  jumper->setJumperState(TJumperState(position));
}

inline void setPosition(TTwoJumper* jumper, TPosition position) {
  jumper->setClosed(position == kPinsClosed);
}

// Puts the option's jumpers, given in the table's order, where `item`
// has them; leaves them where the table keeps the drawing.
template <class... Jumpers>
void ShowItem(const TOptionTable& table, int item, Jumpers*... jumpers) {
  Q_ASSERT(int(sizeof...(jumpers)) == table.jumpers);
  const TOptionRow* row = RowOfItem(table, item);
  if (!row) return;
  int j = 0;
  (setPosition(jumpers, row->positions[j++]), ...);
}

// The item the option's jumpers, given in the table's order, show once
// the user has moved the one at `moved`.
template <class... Jumpers>
int ItemShown(const TOptionTable& table, int moved, const Jumpers*... jumpers) {
  Q_ASSERT(int(sizeof...(jumpers)) == table.jumpers);
  const TPosition drawing[] = {PositionOf(jumpers)...};
  return RowOfDrawing(table, drawing, moved).item;
}

}  // namespace options
