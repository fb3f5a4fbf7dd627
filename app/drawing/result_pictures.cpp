#include "drawing/result_pictures.h"

#include "drawing/colour_key.h"
#include "drawing/colour_value.h"
#include "drawing/coloured_beam.h"
#include "drawing/result_diagrams.h"
#include "model/number_text.h"

namespace {

const QString Label_Pattern = QStringLiteral("0.000e+#");

Colour_Key Key(double top, qint32 background)
{
    Colour_Key key;
    key.top_text = Format_Number(top, Label_Pattern);
    key.bottom_text = Format_Number(0, Label_Pattern);
    key.title_colour = Colour_Of(background).lightness() < 128 ? 0xFFFFFFFF : 0xFF000000;
    return key;
}

void Paint_Diagram_Picture(QPainter& painter, const QRectF& target, const Diagram_Picture& picture, double maximum,
                           qint32 background)
{
    painter.fillRect(target, Colour_Of(background));
    Paint_Diagram(painter, target, picture);
    Paint_Colour_Key(painter, target, Key(maximum, background));
}

}  // namespace

void Paint_Moment_Picture(QPainter& painter, const QRectF& target, const Run_Results& results,
                          const Settings& settings)
{
    const double maximum = results.state.extremes.max_moment;
    Paint_Diagram_Picture(painter, target,
                          Moment_Diagram(Beam_Positions(results.nodes), results.state.results.bending_moment, maximum,
                                         settings.line_width),
                          maximum, settings.diagram_background);
}

void Paint_Shear_Picture(QPainter& painter, const QRectF& target, const Run_Results& results,
                         const Settings& settings)
{
    const double maximum = results.state.extremes.max_shear_force;
    Paint_Diagram_Picture(painter, target,
                          Shear_Diagram(Beam_Positions(results.nodes), results.state.results.shear_force, maximum,
                                        settings.line_width),
                          maximum, settings.diagram_background);
}

void Paint_Beam_Picture(QPainter& painter, const QRectF& target, const Run_Results& results,
                        const Settings& settings)
{
    // The start keys never ask for a limit.
    const Beam_Quantities quantities =
        PrepareBeamQuantities(results.state.results, Start_Deform_Key, Start_Colour_Key);
    const std::optional<Coloured_Beam_Picture> curve = Coloured_Beam(
        Beam_Positions(results.nodes), quantities, Start_Deform_Key, Start_Colour_Key, settings.line_width);
    painter.fillRect(target, Colour_Of(settings.result_background));
    Paint_Coloured_Beam(painter, target, curve ? &*curve : nullptr, Start_Deform_Range);
    Colour_Key key = Key(quantities.colour_cap, settings.result_background);
    key.title = Display_Title(Start_Colour_Key, Start_Deform_Key);
    Paint_Colour_Key(painter, target, key);
}
