#pragma once

#include <QColor>
#include <QVector>
#include <QtGlobal>

// The program keeps colours as 32-bit colour values (red in the low byte, then green, then
// blue), as "\set.ini" and "\setc.ini" hold them; widgets want a QColor.
QColor Colour_Of(qint32 value);
qint32 Colour_Value(const QColor& colour);

// The colour of property range index (0 = the base range) from the list of "\setc.ini".
// A list shorter than the ranges is used again from its first colour; an empty list
// gives white, so every range line stays visible.
QColor Range_Colour(const QVector<qint32>& colours, int index);
