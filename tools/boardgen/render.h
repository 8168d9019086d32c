#pragma once
// Renders the card photograph and the potentiometer pictures.
#include <QByteArray>
#include <QImage>

namespace boardgen {

// The photograph at its final size, 600 x 343.
QImage RenderBoard();

// The 50 x 30 picture of the three pots with a frame around pot `framed`
// (0 left, 1 middle, 2 right), as an 8-bit, 10-colour BMP file.
QByteArray RenderPotBitmap(int framed);

}  // namespace boardgen
