// The verdict of the calculation report against the allowable stresses. A safety factor
// is the allowable stress over the stress at a node, found only where the node's material
// has an allowable stress (not 0) and the stress is not 0. The smallest factor decides:
// below 1 the beam fails, from 1 up it passes; with no factor at any node there is no
// verdict. The stretches whose material has no allowable stress are not judged.
#pragma once

#include <QString>
#include <QVector>

#include "analysis/node_table.h"
#include "results/result_set.h"

enum class Verdict { Pass, Fail, None };

QString Verdict_Text(Verdict verdict);  // "可", "不可", "判定なし"

struct Safety_Verdict {
    Verdict verdict = Verdict::None;
    bool allowable_given = false;     // some node has an allowable stress
    QVector<int> unjudged_ranges;     // Prop.No. of nodes without an allowable stress
};

struct Report_Verdict {
    Safety_Verdict bending;
    Safety_Verdict shear;
    // Fails when either fails, passes when one passes and none fails, else none.
    Verdict overall = Verdict::None;
};

Report_Verdict Judge_Safety(const NodeTable& nodes, const ResultExtremes& extremes);
