// A picture's user coordinate frame: the user coordinates at its left, top, right and
// bottom edges, mapped onto whatever rectangle the picture is painted in.
#pragma once

#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QTransform>

struct User_Frame {
    double left = 0;
    double top = 0;
    double right = 1;
    double bottom = 1;
};

QTransform User_Transform(const User_Frame& frame, const QRectF& target);

// A thin line of the picture (an axis, a limit line) drawn exactly `width` device pixels
// wide, laid on pixel centres so that it stays sharp with antialiasing on.
void Paint_Sharp_Line(QPainter& painter, const QTransform& transform, const QLineF& user_line, const QColor& colour,
                      int width = 1);
