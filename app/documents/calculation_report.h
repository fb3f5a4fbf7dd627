// The calculation report ("計算書"): a PDF of A4 pages with a title block, the model in the
// units as entered, the schematic, the result table with its verdicts, the support
// reactions and the BMD, SFD and coloured beam, drawn as vectors by the window's drawing
// code.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVector>

#include "model/beam_model.h"
#include "model/settings_file.h"
#include "results/run_command.h"

inline const QString Report_No_Results_Message =
    QStringLiteral("有効な計算結果がありません。計算を実行してから計算書を出力して下さい。");

// How the pictures look: the settings' colours and line width, the range colours of
// "\setc.ini" and the settings' beam picture (null: a plain beam).
struct Report_Look {
    Settings settings;
    QVector<qint32> range_colours;
    QImage beam_image;
};
// The look of the program directory with the settings in force.
Report_Look Report_Look_Of(const QString& program_dir, const Settings& settings);

struct Report_Input {
    const BeamModel& model;       // the model the results were computed from
    const Run_Results& results;
    QString project_path;         // empty while the project has no file
    QDateTime created;
    Report_Look look;
};

// Writes the report to path whole or not at all. Returns "" or the message to show:
// Report_No_Results_Message when the results do not cover the mesh, or a message that
// names the file when it could not be written (an old file there stays as it was).
QString Write_Calculation_Report(const QString& path, const Report_Input& input);
