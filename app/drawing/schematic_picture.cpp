#include "drawing/schematic_picture.h"

#include "drawing/colour_value.h"
#include "drawing/cond_icons.h"
#include "model/number_text.h"

#include <QHash>
#include <QLinearGradient>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QSet>

#include <cmath>

namespace {

constexpr double Frame_Left = -10;
constexpr double Frame_Top = 50;
constexpr double Frame_Width = 120;
constexpr double Frame_Height = 100;
constexpr double Range_Line_Full_Length = 99.7;

void Draw_Marks(QPainter& painter, const QTransform& transform, const QColor& colour)
{
    QPen pen(colour, 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (const double x : {0.0, 50.0, 100.0})
        painter.drawLine(transform.map(QPointF(x, Mark_Top)), transform.map(QPointF(x, Mark_Bottom)));
}

void Draw_Range_Lines(QPainter& painter, const QTransform& transform, const QVector<Range_Line>& lines)
{
    for (const Range_Line& line : lines) {
        QPen pen(line.colour, 2, Qt::SolidLine, Qt::FlatCap);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(transform.map(QPointF(line.x1, Range_Line_Y)), transform.map(QPointF(line.x2, Range_Line_Y)));
    }
}

// An icon as it shows: an icon just like one already painted adds nothing to see.
struct Painted_Icon {
    Cond_Kind kind;
    QRect box;
    Icon_Detail detail;
    bool operator==(const Painted_Icon&) const = default;
};

size_t qHash(const Painted_Icon& icon, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(icon.kind), icon.box.x(), icon.box.y(), icon.box.width(),
                      icon.box.height(), icon.detail.held.tx, icon.detail.held.ty, icon.detail.held.rt,
                      icon.detail.wall_on_left);
}

void Draw_Icons(QPainter& painter, const QTransform& transform, const Cond_Slots& icons)
{
    QSet<Painted_Icon> painted;
    for (const Cond_Icon_Ref& ref : icons.Stacking()) {
        const Cond_Icon* icon = icons.Icon(ref);
        if (!icon || !icon->shown)
            continue;
        const QRectF box = Device_Rect(transform, icon->rect);
        const Icon_Detail detail = Icon_Detail_Of(ref.kind, *icon);
        const Painted_Icon key{ref.kind, box.toRect(), detail};
        if (painted.contains(key))
            continue;
        painted.insert(key);
        Paint_Cond_Icon(painter, ref.kind, box, detail);
    }
}

// The beam picture scaled to the beam's pixels; the last one is kept, since a window
// repaints at the same size far more often than it changes size.
QImage Scaled_Beam(const QImage& image, QSize size, double scale)
{
    static QMutex mutex;
    static qint64 source = 0;
    static QImage scaled;
    const QMutexLocker lock(&mutex);
    if (source != image.cacheKey() || scaled.size() != size * scale || scaled.devicePixelRatio() != scale) {
        scaled = image.scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(scale);
        source = image.cacheKey();
    }
    return scaled;
}

void Draw_Beam(QPainter& painter, const QRectF& box, const QImage& image)
{
    if (!image.isNull()) {
        const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
                            painter.transform().type() <= QTransform::TxTranslate;
        if (raster) {
            const QRect pixels = box.toRect();
            const double scale = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
            painter.drawImage(pixels.topLeft(), Scaled_Beam(image, pixels.size(), scale));
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(box, image);
        }
        return;
    }
    // Without its picture the beam still shows: a plain steel strip.
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, QColor(230, 230, 230));
    shade.setColorAt(1, QColor(110, 110, 110));
    painter.fillRect(box, shade);
}

} // namespace

QTransform Schematic_Transform(const QRectF& target)
{
    const double sx = target.width() / Frame_Width;
    const double sy = -target.height() / Frame_Height;
    return QTransform(sx, 0, 0, sy, target.left() - Frame_Left * sx, target.top() - Frame_Top * sy);
}

QRectF Device_Rect(const QTransform& transform, const User_Rect& rect)
{
    return QRectF(transform.map(QPointF(rect.left, rect.top)),
                  transform.map(QPointF(rect.left + rect.width, rect.top - rect.height)))
        .normalized();
}

QVector<Range_Line> Range_Lines(const BeamModel& model, const QVector<qint32>& colours)
{
    QVector<Range_Line> lines;
    lines.append({0, Range_Line_Full_Length, Range_Colour(colours, 0)});
    const double length = Leading_Number(model.length);
    if (!(length > 0) || !std::isfinite(length))
        return lines;
    for (qsizetype i = 1; i < model.ranges.size(); ++i) {
        const PropertyRange& range = model.ranges[i];
        lines.append({Leading_Number(range.start) * Range_Line_Full_Length / length,
                      Leading_Number(range.end) * Range_Line_Full_Length / length,
                      Range_Colour(colours, static_cast<int>(i))});
    }
    return lines;
}

User_Rect Gravity_Image_Rect()
{
    return {-8.5, 18, 5, 36};
}

void Draw_Schematic(QPainter& painter, const QRectF& target, const Schematic_Scene& scene)
{
    painter.save();
    painter.setClipRect(target);
    painter.fillRect(target, scene.background);
    const QTransform transform = Schematic_Transform(target);
    if (scene.marks)
        Draw_Marks(painter, transform, scene.mark_colour);
    Draw_Range_Lines(painter, transform, scene.range_lines);
    Draw_Beam(painter, Device_Rect(transform, Beam_Picture_Rect()), scene.beam_image);
    if (scene.gravity)
        Draw_Gravity_Symbol(painter, Device_Rect(transform, Gravity_Image_Rect()));
    if (scene.icons)
        Draw_Icons(painter, transform, *scene.icons);
    if (scene.selection)
        Draw_Selection_Frame(painter, Device_Rect(transform, *scene.selection));
    painter.restore();
}
