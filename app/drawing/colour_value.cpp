#include "drawing/colour_value.h"

QColor Colour_Of(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

qint32 Colour_Value(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return rgb.red() + rgb.green() * 256 + rgb.blue() * 65536;
}

QColor Range_Colour(const QVector<qint32>& colours, int index)
{
    if (colours.isEmpty())
        return Qt::white;
    return Colour_Of(colours[index % colours.size()]);
}
