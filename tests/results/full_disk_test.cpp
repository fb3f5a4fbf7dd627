// Every writer of a text file on a disk that takes no more data: the write is reported
// as failed and the old file stays as it was, byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "../common/full_disk.h"
#include "analysis/input_file.h"
#include "cantilever_fixture.h"
#include "model/project_file.h"
#include "model/recent_files.h"
#include "model/settings_file.h"
#include "results/csv_export.h"
#include "results/import_results.h"

namespace {

struct Writer {
    const char* name;
    const char* file;  // below the folder the writer is given
    // Writes into the folder; true when it reported success.
    std::function<bool(const QString& dir)> write;
};

void PrintTo(const Writer& writer, std::ostream* out)
{
    *out << writer.name;
}

const QByteArray Old_Bytes = "/old/project.kvx\r\n";

std::vector<Writer> Writers()
{
    return {
        {"project file", "beam.kvx",
         [](const QString& dir) { return File_Save(dir + QStringLiteral("/beam.kvx"), Default_Beam_Model()).isEmpty(); }},
        {"settings", "set.ini", [](const QString& dir) { return Write_Settings(dir, Settings{}).isEmpty(); }},
        {"recent files", "Recent.dat",
         [](const QString& dir) { return Add_Recent(dir, QStringLiteral("/new/project.kvx")); }},
        {"CSV export", "result.csv",
         [](const QString& dir) {
             const ResultSet results = *ReadResultFile(Cantilever_Result_Path(), Cantilever_Mesh(), Settings{});
             return ExportResultsToCsv(dir + QStringLiteral("/result.csv"), Cantilever_Mesh(), results, Export_Units{}).ok;
         }},
        {"analysis input file", "kvanpre.dat",
         [](const QString& dir) {
             Run_Log log;
             Write_Input_File(Default_Beam_Model(), Cantilever_Mesh(), dir + QStringLiteral("/kvanpre.dat"), log);
             return !log.Failed();
         }},
    };
}

// The files of the folder, sorted: no temporary file may be left behind.
QStringList Files_In(const QString& dir)
{
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

class Full_Disk : public ::testing::TestWithParam<Writer> {};

TEST_P(Full_Disk, On_A_Full_Tmpfs_The_Write_Fails_And_The_Old_File_Stays)
{
    const Full_Tmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString target = disk.File(QString::fromLatin1(GetParam().file));
    Put_File(target, Old_Bytes);
    ASSERT_TRUE(disk.Fill());

    EXPECT_FALSE(GetParam().write(disk.Path()));
    EXPECT_EQ(File_Bytes(target), Old_Bytes);
    QStringList expected{QStringLiteral("filler"), QString::fromLatin1(GetParam().file)};
    expected.sort();
    EXPECT_EQ(Files_In(disk.Path()), expected);
}

TEST_P(Full_Disk, With_Writes_Refused_By_The_Kernel_The_Write_Fails_And_The_Old_File_Stays)
{
    const QTemporaryDir dir;
    const QString target = dir.filePath(QString::fromLatin1(GetParam().file));
    Put_File(target, Old_Bytes);
    {
        const File_Size_Limit limit(8);
        EXPECT_FALSE(GetParam().write(dir.path()));
    }
    EXPECT_EQ(File_Bytes(target), Old_Bytes);
    EXPECT_EQ(Files_In(dir.path()), QStringList{QString::fromLatin1(GetParam().file)});
}

INSTANTIATE_TEST_SUITE_P(Every_Writer, Full_Disk, ::testing::ValuesIn(Writers()),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

}  // namespace
