#include "drawing/section_sketches.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>

namespace {

// Both drawings live in a 100 x 100 frame, y down, mapped onto the largest square of the target.
constexpr double Frame = 100;

QTransform Frame_Transform(const QRectF& target)
{
    const double side = std::min(target.width(), target.height());
    QTransform transform;
    transform.translate(target.center().x() - side / 2, target.center().y() - side / 2);
    transform.scale(side / Frame, side / Frame);
    return transform;
}

const QColor Steel(180, 190, 205);
const QColor Line(40, 40, 40);
const QColor Dimension(30, 80, 200);

// A dimension line with arrow heads from a to b and its letter beside the middle.
void Dimension_Line(QPainter& painter, const QTransform& frame, QPointF a, QPointF b, const QString& letter,
                    QPointF letter_offset)
{
    const QPointF pa = frame.map(a), pb = frame.map(b);
    painter.setPen(QPen(Dimension, 1));
    painter.drawLine(pa, pb);
    const QLineF line(pa, pb);
    for (const auto& [tip, angle] : {std::pair{pa, line.angle()}, std::pair{pb, line.angle() + 180}}) {
        QLineF wing(tip, tip + QPointF(7, 0));
        QPainterPath head;
        head.moveTo(tip);
        wing.setAngle(angle + 20);
        head.lineTo(wing.p2());
        wing.setAngle(angle - 20);
        head.lineTo(wing.p2());
        head.closeSubpath();
        painter.fillPath(head, Dimension);
    }
    const QPointF middle = frame.map((a + b) / 2 + letter_offset);
    const QRectF box(middle - QPointF(20, 10), QSizeF(40, 20));
    painter.drawText(box, Qt::AlignCenter, letter);
}

void Prepare(QPainter& painter, const QRectF& target)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(std::max(10, int(std::min(target.width(), target.height()) / 12)));
    font.setBold(true);
    painter.setFont(font);
}

} // namespace

void Paint_Rectangle_Sketch(QPainter& painter, const QRectF& target)
{
    painter.save();
    Prepare(painter, target);
    const QTransform frame = Frame_Transform(target);
    QPainterPath shape;
    shape.addRect(30, 12, 40, 70);
    shape.addRect(40, 30, 20, 34);
    painter.setPen(QPen(Line, 1.5));
    painter.setBrush(Steel);
    painter.drawPath(frame.map(shape));
    Dimension_Line(painter, frame, {30, 92}, {70, 92}, QStringLiteral("B"), {0, 5});
    Dimension_Line(painter, frame, {18, 12}, {18, 82}, QStringLiteral("H"), {-8, 0});
    Dimension_Line(painter, frame, {40, 47}, {60, 47}, QStringLiteral("b"), {0, -6});
    Dimension_Line(painter, frame, {82, 30}, {82, 64}, QStringLiteral("h"), {8, 0});
    painter.restore();
}

void Paint_Tube_Sketch(QPainter& painter, const QRectF& target)
{
    painter.save();
    Prepare(painter, target);
    const QTransform frame = Frame_Transform(target);
    QPainterPath shape;
    shape.addEllipse(QPointF(50, 48), 34, 34);
    shape.addEllipse(QPointF(50, 48), 20, 20);
    painter.setPen(QPen(Line, 1.5));
    painter.setBrush(Steel);
    painter.drawPath(frame.map(shape));
    Dimension_Line(painter, frame, {16, 92}, {84, 92}, QStringLiteral("D"), {0, 5});
    Dimension_Line(painter, frame, {30, 48}, {70, 48}, QStringLiteral("d"), {0, -7});
    painter.restore();
}
