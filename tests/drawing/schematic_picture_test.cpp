#include "drawing/cond_icons.h"
#include "drawing/schematic_picture.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// Text needs a running application; one for the whole program.
void Ensure_Application()
{
    static int argc = 1;
    static char name[] = "schematic_picture_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
}

// The smallest rectangle holding every pixel that was painted.
QRect Painted_Area(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

TEST(SchematicPicture, TheUserFrameFillsTheTarget)
{
    const QTransform transform = Schematic_Transform(QRectF(10, 20, 1200, 300));
    EXPECT_EQ(transform.map(QPointF(-10, 50)), QPointF(10, 20));
    EXPECT_EQ(transform.map(QPointF(110, -50)), QPointF(1210, 320));
    EXPECT_EQ(transform.map(QPointF(0, 0)), QPointF(110, 170));
    EXPECT_EQ(Device_Rect(transform, Beam_Picture_Rect()), QRectF(110, 158, 1000, 24));
}

TEST(SchematicPicture, RangeLinesRunOverEachStretchInTheirColours)
{
    BeamModel model = Default_Beam_Model();
    model.ranges.append({"30", "150", "MAT1", "SCT1"});
    model.ranges.append({"150", "300", "MAT1", "SCT1"});
    const QVector<qint32> colours{0x0000FF, 0x00FF00};
    const QVector<Range_Line> lines = Range_Lines(model, colours);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_DOUBLE_EQ(lines[0].x1, 0);
    EXPECT_DOUBLE_EQ(lines[0].x2, 99.7);
    EXPECT_EQ(lines[0].colour, QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(lines[1].x1, 9.97);
    EXPECT_DOUBLE_EQ(lines[1].x2, 49.85);
    EXPECT_EQ(lines[1].colour, QColor(0, 255, 0));
    // Too few colours: the list is used again from its first.
    EXPECT_DOUBLE_EQ(lines[2].x2, 99.7);
    EXPECT_EQ(lines[2].colour, QColor(255, 0, 0));

    // A length that is no number leaves the base range alone.
    model.length = QStringLiteral("abc");
    EXPECT_EQ(Range_Lines(model, {}).size(), 1);
    EXPECT_EQ(Range_Lines(model, {})[0].colour, QColor(Qt::white));
}

TEST(SchematicPicture, EverySymbolStaysInItsIconAtSmallAndLargeScales)
{
    Ensure_Application();
    const Icon_Detail detail{{true, true, true}, true};
    for (const QSizeF picture : {QSizeF(1000, 250), QSizeF(1600, 600)}) {
        const QTransform transform = Schematic_Transform(QRectF(QPointF(), picture));
        for (const Cond_Kind kind : All_Cond_Kinds()) {
            SCOPED_TRACE(Cond_Kind_Text(kind).toStdString() + " at " + std::to_string(picture.width()));
            const QRectF box = Device_Rect(transform, Cond_Icon_Rect(kind, {30, 60}));
            QImage image(picture.toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                Draw_Cond_Icon(painter, kind, box, detail);
            }
            const QRect painted = Painted_Area(image);
            // The dark rim may reach a little past the icon.
            EXPECT_TRUE(box.adjusted(-4, -4, 4, 4).contains(painted)) << "painted " << painted.x() << "," << painted.y() << " " << painted.width() << "x" << painted.height() << " box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
            // The symbol fills its icon across or down.
            EXPECT_GT(std::max(painted.width() / box.width(), painted.height() / box.height()), 0.6);
        }
    }
}

TEST(SchematicPicture, TheBeamLiesCentredOnTheAxisWithItsRangeLinesBelow)
{
    Ensure_Application();
    QImage beam(4, 2, QImage::Format_RGB32);
    beam.fill(Qt::red);
    Schematic_Scene scene;
    scene.background = Qt::black;
    scene.beam_image = beam;
    scene.marks = false;
    scene.range_lines = Range_Lines(Default_Beam_Model(), {0x00FF00});
    // At 1200 x 300: 10 pixels a unit across, 3 down, the beam over x 100 .. 1100, y 138 .. 162.
    for (const QSize size : {QSize(1200, 300), QSize(2400, 600)}) {
        SCOPED_TRACE(size.width());
        const double across = size.width() / 120.0;
        const double down = size.height() / 100.0;
        QImage picture(size, QImage::Format_RGB32);
        {
            QPainter painter(&picture);
            Draw_Schematic(painter, QRectF(QPointF(), size), scene);
        }
        const auto at = [&](double x, double y) {
            return QColor(picture.pixel(qRound((x + 10) * across), qRound((50 - y) * down)));
        };
        EXPECT_EQ(at(50, 0), QColor(Qt::red));
        EXPECT_EQ(at(1, 3.5), QColor(Qt::red));
        EXPECT_EQ(at(99, -3.5), QColor(Qt::red));
        EXPECT_EQ(at(50, 4.8), QColor(Qt::black));
        EXPECT_EQ(at(-1, 0), QColor(Qt::black));
        EXPECT_EQ(at(101, 0), QColor(Qt::black));
        EXPECT_EQ(at(50, -5), QColor(Qt::green));
    }
}
