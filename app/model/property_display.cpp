#include "model/property_display.h"

#include "model/record_text.h"

#include <array>

namespace {

struct Part {
    Display_Table table;
    QString heading;                // "<材料>", followed by " No.MAT" n when a record is named
    QString prefix;
    std::array<QString, 5> labels;  // name, then the four values
};

const std::array<Part, 2>& Parts()
{
    static const std::array<Part, 2> parts{{
        {Display_Table::Material, QStringLiteral("<材料>"), Material_Prefix,
         {QStringLiteral(" Name : "), QStringLiteral(" E    : "), QStringLiteral(" σa  : "),
          QStringLiteral(" τa  : "), QStringLiteral(" ρ   : ")}},
        {Display_Table::Section, QStringLiteral("<断面特性>"), Section_Prefix,
         {QStringLiteral(" Name : "), QStringLiteral(" Area : "), QStringLiteral(" Z    : "),
          QStringLiteral(" I    : "), QStringLiteral(" w    : ")}},
    }};
    return parts;
}

// Lines are told apart by this many characters from their start.
constexpr int Key_Length = 7;
// A value line lies at most this far below its heading.
constexpr int Part_Lines = 5;

QStringList Part_Lines_Of(const Part& part, int number, const QStringList& fields)
{
    if (number < 1 || fields.isEmpty())
        return {part.heading, QStringLiteral(" 未選択...")};
    QStringList lines{part.heading + QStringLiteral(" No.") + Record_Label(part.prefix, number)};
    for (int i = 0; i < 5; ++i)
        lines.append(part.labels[i] + fields[i]);
    return lines;
}

// The five fields of the record's All_Data (names hold no ":"); empty when there is no
// record n.
template <class Record>
QStringList All_Data_Fields(const QVector<Record>& records, int n, QString (*all_data)(const Record&))
{
    if (n < 1 || n > records.size())
        return {};
    return all_data(records[n - 1]).split(QLatin1Char(':'));
}

// The record a heading line names; none for any other line.
Display_Target Heading_Target(const QStringList& lines, int index)
{
    for (const Part& part : Parts()) {
        const QString named = part.heading + QStringLiteral(" No.");
        if (lines[index].startsWith(named))
            return {part.table, Label_Number(lines[index].mid(named.size()), part.prefix), -1};
    }
    return {};
}

} // namespace

QStringList Prop_Display_Lines(const BeamModel& model, int r)
{
    if (r < 1 || r > model.ranges.size())
        return {};
    const PropertyRange& range = model.ranges[r - 1];
    const int m = Label_Number(range.material, Material_Prefix);
    const int s = Label_Number(range.section, Section_Prefix);
    return Part_Lines_Of(Parts()[0], m, All_Data_Fields(model.materials, m, &Material_All_Data))
        + QStringList{QString(), QString()}
        + Part_Lines_Of(Parts()[1], s, All_Data_Fields(model.sections, s, &Section_All_Data));
}

Display_Target Prop_Display_Target(const QStringList& lines, int index)
{
    if (index < 0 || index >= lines.size())
        return {};
    if (Display_Target heading = Heading_Target(lines, index); heading.table != Display_Table::None)
        return heading;
    const QString key = lines[index].left(Key_Length);
    for (const Part& part : Parts()) {
        for (int field = 0; field < 5; ++field) {
            if (key != part.labels[field].left(Key_Length))
                continue;
            // A name line is shared by both parts: its heading says which.
            for (int above = index - 1; above >= 0 && above >= index - Part_Lines; --above) {
                Display_Target target = Heading_Target(lines, above);
                if (target.table == Display_Table::None)
                    continue;
                if (field > 0 && target.table != part.table)
                    return {};
                target.field = field;
                return target;
            }
            return {};
        }
    }
    return {};
}
