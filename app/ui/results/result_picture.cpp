#include "ui/results/result_picture.h"

#include "drawing/colour_ramp.h"
#include "drawing/result_diagrams.h"

#include <QMouseEvent>
#include <QPainter>

Result_Picture::Result_Picture(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setMinimumSize(160, 100);
    setMouseTracking(true);
}

void Result_Picture::Set_Painter(Painter painter)
{
    painter_ = std::move(painter);
    Redraw();
}

void Result_Picture::Redraw()
{
    painted = QImage();
    update();
}

double Result_Picture::User_X(double pixel_x) const
{
    return User_Transform(Diagram_Frame, QRectF(rect())).inverted().map(QPointF(pixel_x, 0)).x();
}

void Result_Picture::paintEvent(QPaintEvent* event)
{
    if (painter_ && painted.isNull()) {
        const qreal ratio = devicePixelRatioF();
        painted = QImage(size() * ratio, QImage::Format_RGB32);
        painted.setDevicePixelRatio(ratio);
        painted.fill(palette().color(QPalette::Window));
        QPainter painter(&painted);
        painter.setRenderHint(QPainter::Antialiasing);
        painter_(painter, QRectF(rect()));
    }
    if (!painted.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, painted);
    }
    QFrame::paintEvent(event);
}

void Result_Picture::mouseMoveEvent(QMouseEvent* event)
{
    emit Mouse_Moved(User_X(event->position().x()), event->position().toPoint());
    QFrame::mouseMoveEvent(event);
}

void Result_Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Clicked();
    QFrame::mouseReleaseEvent(event);
}

void Result_Picture::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit Clicked();
    QFrame::mouseDoubleClickEvent(event);
}

void Result_Picture::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    painted = QImage();
    emit Resized();
}

void Result_Picture::changeEvent(QEvent* event)
{
    // A new background colour from the settings.
    if (event->type() == QEvent::PaletteChange)
        painted = QImage();
    QFrame::changeEvent(event);
}

Colour_Bar_Image::Colour_Bar_Image(const QString& name, bool inverted, QWidget* parent)
    : QWidget(parent), inverted_(inverted)
{
    setObjectName(name);
}

void Colour_Bar_Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint_Colour_Bar(painter, QRectF(rect()), inverted_);
}
