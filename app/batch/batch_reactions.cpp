#include "batch/batch_reactions.h"

#include "results/reaction_lines.h"

void Print_Reactions(const BeamModel& model, const Run_Results& results, QTextStream& out)
{
    const Result_Units units = Grid_Result_Units(results.grid);
    out << QStringLiteral("拘束条件\t拘束反力 Fy\t単位\t拘束反力 Mz\t単位") << '\n';
    for (const Reaction_Line& line : Reaction_Lines(model, results)) {
        out << line.support;
        if (!line.force.isEmpty())
            out << '\t' << line.force << '\t' << units.force << '\t' << line.moment << '\t' << units.moment;
        out << '\n';
    }
}
