// The result pictures rendered on images, read back pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <set>

#include "drawing/colour_ramp.h"
#include "drawing/coloured_beam.h"
#include "drawing/result_diagrams.h"

namespace {

constexpr QRgb Background = 0xFF404040;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Red = 0xFFFF0000;
const QSize Size(600, 300);

QImage Render(const std::function<void(QPainter&, const QRectF&)>& paint, bool antialiased = false)
{
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(Size)));
    return image;
}

QImage Render_Diagram(const Diagram_Picture& diagram, bool antialiased = false)
{
    return Render([&](QPainter& painter, const QRectF& target) { Paint_Diagram(painter, target, diagram); },
                  antialiased);
}

// Pixel column of user x, pixel row of user y in the diagram frame.
int Column_Of(double x) { return static_cast<int>((x + 0.1) / 1.2 * Size.width()); }
int Row_Of(double y, double range = 1.5) { return static_cast<int>((range - y) / (2 * range) * Size.height()); }

// The rows of a column that hold neither the background nor the axis colour.
std::vector<int> Curve_Rows(const QImage& image, int column)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb pixel = image.pixel(column, y);
        if (pixel != Background && pixel != Axis_Colour)
            rows.push_back(y);
    }
    return rows;
}

std::set<QRgb> Colours_Except(const QImage& image, std::set<QRgb> ignored)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!ignored.count(image.pixel(x, y)))
                colours.insert(image.pixel(x, y));
    return colours;
}

const std::vector<double> Three_Nodes{0, 0.5, 1};

}  // namespace

TEST(Colour_Ramp_Test, HasItsAnchorsAndEndsAt1020)
{
    const auto& ramp = ColourRamp();
    ASSERT_EQ(ramp.size(), 1021u);
    const std::pair<int, QRgb> anchors[]{{0, qRgb(0, 0, 255)},   {255, qRgb(0, 255, 255)}, {256, qRgb(0, 255, 254)},
                                         {510, qRgb(0, 255, 0)}, {511, qRgb(1, 255, 0)},   {765, qRgb(255, 255, 0)},
                                         {766, qRgb(255, 254, 0)}, {1020, qRgb(255, 0, 0)}};
    for (const auto& [index, colour] : anchors)
        EXPECT_EQ(ramp[index], colour) << index;
    // The index is the integer part of |value / maximum| x 1020, held to the ramp.
    EXPECT_EQ(RampColour(-10, 10).rgb(), Red);
    EXPECT_EQ(RampColour(0.999, 1).rgb(), ramp[1018]);
    EXPECT_EQ(Ramp_Index(1.5), 1020);
    EXPECT_EQ(Ramp_Index(std::nan("")), 0);
}

TEST(Diagram_Test, AnElementFromPlusMToMinusMIsPureBlue)
{
    for (const double m : {1.0, 250.0, 1E+6}) {
        const Diagram_Picture diagram = Moment_Diagram({0, 1}, {m, -m}, m, 3);
        EXPECT_EQ(Colours_Except(Render_Diagram(diagram), {Background, Axis_Colour}), std::set<QRgb>{Blue}) << m;
    }
}

TEST(Diagram_Test, CurveStaysWithinPlusMinusOneAndItsExtremeTouchesTheEdge)
{
    const Diagram_Picture diagram = Moment_Diagram(Three_Nodes, {0, -400, 0}, 400, 1);
    const QImage image = Render_Diagram(diagram);
    const std::vector<int> rows = Curve_Rows(image, Column_Of(0.5));
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows.front(), Row_Of(-1), 1);
    // Nothing is drawn beyond the band of -1 .. 1.
    for (int x = 0; x < image.width(); ++x)
        for (const int y : Curve_Rows(image, x))
            EXPECT_TRUE(y >= Row_Of(1) - 1 && y <= Row_Of(-1) + 1) << x << "," << y;
}

TEST(Diagram_Test, MomentSignMirrorsTheCurveAndKeepsItsColours)
{
    const std::vector<double> moments{0, 300, 120};
    const std::vector<double> mirrored{0, -300, -120};
    const QImage image = Render_Diagram(Moment_Diagram(Three_Nodes, moments, 300, 2));
    const QImage flipped = Render_Diagram(Moment_Diagram(Three_Nodes, mirrored, 300, 2));
    const int axis_row = Row_Of(0);
    for (const double x : {0.1, 0.25, 0.4, 0.6, 0.75, 0.9}) {
        const int column = Column_Of(x);
        const std::vector<int> rows = Curve_Rows(image, column);
        const std::vector<int> mirrored_rows = Curve_Rows(flipped, column);
        ASSERT_FALSE(rows.empty());
        ASSERT_FALSE(mirrored_rows.empty());
        EXPECT_NEAR(rows.front() + mirrored_rows.back(), 2 * axis_row, 2) << x;
        EXPECT_EQ(image.pixel(column, rows[rows.size() / 2]), flipped.pixel(column, mirrored_rows[mirrored_rows.size() / 2]))
            << x;
    }
}

TEST(Diagram_Test, AxisStaysOnePixelWideWhateverTheLineWidth)
{
    for (const bool antialiased : {false, true}) {
        const QImage image = Render_Diagram(Moment_Diagram(Three_Nodes, {0, 100, 0}, 100, 5), antialiased);
        // Away from the curve's ends the axis is alone in its column.
        int axis_rows = 0;
        for (int y = 0; y < image.height(); ++y)
            axis_rows += image.pixel(Column_Of(0.5), y) == Axis_Colour;
        EXPECT_EQ(axis_rows, 1) << antialiased;
        EXPECT_GE(Curve_Rows(image, Column_Of(0.5)).size(), 5u);
    }
}

