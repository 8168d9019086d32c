#pragma once
// The card itself: board outline, solder mask over copper, gold fingers,
// bracket, silkscreen, and where every part stands.
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <vector>

#include "drawing.h"

namespace boardgen {

// The board's outline in picture pixels, finger tab included.
QPainterPath BoardOutline();

// Copper under the mask: each trace a polyline with its width.
struct TTrace {
  QPolygonF Points;
  double Width = 1.0;
};

struct TArtwork {
  std::vector<TTrace> Traces;
  std::vector<QPointF> Vias;
  std::vector<QPointF> Pads;  // bare pads of parts that are not drawn over them
  TScene Parts;
  // Silkscreen drawn onto the board before the parts stand on it.
  std::vector<std::function<void(QPainter&)>> Legends;
};

// The resistors and capacitors, and the silkscreen legends (legends.cpp).
void AddPassives(TArtwork& art);
void AddLegends(TArtwork& art);

// Lays out the whole card: parts, the copper between them and the legends.
TArtwork Populate();

// Paints backdrop, board, copper, mask, fingers and bracket (no parts).
void PaintSubstrate(QPainter& p, const TArtwork& art);

}  // namespace boardgen
