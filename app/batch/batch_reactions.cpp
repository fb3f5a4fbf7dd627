#include "batch/batch_reactions.h"

#include "analysis/node_finder.h"
#include "model/number_text.h"
#include "model/record_text.h"
#include "results/readouts.h"

void Print_Reactions(const BeamModel& model, const Run_Results& results, QTextStream& out)
{
    const QString pattern = QStringLiteral("0.00000e+#");
    const Result_Units units = Grid_Result_Units(results.grid);
    const Node_Finder finder(results.nodes);
    out << QStringLiteral("拘束条件\t拘束反力 Fy\t単位\t拘束反力 Mz\t単位") << '\n';
    for (const ConstraintRecord& record : model.constraints) {
        const QString text = Constraint_All_Data(record);
        out << text;
        if (const std::optional<int> node = Support_Node(text, results.nodes, finder)) {
            const Reaction reaction = Reaction_At(results.state.results, *node, units);
            out << '\t' << Format_Number(reaction.force, pattern) << '\t' << units.force << '\t'
                << Format_Number(reaction.moment, pattern) << '\t' << units.moment;
        }
        out << '\n';
    }
}
