// The beam schematic: background, scale marks, property-range lines, the beam picture,
// the self-weight symbol, the icons of loads and supports and the selection frame, in
// the schematic's user frame (x -10 .. 110 left to right, y 50 .. -50 top to bottom)
// mapped onto any rectangle of any painter.
#pragma once

#include "model/beam_model.h"
#include "model/cond_slots.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>
#include <QVector>

#include <optional>

class QPainter;

// User coordinates to the device pixels of target.
QTransform Schematic_Transform(const QRectF& target);
QRectF Device_Rect(const QTransform& transform, const User_Rect& rect);

// The property ranges as lines under the beam, at height -5: the base range from x = 0
// to 99.7, then every further range over its stretch (start and end x 99.7 / L, with L
// the length field read as a number), later ranges over earlier ones. colours are those
// of "\setc.ini", range i taking colour i.
struct Range_Line {
    double x1 = 0;
    double x2 = 0;
    QColor colour;
};
inline constexpr double Range_Line_Y = -5;
QVector<Range_Line> Range_Lines(const BeamModel& model, const QVector<qint32>& colours);

// The scale marks at the left end, the middle and the right end: x of each, and the y
// where their labels stand.
inline constexpr double Mark_Top = 26;
inline constexpr double Mark_Bottom = -30;
// Where the self-weight symbol stands: left of the beam.
User_Rect Gravity_Image_Rect();

struct Schematic_Scene {
    QColor background = QColor(64, 64, 64);
    QImage beam_image;                      // null: a plain grey beam
    bool marks = true;                      // the three scale marks
    QColor mark_colour = QColor(200, 200, 200);
    QVector<Range_Line> range_lines;
    bool gravity = false;
    const Cond_Slots* icons = nullptr;
    std::optional<User_Rect> selection;
};

void Draw_Schematic(QPainter& painter, const QRectF& target, const Schematic_Scene& scene);
