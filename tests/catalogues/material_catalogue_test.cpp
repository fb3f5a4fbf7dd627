#include "catalogues/material_catalogue.h"

#include "model/beam_model.h"
#include "model/text_file.h"

#include "../common/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

class Material_Catalogue_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath("Material"));
        Put_File(Material_Catalogue_Path(dir.path()),
                 Encode_Cp932("分類,材料,区分,E,降伏,引張,密度\r\n,,,GPa,MPa,MPa,kg/m^3\r\n"
                              "\"SS材\",\"SS400(-t16)\",1,206,245,400,7850\r\n"
                              "\"SS材\",\"SS490\",1,206,285,490,7850\r\n"
                              "\"鋳鉄\",\"FC250\",0,110,250,250,7250\r\n"
                              "\"別\",\"SS490\",1,1,2,3,4\r\n"
                              "\"SS材\",\"X\",1,1,1,1,1\r\n"));
        entries = Read_Material_Catalogue(dir.path()).entries;
    }
    QTemporaryDir dir;
    QVector<Material_Catalogue_Entry> entries;
};

TEST_F(Material_Catalogue_Test, Lists_Category_Runs_And_Their_Materials)
{
    EXPECT_EQ(Category_Names(entries), (QStringList{"SS材", "鋳鉄", "別", "SS材"}));
    EXPECT_EQ(Material_Names(entries, "SS材"), (QStringList{"SS400(-t16)", "SS490", "X"}));
    EXPECT_TRUE(Material_Names(entries, "SS").isEmpty());
}

TEST_F(Material_Catalogue_Test, Read_Data_Takes_The_Chosen_Strength_And_Derives_Shear)
{
    const Material_Shown yield = Read_Data(entries, "SS400(-t16)", false);
    EXPECT_EQ((QStringList{yield.youngs_modulus, yield.allowable_stress, yield.allowable_shear_stress, yield.density}),
              (QStringList{"206", "245", "141.45", "7850"}));
    EXPECT_FALSE(yield.disable_options);
    const Material_Shown tensile = Read_Data(entries, "SS400(-t16)", true);
    EXPECT_EQ(tensile.allowable_stress, "400");
    EXPECT_EQ(tensile.allowable_shear_stress, "230.94");
    // One strength only: the yield column, no derived shear, and the choice no longer applies.
    const Material_Shown cast = Read_Data(entries, "FC250", true);
    EXPECT_EQ((QStringList{cast.allowable_stress, cast.allowable_shear_stress}), (QStringList{"250", "0"}));
    EXPECT_TRUE(cast.disable_options);
    // The first of two equal names wins, whatever its category.
    EXPECT_EQ(Read_Data(entries, "SS490", false).allowable_stress, "285");
    const Material_Shown missing = Read_Data(entries, "SS400", false);
    EXPECT_EQ((QStringList{missing.youngs_modulus, missing.allowable_stress, missing.allowable_shear_stress, missing.density}),
              (QStringList{Not_Found_Text, Not_Found_Text, Not_Found_Text, ""}));
}

TEST(Shipped_Material_Catalogue, Holds_The_Default_Material_And_The_Expected_Families)
{
    const Material_Catalogue catalogue = Read_Material_Catalogue(TRABEX_SOURCE_DIR "/data");
    ASSERT_EQ(catalogue.message, QString());
    EXPECT_GE(catalogue.entries.size(), 30);

    const MaterialRecord material = Default_Material();
    const QStringList parts = material.name.split(u',');
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(Material_Names(catalogue.entries, parts[0]).contains(parts[1]));
    const Material_Shown shown = Read_Data(catalogue.entries, parts[1], parts[2] == "(引張)");
    EXPECT_EQ((QStringList{shown.youngs_modulus, shown.allowable_stress, shown.allowable_shear_stress}),
              (QStringList{material.youngs_modulus, material.tensile_stress, material.shear_stress}));
    // The window's default keeps its 7800 kg/m^3; the catalogue holds the density of the JIS tables.
    EXPECT_EQ(shown.density, "7850");

    for (const char* name : {"SS400(t16-40)", "SM490A(-t16)", "STKR400", "STK400", "S45C(焼ならし)", "S45C(焼入焼戻し)",
                             "S50C(焼入焼戻し)", "SCM435(焼入焼戻し)", "SCM440(焼入焼戻し)", "SUS304", "SUS316", "SUS430",
                             "A5052-H34", "A6061-T6", "A6063-T5", "A2017-T4", "A7075-T6", "FC250", "FCD450"}) {
        EXPECT_NE(Read_Data(catalogue.entries, name, false).youngs_modulus, Not_Found_Text) << name;
    }
    QStringList categories = Category_Names(catalogue.entries);
    EXPECT_EQ(categories.removeDuplicates(), 0) << "a category split into two runs";
    for (const QString& plastic : Material_Names(catalogue.entries, "プラスチック"))
        EXPECT_TRUE(Read_Data(catalogue.entries, plastic, false).disable_options) << plastic.toStdString();
}

} // namespace