TEST(Diagram_Test, ShearForceChangesColourAlongOneElement)
{
    const Diagram_Picture diagram = Shear_Diagram({0, 1}, {-100, 100}, 100, 3);
    const QImage image = Render_Diagram(diagram);
    // Near red at both ends, near blue in the middle: each of the fifty pieces takes the
    // colour of its own mean (-98 first, -2 and +2 around the middle, +98 last).
    EXPECT_EQ(image.pixel(Column_Of(0.01), Row_Of(-0.98)), ColourRamp()[Ramp_Index(0.98)]);
    EXPECT_EQ(image.pixel(Column_Of(0.5), Row_Of(0)), ColourRamp()[Ramp_Index(0.02)]);
    EXPECT_EQ(image.pixel(Column_Of(0.99), Row_Of(0.98)), ColourRamp()[Ramp_Index(0.98)]);
}

TEST(Diagram_Test, ZeroMaximumDrawsTheAxisOnly)
{
    const QImage image = Render_Diagram(Moment_Diagram(Three_Nodes, {0, 0, 0}, 0, 3));
    EXPECT_EQ(Colours_Except(image, {Background}), std::set<QRgb>{Axis_Colour});
}

TEST(Coloured_Beam_Test, StartKeysScaleTheDeflectionAndColourByTheLargerEndStress)
{
    ResultSet results;
    results.deflection = {0, -2, 0};
    results.bending_stress = {0, 50, 10};
    const Beam_Quantities quantities = PrepareBeamQuantities(results, Result_Key::Def, Result_Key::Stress);
    const auto picture = Coloured_Beam(Three_Nodes, quantities, Result_Key::Def, Result_Key::Stress, 1);
    ASSERT_TRUE(picture);
    const QImage image = Render([&](QPainter& painter, const QRectF& target) {
        Paint_Coloured_Beam(painter, target, &*picture, Start_Deform_Range);
    });
    // Both elements have 50 at one end: red, the lowest point at -1 of a +-1.5 frame.
    EXPECT_EQ(Colours_Except(image, {Background, Axis_Colour}), std::set<QRgb>{Red});
    EXPECT_NEAR(Curve_Rows(image, Column_Of(0.5)).back(), Row_Of(-1), 1);
}

TEST(Coloured_Beam_Test, AColourLimitBelowTheMaximumPaintsRed)
{
    ResultSet results;
    results.deflection = {0, -1, -1, 0};
    results.bending_stress = {10, 10, 40, 40};
    Beam_Quantities quantities = PrepareBeamQuantities(results, Result_Key::Def, Result_Key::Stress);
    const std::vector<double> positions{0, 0.3, 0.6, 1};
    const auto colours = [&] {
        const auto picture = Coloured_Beam(positions, quantities, Result_Key::Def, Result_Key::Stress, 1);
        std::vector<QRgb> by_element;
        for (const Coloured_Line& line : picture->curve.Lines())
            by_element.push_back(line.colour);
        return by_element;
    };
    EXPECT_EQ(colours(), (std::vector<QRgb>{ColourRamp()[255], ColourRamp()[1020]}));
    quantities.colour_cap = 10;
    EXPECT_EQ(colours(), std::vector<QRgb>{Red});
}

TEST(Coloured_Beam_Test, SafetyFactorDeformationLeavesGapsAndDrawsTheLineAtOne)
{
    ResultSet results;
    // No factor at node 0; node 3 at or above the limit of 4.
    results.bending_safety = {0, 2, 3, 6, 2, 2};
    Beam_Quantities quantities = PrepareBeamQuantities(results, Result_Key::SF_Bend, Result_Key::SF_Bend);
    quantities.deform_cap = 4;
    quantities.colour_cap = 4;
    const std::vector<double> positions{0, 0.2, 0.4, 0.6, 0.8, 1};
    const auto picture = Coloured_Beam(positions, quantities, Result_Key::SF_Bend, Result_Key::SF_Bend, 1);
    ASSERT_TRUE(picture);
    // Elements 1-2 and 4-5 only; the smaller factor is the redder.
    ASSERT_EQ(picture->curve.Lines().size(), 2u);
    EXPECT_EQ(picture->curve.Lines()[0].points, QPolygonF({{0.2, 0.5}, {0.4, 0.75}}));
    EXPECT_EQ(picture->curve.Lines()[0].colour, ColourRamp()[Ramp_Index(1 - 0.75)]);
    EXPECT_EQ(picture->curve.Lines()[1].colour, ColourRamp()[Ramp_Index(1 - 0.5)]);
    ASSERT_TRUE(picture->safety_line);
    EXPECT_DOUBLE_EQ(*picture->safety_line, 0.25);
    const QImage image = Render([&](QPainter& painter, const QRectF& target) {
        Paint_Coloured_Beam(painter, target, &*picture, Start_Deform_Range);
    });
    EXPECT_EQ(image.pixel(Column_Of(0.1), Row_Of(0.25) ), Safety_Line_Colour);
}

TEST(Coloured_Beam_Test, AZeroDivisorDrawsNothingButTheAxis)
{
    ResultSet results;
    results.deflection = {0, 0, 0};
    results.bending_stress = {0, 5, 0};
    const Beam_Quantities quantities = PrepareBeamQuantities(results, Result_Key::Def, Result_Key::Stress);
    EXPECT_FALSE(Coloured_Beam(Three_Nodes, quantities, Result_Key::Def, Result_Key::Stress, 1));
}
