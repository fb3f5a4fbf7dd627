#include "drawing/beam_picture.h"

#include <QImage>

bool Beam_Picture_Loads(const QString& path)
{
    return !QImage(path).isNull();
}
