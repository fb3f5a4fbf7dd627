#include "drawing/colour_key.h"

#include <QFontMetricsF>

#include <algorithm>

#include "drawing/colour_ramp.h"

QRectF Colour_Bar_Rect(const QRectF& target)
{
    // Centred in the margin right of the beam's end (user x 1.0 to 1.1 of 1.2).
    const double width = std::clamp(target.width() / 80, 8.0, 18.0);
    const double centre_x = target.left() + target.width() * (1.15 / 1.2);
    return {centre_x - width / 2, target.top() + target.height() * 0.2, width, target.height() * 0.6};
}

void Paint_Colour_Key(QPainter& painter, const QRectF& target, const Colour_Key& key)
{
    const QRectF bar = Colour_Bar_Rect(target);
    Paint_Colour_Bar(painter, bar, key.inverted);
    painter.save();
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const double right = target.right() - 2;
    const auto label = [&](const QString& text, double top, QRgb colour) {
        const double width = metrics.horizontalAdvance(text);
        const double left = std::min(bar.center().x() - width / 2, right - width);
        painter.setPen(QColor::fromRgb(colour));
        painter.drawText(QPointF(left, top + metrics.ascent()), text);
    };
    label(key.top_text, bar.top() - line - 2, key.inverted ? Key_Blue : Key_Red);
    label(key.bottom_text, bar.bottom() + 2, key.inverted ? Key_Red : Key_Blue);
    if (!key.title.isEmpty()) {
        painter.setPen(QColor::fromRgb(key.title_colour));
        painter.drawText(QPointF(target.left() + line / 2, target.top() + line / 2 + metrics.ascent()), key.title);
    }
    painter.restore();
}
