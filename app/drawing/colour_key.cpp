#include "drawing/colour_key.h"

#include <QFontMetricsF>

#include <algorithm>

#include "drawing/colour_ramp.h"

QRectF Colour_Bar_Rect(const QRectF& target, double range)
{
    const double width = std::clamp(target.width() / 80, 8.0, 18.0);
    const double half = target.height() / 2;
    const double reach = std::min(1.0, range) / range * half * 0.9;
    const double centre_x = target.left() + target.width() * (1.05 / 1.2);
    return {centre_x - width / 2, target.top() + half - reach, width, 2 * reach};
}

void Paint_Colour_Key(QPainter& painter, const QRectF& target, double range, const Colour_Key& key)
{
    const QRectF bar = Colour_Bar_Rect(target, range);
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
