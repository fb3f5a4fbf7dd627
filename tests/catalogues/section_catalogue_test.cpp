#include "catalogues/section_catalogue.h"

#include "model/beam_model.h"
#include "model/text_file.h"

#include "../common/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

TEST(Section_Catalogue, Lists_Runs_Sizes_And_Finds_The_First_Record)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Material"));
    Put_File(Section_Catalogue_Path(dir.path()),
             Encode_Cp932("規格,サイズ,A,Zv,Zh,Iv,Ih,w\r\n,,mm^2,mm^3,mm^3,mm^4,mm^4,kg/mm\r\n"
                          "\"[規格]P\",\"1×2\",10,20,30,40,50,0.001\r\n"
                          "\"[規格]P\",\"3×4\",11,21,31,41,51,0.002\r\n"
                          "\"[規格]Q\",\"1×2\",12,22,32,42,52,0.003\r\n"
                          "\"[規格]P\",\"1×2\",99,99,99,99,99,0.009\r\n"));
    const Section_Catalogue catalogue = Read_Section_Catalogue(dir.path());
    EXPECT_EQ(catalogue.message, QString());
    EXPECT_EQ(Standard_Names(catalogue.entries), (QStringList{"[規格]P", "[規格]Q", "[規格]P"}));
    EXPECT_EQ(Section_Sizes(catalogue.entries, "[規格]P"), (QStringList{"1×2", "3×4", "1×2"}));
    EXPECT_TRUE(Section_Sizes(catalogue.entries, "[規格]").isEmpty());

    const Section_Catalogue_Entry* first = Find_Section(catalogue.entries, "[規格]P", "1×2");
    EXPECT_EQ(Catalogue_Section_Values(first, true), (Section_Values{"10", "20", "40", "0.001"}));
    EXPECT_EQ(Catalogue_Section_Values(first, false), (Section_Values{"10", "30", "50", "0.001"}));
    EXPECT_EQ(Catalogue_Section_Values(Find_Section(catalogue.entries, "[規格]Q", "3×4"), true), Section_Values{});
}

// Values of the published tables (JIS G 3192, G 3466, G 3444 as reproduced by the sources in
// data/Material/SOURCES.md), in cm², cm³, cm⁴ and kg/m.
struct Published {
    const char* standard;
    const char* size;
    double area, z_upright, z_side, i_upright, i_side, mass;
};

const Published Published_Sizes[] = {
    {"H形鋼(広幅)", "100×100", 21.59, 75.6, 26.7, 378, 134, 16.9},
    {"H形鋼(広幅)", "400×400", 218.7, 3330, 1120, 66600, 22400, 172},
    {"H形鋼(中幅)", "194×150", 38.11, 271, 67.6, 2630, 507, 29.9},
    {"H形鋼(細幅)", "200×100", 26.67, 181, 26.7, 1810, 134, 20.9},
    {"H形鋼(細幅)", "500×200", 112.3, 1870, 214, 46800, 2140, 88.2},
    {"I形鋼", "100×75", 16.43, 56.2, 12.6, 281, 47.3, 12.9},
    {"溝形鋼", "75×40", 8.818, 20.1, 4.47, 75.3, 12.2, 6.92},
    {"溝形鋼", "150×75×9×12.5", 30.59, 140, 28.3, 1050, 147, 24.0},
    {"溝形鋼", "380×100×13×20", 85.71, 926, 87.8, 17600, 655, 67.3},
    {"等辺山形鋼", "75×75×9", 12.69, 12.1, 12.1, 64.4, 64.4, 9.96},
    {"不等辺山形鋼", "100×75×7", 11.87, 17.0, 10.0, 118, 56.9, 9.32},
    {"角形鋼管(正方形)", "100×100×3.2", 12.13, 37.5, 37.5, 187, 187, 9.52},
    {"角形鋼管(長方形)", "150×100×4.5", 21.17, 87.7, 70.4, 658, 352, 16.6},
    {"鋼管", "48.6×2.3", 3.345, 3.70, 3.70, 8.99, 8.99, 2.63},
    {"鋼管", "114.3×4.5", 15.52, 41.0, 41.0, 234, 234, 12.2},
};

QString Full_Standard(const QString& shape)
{
    const QString standard = shape.startsWith(u'角') ? "JIS G3466 " : shape == "鋼管" ? "JIS G3444 " : "JIS G3192 ";
    return "[規格材]" + standard + shape;
}

TEST(Shipped_Section_Catalogue, Holds_The_Standard_Sizes_With_Their_Published_Values)
{
    const Section_Catalogue catalogue = Read_Section_Catalogue(TRABEX_SOURCE_DIR "/data");
    ASSERT_EQ(catalogue.message, QString());
    for (const Published& p : Published_Sizes) {
        const Section_Catalogue_Entry* entry = Find_Section(catalogue.entries, Full_Standard(p.standard), p.size);
        ASSERT_TRUE(entry) << p.standard << " " << p.size;
        const double got[] = {entry->area, entry->modulus_upright, entry->modulus_side, entry->inertia_upright,
                              entry->inertia_side, entry->unit_mass};
        const double want[] = {p.area * 1e2, p.z_upright * 1e3, p.z_side * 1e3, p.i_upright * 1e4, p.i_side * 1e4,
                               p.mass * 1e-3};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(got[k], want[k], 1e-9 * want[k]) << p.standard << " " << p.size << " field " << k + 3;
    }

    const auto count = [&](const QString& shape) { return Section_Sizes(catalogue.entries, Full_Standard(shape)).size(); };
    EXPECT_GE(count("H形鋼(広幅)") + count("H形鋼(中幅)") + count("H形鋼(細幅)"), 40);
    EXPECT_GE(count("I形鋼"), 6);
    EXPECT_GE(count("溝形鋼"), 8);
    EXPECT_GE(count("等辺山形鋼"), 20);
    EXPECT_GE(count("不等辺山形鋼"), 8);
    EXPECT_GE(count("角形鋼管(正方形)") + count("角形鋼管(長方形)"), 30);
    EXPECT_GE(count("鋼管"), 20);
    for (const QString& standard : Standard_Names(catalogue.entries)) {
        EXPECT_TRUE(standard.startsWith("[規格")) << standard.toStdString();
        EXPECT_EQ(Standard_Names(catalogue.entries).count(standard), 1) << "split " << standard.toStdString();
    }
}

TEST(Shipped_Section_Catalogue, Holds_The_Default_Section)
{
    const Section_Catalogue catalogue = Read_Section_Catalogue(TRABEX_SOURCE_DIR "/data");
    const SectionRecord section = Default_Section();
    const QStringList parts = section.name.split(u',');
    ASSERT_EQ(parts.size(), 3);
    const Section_Values values = Catalogue_Section_Values(Find_Section(catalogue.entries, parts[0], parts[1]),
                                                           parts[2] == "(縦)");
    EXPECT_EQ(values, (Section_Values{section.area, section.section_modulus, section.second_moment, section.unit_mass}));
}

} // namespace
