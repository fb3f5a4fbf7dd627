#include "documents/report_schematic.h"

#include <QFontMetricsF>

#include "drawing/colour_value.h"
#include "drawing/schematic_picture.h"
#include "model/beam_length.h"
#include "model/cond_slots.h"
#include "model/record_text.h"

namespace {

Cond_Slots Placed_Symbols(const BeamModel& model)
{
    Cond_Slots symbols;
    const double length_mm = Beam_Length_mm(model);
    for (const LoadRecord& load : model.loads) {
        QString slot = QStringLiteral("AUTO");
        symbols.Put_Cond_Image(load.kind, Locate_To_mm(load.position), Load_All_Data(load), slot, length_mm);
    }
    for (const ConstraintRecord& support : model.constraints) {
        QString slot = QStringLiteral("AUTO");
        symbols.Put_Cond_Image(support.kind, Locate_To_mm(support.position), Constraint_All_Data(support), slot,
                             length_mm);
    }
    return symbols;
}

// "0", the half length and the length, each under its scale mark, with the unit.
void Paint_Mark_Labels(QPainter& painter, const QTransform& transform, const BeamModel& model, const QColor& colour)
{
    BeamModel laid_out = model;
    const Length_Edit edit = Set_Beam_Length(laid_out, model.length);
    const QString unit = QLatin1Char(' ') + model.length_unit;
    const std::initializer_list<std::pair<QString, double>> marks{
        {QStringLiteral("0"), 0.0}, {edit.mid_label + unit, 50.0}, {edit.end_label + unit, 100.0}};
    const QFontMetricsF metrics(painter.font());
    painter.setPen(colour);
    for (const auto& [text, x] : marks) {
        const QPointF mark = transform.map(QPointF(x, Mark_Bottom));
        painter.drawText(QPointF(mark.x() - metrics.horizontalAdvance(text) / 2, mark.y() + metrics.ascent() + 2),
                         text);
    }
}

}  // namespace

void Paint_Report_Schematic(QPainter& painter, const QRectF& target, const BeamModel& model,
                            const Settings& settings, const QVector<qint32>& range_colours,
                            const QImage& beam_image)
{
    const Cond_Slots symbols = Placed_Symbols(model);
    Schematic_Scene scene;
    scene.background = Colour_Of(settings.input_background);
    scene.mark_colour = scene.background.lightness() < 128 ? QColor(200, 200, 200) : QColor(64, 64, 64);
    scene.beam_image = beam_image;
    scene.range_lines = Range_Lines(model, range_colours);
    scene.gravity = model.self_weight;
    scene.icons = &symbols;
    Draw_Schematic(painter, target, scene);
    Paint_Mark_Labels(painter, Schematic_Transform(target), model, scene.mark_colour);
}
