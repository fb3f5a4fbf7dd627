#include "drawing/colour_ramp.h"

#include <QPainter>

#include <cmath>

namespace {

std::array<QRgb, Ramp_Last + 1> Build_Ramp()
{
    std::array<QRgb, Ramp_Last + 1> ramp{};
    for (int v = 0; v <= 255; ++v)
        ramp[v] = qRgb(0, v, 255);
    for (int i = 256; i <= 510; ++i)
        ramp[i] = qRgb(0, 255, 510 - i);
    for (int i = 511; i <= 765; ++i)
        ramp[i] = qRgb(i - 510, 255, 0);
    for (int i = 766; i <= 1020; ++i)
        ramp[i] = qRgb(255, 1020 - i, 0);
    return ramp;
}

QImage Build_Ramp_Image(bool inverted)
{
    QImage image(1, Ramp_Last + 1, QImage::Format_RGB32);
    for (int i = 0; i <= Ramp_Last; ++i)
        image.setPixel(0, inverted ? i : Ramp_Last - i, ColourRamp()[i]);
    return image;
}

}  // namespace

const std::array<QRgb, Ramp_Last + 1>& ColourRamp()
{
    static const std::array<QRgb, Ramp_Last + 1> ramp = Build_Ramp();
    return ramp;
}

int Ramp_Index(double fraction)
{
    const double scaled = std::fabs(fraction) * Ramp_Last;
    if (!(scaled >= 0))
        return 0;
    return scaled >= Ramp_Last ? Ramp_Last : static_cast<int>(scaled);
}

QColor RampColour(double value, double maximum)
{
    return QColor(ColourRamp()[Ramp_Index(value / maximum)]);
}

const QImage& Ramp_Image(bool inverted)
{
    static const QImage upright = Build_Ramp_Image(false);
    static const QImage upside_down = Build_Ramp_Image(true);
    return inverted ? upside_down : upright;
}

void Paint_Colour_Bar(QPainter& painter, const QRectF& rect, bool inverted)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(rect, Ramp_Image(inverted));
    painter.restore();
}
