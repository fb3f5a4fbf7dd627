#include "catalogues/sequential_input.h"

#include "../common/test_files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

struct Fields_Case {
    const char* what;
    QString text;
    QStringList fields;
};

TEST(Sequential_Fields, Splits_As_A_Sequential_Input_Statement_Reads)
{
    const Fields_Case cases[] = {
        {"blanks around fields are dropped", " a ,  b\t,c ", {"a", "b", "c"}},
        {"a quoted field keeps commas and blanks", "\"x, y \",2", {"x, y ", "2"}},
        {"text after the closing quote is ignored", "\"ab\"cd,3", {"ab", "3"}},
        {"every line end ends a field", "a,b\r\nc,d\ne,f\rg", {"a", "b", "c", "d", "e", "f", "g"}},
        {"blank lines give no field", "a\r\n\r\n\nb\r\n", {"a", "b"}},
        {"a comma at a line end owes an empty field", "a,\r\nb,", {"a", "", "b", ""}},
        {"empty quoted fields", "\"\",\"\"", {"", ""}},
        {"an unclosed quote runs to the end", "\"a,b", {"a,b"}},
    };
    for (const Fields_Case& c : cases)
        EXPECT_EQ(Sequential_Fields(c.text), c.fields) << c.what;
}

TEST(Key_Runs, Lists_Each_Run_Once_In_Order)
{
    EXPECT_EQ(Key_Runs({"", "A", "A", "B", "A"}), (QStringList{"A", "B", "A"}));
}

class Catalogue_File : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("c.csv"));
        Put_File(path, bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(Catalogue_File, Skips_Two_Header_Records_And_Reads_Records_Of_Its_Width)
{
    const Catalogue_Read read = Read_Catalogue_Records(Write("h1,h2,h3\r\nu1,u2,u3\r\n\"a\",1,2\r\nb,3,4\r\n"), 3, {1, 2});
    EXPECT_EQ(read.message, QString());
    EXPECT_EQ(read.records, (QVector<QStringList>{{"a", "1", "2"}, {"b", "3", "4"}}));
}

TEST_F(Catalogue_File, Failures_Keep_What_Came_Before_And_Name_The_File)
{
    const QString missing = dir.filePath(QStringLiteral("none.csv"));
    const Catalogue_Read absent = Read_Catalogue_Records(missing, 3, {});
    EXPECT_TRUE(absent.records.isEmpty());
    EXPECT_TRUE(absent.message.contains(QStringLiteral("none.csv"))) << absent.message.toStdString();

    const Catalogue_Read bad_number = Read_Catalogue_Records(Write("h,h,h\r\nu,u,u\r\na,1,2\r\nb,x,4\r\nc,5,6\r\n"), 3, {1, 2});
    EXPECT_EQ(bad_number.records, (QVector<QStringList>{{"a", "1", "2"}}));
    EXPECT_TRUE(bad_number.message.contains(QStringLiteral("2件目"))) << bad_number.message.toStdString();

    const Catalogue_Read cut_off = Read_Catalogue_Records(Write("h,h,h\r\nu,u,u\r\na,1,2\r\nb,3"), 3, {1, 2});
    EXPECT_EQ(cut_off.records.size(), 1);
    EXPECT_FALSE(cut_off.message.isEmpty());
}

} // namespace
