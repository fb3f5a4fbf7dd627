#include "model/property_display.h"

#include <gtest/gtest.h>

namespace {

// Range 1 uses MAT1/SCT1, range 2 only SCT2, range 3 names records that do not exist.
BeamModel Three_Ranges()
{
    BeamModel model = Default_Beam_Model();
    model.sections.append({"角パイプ", "12.5", "cm^2", "1.2E+04", "mm^3", "0.5", "in^4", "", "kg/m"});
    model.ranges.append({"0", "100", "", "SCT2"});
    model.ranges.append({"0", "100", "MAT7", "SCT0"});
    return model;
}

} // namespace

TEST(PropDisplayLines, RecordsAsStoredAndUnselectedParts)
{
    const BeamModel model = Three_Ranges();
    EXPECT_EQ(Prop_Display_Lines(model, 1),
              QStringList({"<材料> No.MAT1", " Name : SS材,SS400(-t16),(降伏)", " E    : 206,GPa", " σa  : 245,MPa",
                           " τa  : 141.45,MPa", " ρ   : 7800,kg/m^3", "", "", "<断面特性> No.SCT1",
                           " Name : [規格材]JIS G3192 溝形鋼,75×40,(縦)", " Area : 881.8,mm^2", " Z    : 20100,mm^3",
                           " I    : 753000,mm^4", " w    : 0.00692,kg/mm"}));
    EXPECT_EQ(Prop_Display_Lines(model, 2),
              QStringList({"<材料>", " 未選択...", "", "", "<断面特性> No.SCT2", " Name : 角パイプ", " Area : 12.5,cm^2",
                           " Z    : 1.2E+04,mm^3", " I    : 0.5,in^4", " w    : ,kg/m"}));
    // A reference to a missing record shows as unselected rather than reading past the table.
    EXPECT_EQ(Prop_Display_Lines(model, 3), QStringList({"<材料>", " 未選択...", "", "", "<断面特性>", " 未選択..."}));
    EXPECT_EQ(Prop_Display_Lines(model, 4), QStringList());
    EXPECT_EQ(Prop_Display_Lines(model, 0), QStringList());
}

TEST(PropDisplayTarget, HeadingsNamesAndValuesLeadToTheirRecordAndField)
{
    const BeamModel model = Three_Ranges();
    const QStringList both = Prop_Display_Lines(model, 1);
    const QStringList section_only = Prop_Display_Lines(model, 2);
    struct Case {
        const QStringList* lines;
        int index;
        Display_Target expected;
    };
    const Case cases[] = {
        {&both, 0, {Display_Table::Material, 1, -1}},
        {&both, 1, {Display_Table::Material, 1, 0}},
        {&both, 2, {Display_Table::Material, 1, 1}},
        {&both, 5, {Display_Table::Material, 1, 4}},
        {&both, 6, {}},
        {&both, 7, {}},
        {&both, 8, {Display_Table::Section, 1, -1}},
        // The name line below the empty lines belongs to the section.
        {&both, 9, {Display_Table::Section, 1, 0}},
        {&both, 11, {Display_Table::Section, 1, 2}},
        {&both, 13, {Display_Table::Section, 1, 4}},
        {&both, 14, {}},
        {&both, -1, {}},
        {&section_only, 0, {}},
        {&section_only, 1, {}},
        {&section_only, 4, {Display_Table::Section, 2, -1}},
        {&section_only, 9, {Display_Table::Section, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Prop_Display_Target(*c.lines, c.index), c.expected);
    }
}
