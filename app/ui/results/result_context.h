// What the panels of the result side read and change: the last run's results and result
// table, the settings, the message services, and the units the rest of the window shows.
#pragma once

#include <QString>

#include <functional>

#include "model/project_file.h"
#include "model/settings_file.h"
#include "results/export_table.h"
#include "results/run_command.h"

class Ui_Services;

struct Result_Context {
    Run_Results& run;
    const Settings& settings;
    Ui_Services& services;
    QString program_dir;
    std::function<QString()> length_unit;             // Length_UnitCombo
    std::function<Property_Units()> property_units;   // the material and section panels' unit combos
    std::function<bool()> results_stale;              // CalcReqd_Frame covers the results
    std::function<const Project_Session&()> project;  // the model and its file
};
