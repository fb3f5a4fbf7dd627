// The calculation report of the largest mesh the window can produce: the whole report
// (tables of 384 loads and 256 supports, the schematic with 640 symbols, the result
// pictures) laid out, painted and written as a PDF.

#include "largest_model.h"
#include "analysis/solver_run.h"
#include "documents/calculation_report.h"
#include "results/run_command.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void Report_Largest_Model(benchmark::State& state)
{
    const QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Solver"));
    QFile::copy(Solver_Program_Path(QStringLiteral(TRABEX_PROGRAM_DIR)), Solver_Program_Path(dir.path()));
    const BeamModel model = Largest_Model();
    Run_Results results;
    Run_Command(model, dir.path(), Settings{}, results);
    const Report_Input input{model, results, QStringLiteral("/tmp/largest.kvx"), QDateTime::currentDateTime(),
                             Report_Look_Of(QStringLiteral(TRABEX_PROGRAM_DIR), Settings{})};
    const QString path = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const QString error = Write_Calculation_Report(path, input);
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["nodes"] = results.nodes.Node_Count();
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(Report_Largest_Model)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Text needs a QGuiApplication; a display never.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
