// A picture box of the result side: paints itself through app/drawing at its current size
// and reports the mouse in the horizontal user coordinate of the result pictures, where
// the beam runs from 0 to 1.
#pragma once

#include <QFrame>
#include <QImage>

#include <functional>

class QPainter;

class Result_Picture : public QFrame {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter& painter, const QRectF& target)>;

    Result_Picture(const QString& name, QWidget* parent);
    void Set_Painter(Painter painter);
    // The picture changed: it is painted again at the next repaint.
    void Redraw();

    // The horizontal user coordinate of a pixel column: -0.1 at the left edge, 1.1 at the right.
    double User_X(double pixel_x) const;

signals:
    void Mouse_Moved(double user_x, QPoint pixel);
    void Clicked();
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Painter painter_;
    // The picture as last painted: a repaint that follows no change (an exposed window, a
    // panel moved over it) copies it instead of drawing every element again.
    QImage painted;
};

// A fixed picture of the colour ramp: blue at the bottom and red at the top, or inverted.
class Colour_Bar_Image : public QWidget {
public:
    Colour_Bar_Image(const QString& name, bool inverted, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool inverted_;
};
