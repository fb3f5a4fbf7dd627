// The beam schematic with 640 icons (64 of every kind, the largest model the window can
// produce): placing them, laying them out again for a new length, and repainting the
// picture at 1600 x 600.
#include "largest_model.h"
#include "model/beam_length.h"
#include "model/cond_slots.h"
#include "model/record_text.h"
#include "ui/common/scripted_ui_services.h"
#include "ui/schematic/schematic_view.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// Every distributed load over the whole beam: the most arrows the picture can hold.
BeamModel Full_Span_Model()
{
    BeamModel model = Largest_Model();
    for (LoadRecord& load : model.loads)
        if (Is_Distributed(*Load_Kind_Of(load.kind)))
            load.position = QStringLiteral("LFT,0,3000,mm");
    return model;
}

// As New and Open place them: every record in table order, each in the lowest free slot.
template <class Put>
void Place_All(const BeamModel& model, Put put)
{
    for (const LoadRecord& load : model.loads)
        put(load.kind, Locate_To_mm(load.position), Load_All_Data(load));
    for (const ConstraintRecord& support : model.constraints)
        put(support.kind, Locate_To_mm(support.position), Constraint_All_Data(support));
}

void Place_640_Icons(benchmark::State& state)
{
    const BeamModel model = Largest_Model();
    const double length = Beam_Length_mm(model);
    for (auto _ : state) {
        Cond_Slots slots_;
        Place_All(model, [&](const QString& kind, const QString& position, const QString& record) {
            QString slot = QStringLiteral("AUTO");
            slots_.Put_Cond_Image(kind, position, record, slot, length);
        });
        if (slots_.Stacking().size() != 640)
            state.SkipWithError("not every icon was placed");
        benchmark::DoNotOptimize(slots_);
    }
}
BENCHMARK(Place_640_Icons)->Unit(benchmark::kMillisecond);

void Relayout_640_Icons(benchmark::State& state)
{
    const BeamModel model = Largest_Model();
    Cond_Slots slots_;
    Place_All(model, [&](const QString& kind, const QString& position, const QString& record) {
        QString slot = QStringLiteral("AUTO");
        slots_.Put_Cond_Image(kind, position, record, slot, 3000);
    });
    double length = 3000;
    for (auto _ : state) {
        length = length == 3000 ? 6000 : 3000;
        const Cond_Slots::Relayout_Result result = slots_.Relayout_Cond_Images(length);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(Relayout_640_Icons)->Unit(benchmark::kMillisecond);

// The window's own picture: beam, marks, range lines, self-weight symbol, 640 icons,
// selection frame and labels. Argument 1: every distributed load over the whole beam.
void Repaint_Schematic_1600x600(benchmark::State& state)
{
    const BeamModel model = state.range(0) ? Full_Span_Model() : Largest_Model();
    Scripted_Ui_Services services;
    Schematic_View view(model, QStringLiteral(TRABEX_PROGRAM_DIR), services);
    view.resize(1600, 600);
    view.Set_Beam_Image(QStringLiteral(TRABEX_PROGRAM_DIR "/img/chrome.bmp"));
    view.Set_Gravity_Shown(true);
    Place_All(model, [&](const QString& kind, const QString& position, const QString& record) {
        QString slot = QStringLiteral("AUTO");
        view.Put_Cond_Image(kind, position, record, slot);
    });
    view.Draw_Prop_Lines();
    view.Sel_Image_Shape(Load_All_Data(model.loads.first()));
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["icons"] = view.Slots().Stacking().size();
}
BENCHMARK(Repaint_Schematic_1600x600)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first repaint at a size never shown before, as while the window is being resized:
// every symbol is drawn anew at its new size and the beam picture scaled again.
void Repaint_Schematic_At_A_New_Size(benchmark::State& state)
{
    const BeamModel model = Largest_Model();
    Scripted_Ui_Services services;
    Schematic_View view(model, QStringLiteral(TRABEX_PROGRAM_DIR), services);
    view.Set_Beam_Image(QStringLiteral(TRABEX_PROGRAM_DIR "/img/chrome.bmp"));
    Place_All(model, [&](const QString& kind, const QString& position, const QString& record) {
        QString slot = QStringLiteral("AUTO");
        view.Put_Cond_Image(kind, position, record, slot);
    });
    view.Draw_Prop_Lines();
    int width = 1599;
    for (auto _ : state) {
        ++width;
        view.resize(width, 600);
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        view.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(Repaint_Schematic_At_A_New_Size)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
