#include "batch/batch_report.h"

#include <QDateTime>
#include <QFileInfo>

#include "documents/calculation_report.h"

QString Write_Batch_Report(const QString& path, const QString& project_path, const BeamModel& model,
                           const Run_Results& results, const QString& program_dir)
{
    const Report_Input input{model, results, QFileInfo(project_path).absoluteFilePath(),
                             QDateTime::currentDateTime(), Report_Look_Of(program_dir, Read_Settings(program_dir))};
    return Write_Calculation_Report(path, input);
}
