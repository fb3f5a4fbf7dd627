// The three result pictures of a run as a picture without a window shows them (the
// command-line images, the calculation report): each on its background colour of the
// settings, with its colour bar and labels; the coloured beam with the start keys.
#pragma once

#include <QPainter>
#include <QRectF>

#include "model/settings_file.h"
#include "results/run_command.h"

void Paint_Moment_Picture(QPainter& painter, const QRectF& target, const Run_Results& results,
                          const Settings& settings);
void Paint_Shear_Picture(QPainter& painter, const QRectF& target, const Run_Results& results,
                         const Settings& settings);
void Paint_Beam_Picture(QPainter& painter, const QRectF& target, const Run_Results& results,
                        const Settings& settings);
