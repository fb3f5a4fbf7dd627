// The beam schematic of the calculation report: the window's picture of the model with
// its range lines, the self-weight symbol and every load and support symbol, and the
// lengths at the scale marks.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QVector>

#include "model/beam_model.h"
#include "model/settings_file.h"

void Paint_Report_Schematic(QPainter& painter, const QRectF& target, const BeamModel& model,
                            const Settings& settings, const QVector<qint32>& range_colours,
                            const QImage& beam_image);
