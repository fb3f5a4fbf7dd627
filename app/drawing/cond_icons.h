// The symbols of the ten load and support kinds, and the self-weight symbol, drawn as
// vector shapes into a rectangle of the device: sharp at any size and screen scale.
//
// Loads of the "+" sense are red and act downwards (forces and distributed loads stand
// on the beam, a "+" moment turns clockwise); loads of the "-" sense are blue and act
// upwards (hanging below the beam, a "-" moment turns anticlockwise). Supports are
// green: a triangle for a simple support, a triangle on rollers, a hatched wall for a
// fixing. A user-defined support is violet and shows what it holds: a rod to the ground
// below for Ty, a rod to a wall beside it for Tx, and a filled square node for Rt (a
// hollow circle when rotation is free).
#pragma once

#include "model/cond_slots.h"

#include <QColor>
#include <QRectF>

class QPainter;

QColor Cond_Icon_Colour(Cond_Kind kind);

// box is the icon's rectangle on the device. record is the icon's record text (the
// user-defined flags come from it); wall_on_left puts a fixing's hatch on its left side.
void Draw_Cond_Icon(QPainter& painter, Cond_Kind kind, const QRectF& box, const QString& record,
                    bool wall_on_left);

// A downward arrow marked "g".
void Draw_Gravity_Symbol(QPainter& painter, const QRectF& box);

// A dashed frame, dark and light, that shows on every background.
void Draw_Selection_Frame(QPainter& painter, const QRectF& box);
