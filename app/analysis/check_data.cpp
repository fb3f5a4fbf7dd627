#include "analysis/check_data.h"

#include "analysis/position_mm.h"
#include "model/number_text.h"
#include "model/record_text.h"
#include "model/units.h"

#include <cmath>

namespace {

const QString Range_Outside = QStringLiteral("エラー(材料･断面特性定義範囲が梁寸法の外に配置されています。");
const QString Load_Outside = QStringLiteral("エラー(荷重点が梁寸法の外に配置されています。");
const QString Support_Outside = QStringLiteral("エラー(拘束点が梁寸法の外に配置されています。");

bool Outside(double x, double length_mm)
{
    return x < 0 || x > length_mm;
}

QString Placement_Message(const QString& text, const QString& value)
{
    return text + value + QStringLiteral("mm)");
}

// A text that must be a number, with the record and the field it belongs to.
bool Check_Number(const QString& record, const QString& field, const QString& text, Run_Log& log)
{
    if (Is_Numeric(text))
        return true;
    log.Fail(Not_A_Number_Message(record, field, text));
    return false;
}

// A range end that is empty or not a number cannot be placed at all.
bool Check_Range_End(int number, const QString& field, const QString& cell, const BeamModel& model,
                     double length_mm, Run_Log& log)
{
    if (!Check_Number(QStringLiteral("プロパティ%1").arg(number), field, cell, log))
        return false;
    const double x = Conv_Length(Leading_Number(cell), model.length_unit, QStringLiteral("mm"));
    if (Outside(x, length_mm)) {
        log.Fail(Placement_Message(Range_Outside, Decimal_Text(x)));
        return false;
    }
    return true;
}

bool Check_Point(const QString& text, double x, double length_mm, Run_Log& log)
{
    if (Outside(x, length_mm)) {
        log.Fail(Placement_Message(text, Decimal_Text(x)));
        return false;
    }
    return true;
}

// The numbers of a position text: x, and x2 of a distributed load.
bool Check_Position_Numbers(const QString& record, const QString& position, Run_Log& log)
{
    const Position_Fields fields = Split_Position(position);
    const bool distributed = position.split(QLatin1Char(',')).size() == 4;
    return Check_Number(record, QStringLiteral("位置"), fields.start, log)
        && (!distributed || Check_Number(record, QStringLiteral("位置"), fields.end, log));
}

bool Check_Load(int number, const LoadRecord& load, double length_mm, Run_Log& log)
{
    if (!Check_Position_Numbers(QStringLiteral("荷重%1").arg(number), load.position, log))
        return false;
    const Position_Mm p = Position_In_mm(load.position);
    if (p.reference != Right_End)
        return Check_Point(Load_Outside, p.first, length_mm, log)
            && Check_Point(Load_Outside, p.second, length_mm, log);
    // From the right end a distance of 0 is the end itself and is not checked.
    return (p.first == 0 || Check_Point(Load_Outside, length_mm - p.first, length_mm, log))
        && (p.second == 0 || Check_Point(Load_Outside, length_mm - p.second, length_mm, log));
}

} // namespace

Editing_Tab Check_Data(const BeamModel& model, Run_Log& log)
{
    // Without a length nothing can be placed; an empty length reads as 0.
    if (!model.length.isEmpty() && !Check_Number({}, QStringLiteral("長さ"), model.length, log))
        return Editing_Tab::None;
    const double length_mm = Conv_Length(Leading_Number(model.length), model.length_unit, QStringLiteral("mm"));
    for (int r = 0; r < model.ranges.size(); ++r) {
        const PropertyRange& range = model.ranges.at(r);
        if (!Check_Range_End(r + 1, QStringLiteral("始点"), range.start, model, length_mm, log)
            || !Check_Range_End(r + 1, QStringLiteral("終点"), range.end, model, length_mm, log))
            return Editing_Tab::Material_Section;
    }
    for (int i = 0; i < model.loads.size(); ++i) {
        if (!Check_Load(i + 1, model.loads.at(i), length_mm, log))
            return Editing_Tab::Constraint_Load;
    }
    for (int i = 0; i < model.constraints.size(); ++i) {
        const ConstraintRecord& constraint = model.constraints.at(i);
        if (!Check_Position_Numbers(QStringLiteral("拘束%1").arg(i + 1), constraint.position, log))
            return Editing_Tab::Constraint_Load;
        const Position_Mm p = Position_In_mm(constraint.position);
        if (!Check_Point(Support_Outside, From_Left(p.reference, p.first, length_mm), length_mm, log))
            return Editing_Tab::Constraint_Load;
    }
    return Editing_Tab::None;
}

QString Not_A_Number_Message(const QString& record, const QString& field, const QString& text)
{
    const QString what = record.isEmpty() ? field : record + QStringLiteral(" の") + field;
    return QStringLiteral("入力エラー(%1「%2」は数値ではありません)").arg(what, text);
}

QString Scalar_Check_Message(const BeamModel& model, double length_mm)
{
    // Only one box is shown; the element count's message wins. Empty texts read as 0.
    const QString& count_text = model.element_count;
    const double count = Leading_Number(count_text);
    if (!count_text.isEmpty() && !Is_Numeric(count_text))
        return Not_A_Number_Message({}, QStringLiteral("最小要素分割数"), count_text);
    if (count == 0)
        return QStringLiteral("入力エラー(最小要素分割数)");
    if (count < 1 || count != std::floor(count))
        return QStringLiteral("入力エラー(最小要素分割数「%1」は 1 以上の整数ではありません)").arg(count_text);
    if (count > Max_Element_Count)
        return QStringLiteral("入力エラー(最小要素分割数「%1」は大きすぎます。分割数が %2 を超えると要素が短くなり過ぎ、"
                              "丸め誤差で結果が不正確になるため、最小要素分割数は %2 までです)")
            .arg(count_text)
            .arg(Max_Element_Count);
    if (!model.length.isEmpty() && !Is_Numeric(model.length))
        return Not_A_Number_Message({}, QStringLiteral("長さ"), model.length);
    if (length_mm <= 0 || !std::isfinite(length_mm))
        return QStringLiteral("入力エラー(長さ)");
    return {};
}

QString Property_Check_Message(const Property_Values& values, bool self_weight)
{
    // A value that is not finite would reach the solver as text it cannot read; a
    // negative stiffness or section would give results that only look right.
    const auto bad = [](double v) { return !(v > 0) || !std::isfinite(v); };
    QString message;
    if (bad(values.E))
        message = QStringLiteral("入力エラー(ヤング率)");
    if (bad(values.A))
        message = QStringLiteral("入力エラー(断面積)");
    if (bad(values.Z))
        message = QStringLiteral("入力エラー(断面係数)");
    if (bad(values.I))
        message = QStringLiteral("入力エラー(断面2次モーメント)");
    const double weight = values.w != 0 ? values.w : values.rho;
    if (self_weight && (weight == 0 || !std::isfinite(weight)))
        message = QStringLiteral("入力エラー(単位質量)");
    return message;
}

QString Support_Check_Message(const Restraint_Counts& counts)
{
    if (counts.nY == 0)
        return QStringLiteral("少なくとも1個以上の拘束条件が必要です。(横滑り防止)");
    if (counts.nY < 2 && counts.nR == 0)
        return QStringLiteral("少なくとも2個以上の単純支持又はローラー支持、又は1個以上の完全拘束が必要です。(回転防止)");
    if (counts.nX < 1)
        return QStringLiteral("少なくとも1個以上の単純支持又は完全拘束が必要です。(横滑り防止)");
    return {};
}
