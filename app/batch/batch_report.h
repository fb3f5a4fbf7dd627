// trabex-batch --report: the calculation report of the run, as the window's button writes it.
#pragma once

#include <QString>

#include "model/beam_model.h"
#include "results/run_command.h"

// Returns "" or what failed.
QString Write_Batch_Report(const QString& path, const QString& project_path, const BeamModel& model,
                           const Run_Results& results, const QString& program_dir);
