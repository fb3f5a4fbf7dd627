// The explanatory drawings of the section dialog's rectangle and tube tabs: the shape with
// its dimension letters, fitted into the target rectangle.
#pragma once

#include <QRectF>

class QPainter;

// Outer rectangle B x H with the centred hole b x h.
void Paint_Rectangle_Sketch(QPainter& painter, const QRectF& target);
// Tube of outer diameter D and inner diameter d.
void Paint_Tube_Sketch(QPainter& painter, const QRectF& target);
