#pragma once
// The parts of the card, each added to the scene with its shadow shape.
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include "boardlayout.h"
#include "drawing.h"

namespace boardgen {

// A DIP package lying along x, pin 1 at the lower left; body is the epoxy.
void AddChip(TScene& scene, const QRectF& body, int pins, const QStringList& marking);
// Centre of pin `index` (0-based, counter-clockwise from pin 1) of such a chip.
QPointF ChipPin(const QRectF& body, int pins, int index);

void AddResistor(TScene& scene, QPointF a, QPointF b, const int bands[3]);
void AddCeramic(TScene& scene, QPointF a, QPointF b, bool blue);
void AddElectrolytic(TScene& scene, QPointF centre, double radius, const QString& value);
void AddTantalum(TScene& scene, QPointF centre, bool vertical);
void AddOscillator(TScene& scene, const QRectF& can, const QStringList& marking);
void AddSip(TScene& scene, const QRectF& body, int pins, const QString& marking);
// A solder joint: the tinned pad with the lead's end in it.
void DrawJoint(QPainter& p, QPointF at, double radius);

// The parts the highlight circles mark, drawn as the layout places them.
void AddHeader(TScene& scene, const boardlayout::Part& part);
void AddDipSwitch(TScene& scene, const QRectF& body, unsigned onMask);
void AddTrimpot(TScene& scene, const QRectF& body);
void AddDSub(TScene& scene, const QRectF& body);

}  // namespace boardgen
