// The support reactions trabex-batch prints after the result table.
#pragma once

#include <QTextStream>

#include "model/beam_model.h"
#include "results/run_command.h"

// A heading, then one line per support record: its record text, Fy and Mz in the result
// table's units, found at the node the reaction read-out finds; a support at no node
// gives its text alone.
void Print_Reactions(const BeamModel& model, const Run_Results& results, QTextStream& out);
