// Every writer of a text file where the write cannot be done (a full disk, a file size
// limit, a read-only folder or file, a directory in the way): the write is reported as failed,
// the old file stays as it was, byte for byte, and no temporary file is left.
#include <gtest/gtest.h>

#include <functional>

#include "../common/write_failures.h"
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

// The files of the folder, sorted.
QStringList Files_In(const QString& dir)
{
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

// The ways a write can be refused. Each prepares a folder holding the old file and
// runs the writer there; a way that this machine cannot offer skips.
enum class Refusal { Full_Tmpfs, File_Size_Limit, Read_Only_Folder, Read_Only_File, Directory_In_The_Way };

class Write_Failure : public ::testing::TestWithParam<std::tuple<Refusal, Writer>> {
protected:
    const Writer& The_Writer() const { return std::get<1>(GetParam()); }
    QString File_Name() const { return QString::fromLatin1(The_Writer().file); }
};

TEST_P(Write_Failure, Is_Reported_And_Loses_Nothing)
{
    Small_Tmpfs disk;
    const QTemporaryDir plain;
    switch (std::get<0>(GetParam())) {
    case Refusal::Full_Tmpfs: {
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a tmpfs needs root";
        Put_File(disk.File(File_Name()), Old_Bytes);
        ASSERT_TRUE(disk.Fill());
        const QStringList before = Files_In(disk.Path());
        EXPECT_FALSE(The_Writer().write(disk.Path()));
        EXPECT_EQ(File_Bytes(disk.File(File_Name())), Old_Bytes);
        EXPECT_EQ(Files_In(disk.Path()), before);
        break;
    }
    case Refusal::File_Size_Limit: {
        Put_File(plain.filePath(File_Name()), Old_Bytes);
        {
            const File_Size_Limit limit(8);
            EXPECT_FALSE(The_Writer().write(plain.path()));
        }
        EXPECT_EQ(File_Bytes(plain.filePath(File_Name())), Old_Bytes);
        EXPECT_EQ(Files_In(plain.path()), QStringList{File_Name()});
        break;
    }
    case Refusal::Read_Only_Folder: {
        // Root writes wherever permissions forbid it; only a read-only file system stops it.
        if (!disk.Mounted() && ::geteuid() == 0)
            GTEST_SKIP() << "as root only a read-only mount refuses writes, and mounting failed";
        const QString folder = disk.Mounted() ? disk.Path() : plain.path();
        Put_File(QDir(folder).filePath(File_Name()), Old_Bytes);
        if (disk.Mounted())
            ASSERT_TRUE(disk.Make_Read_Only());
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(The_Writer().write(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(File_Bytes(QDir(folder).filePath(File_Name())), Old_Bytes);
        EXPECT_EQ(Files_In(folder), QStringList{File_Name()});
        break;
    }
    case Refusal::Read_Only_File: {
        if (::geteuid() == 0)
            GTEST_SKIP() << "root writes over read-only files; the read-only folder case covers root";
        const QString file = plain.filePath(File_Name());
        Put_File(file, Old_Bytes);
        QFile::setPermissions(file, QFile::ReadOwner);
        EXPECT_FALSE(The_Writer().write(plain.path()));
        EXPECT_EQ(File_Bytes(file), Old_Bytes);
        EXPECT_EQ(Files_In(plain.path()), QStringList{File_Name()});
        break;
    }
    case Refusal::Directory_In_The_Way: {
        const QString in_the_way = plain.filePath(File_Name());
        ASSERT_TRUE(QDir().mkpath(in_the_way));
        Put_File(QDir(in_the_way).filePath(QStringLiteral("kept")), Old_Bytes);
        EXPECT_FALSE(The_Writer().write(plain.path()));
        EXPECT_EQ(File_Bytes(QDir(in_the_way).filePath(QStringLiteral("kept"))), Old_Bytes);
        EXPECT_TRUE(Files_In(plain.path()).isEmpty());
        break;
    }
    }
}

std::string Case_Name(const ::testing::TestParamInfo<std::tuple<Refusal, Writer>>& info)
{
    static const char* const refusals[] = {"full_tmpfs", "file_size_limit", "read_only_folder", "read_only_file",
                                           "directory"};
    std::string name = std::string(refusals[int(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every_Writer, Write_Failure,
                         ::testing::Combine(::testing::Values(Refusal::Full_Tmpfs, Refusal::File_Size_Limit,
                                                              Refusal::Read_Only_Folder, Refusal::Read_Only_File,
                                                              Refusal::Directory_In_The_Way),
                                            ::testing::ValuesIn(Writers())),
                         Case_Name);

}  // namespace
