// The colour ramp of every result picture: 1021 colours from blue (0) through cyan (255),
// green (510) and yellow (765) to red (1020).
#pragma once

#include <QColor>
#include <QImage>

#include <array>

inline constexpr int Ramp_Last = 1020;

const std::array<QRgb, Ramp_Last + 1>& ColourRamp();

// The ramp index of a fraction of the scale: the integer part of |fraction| x 1020,
// held to the ends of the ramp.
int Ramp_Index(double fraction);
// The entry for |value| against maximum; callers keep |value| <= maximum.
QColor RampColour(double value, double maximum);

// The ramp as a picture one pixel wide, red at the top (blue at the top when inverted).
const QImage& Ramp_Image(bool inverted);

// Paints the ramp over the rectangle: blue at the bottom, red at the top, or inverted.
void Paint_Colour_Bar(QPainter& painter, const QRectF& rect, bool inverted = false);
