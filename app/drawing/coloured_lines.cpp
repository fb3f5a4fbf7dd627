#include "drawing/coloured_lines.h"

#include <QPen>

#include <cmath>

namespace {

bool Same_Point(QPointF a, QPointF b)
{
    // Pieces computed on either side of a node meet within rounding.
    constexpr double tolerance = 1E-12;
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

}  // namespace

void Coloured_Lines::Add(QPointF a, QPointF b, QRgb colour, bool straight_on)
{
    if (!broken && !lines.empty()) {
        Coloured_Line& last = lines.back();
        if (last.colour == colour && Same_Point(last.points.back(), a)) {
            if (straight_on && last.points.size() > 1)
                last.points.back() = b;
            else
                last.points.append(b);
            return;
        }
    }
    lines.push_back({colour, QPolygonF{a, b}});
    broken = false;
}

void Coloured_Lines::Break()
{
    broken = true;
}

void Paint_Coloured_Lines(QPainter& painter, const QTransform& transform, const Coloured_Lines& lines, int width)
{
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    for (const Coloured_Line& line : lines.Lines()) {
        pen.setColor(QColor(line.colour));
        painter.setPen(pen);
        painter.drawPolyline(transform.map(line.points));
    }
}
