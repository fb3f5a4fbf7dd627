// The window and trabex-batch build the same model from every file: the window opens it
// through the File menu, trabex-batch reads the default data and then the file.
#include "ui/frame/main_form.h"

#include "../common/test_files.h"
#include "model/project_file.h"
#include "model/text_file.h"
#include "ui/common/scripted_ui_services.h"

#include "find_control.h"
#include "program_dir_copy.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

namespace {

BeamModel As_Batch_Reads(const QString& program_dir, const QString& path)
{
    BeamModel model;
    EXPECT_EQ(Reset_To_Default(program_dir, model), QString());
    EXPECT_EQ(Read_Project(path, model), QString()) << path.toStdString();
    return model;
}

TEST(Open_Same_Model, The_Window_Builds_The_Model_Trabex_Batch_Builds)
{
    QTemporaryDir directory;
    const QString program_dir = directory.filePath(QStringLiteral("Trabex"));
    ASSERT_TRUE(Copy_Directory(QStringLiteral(TRABEX_PROGRAM_DIR), program_dir));

    QStringList files;
    const QDir examples(QStringLiteral(TRABEX_SOURCE_DIR "/examples"));
    for (const QString& name : examples.entryList({QStringLiteral("*.kvx")}, QDir::Files))
        files << examples.filePath(name);
    ASSERT_FALSE(files.isEmpty());
    // A base range that ends short of the length, and a length that is no number: the
    // file's range ends stand, whatever the length field does with its text.
    QStringList lines = Read_Text_Lines(files.first()).lines;
    const qsizetype portion = lines.indexOf(QStringLiteral("Prop.No.           :1")) + 1;
    ASSERT_GT(portion, 0);
    lines[portion] = QStringLiteral(" Portion           :0,700");
    const QString short_range = directory.filePath(QStringLiteral("short_range.kvx"));
    ASSERT_EQ(Write_Text_Lines(short_range, lines), QString());
    for (QString& line : lines)
        if (line.startsWith(QStringLiteral("Beam Length        :")))
            line = QStringLiteral("Beam Length        :1.2.3,mm");
    const QString odd_length = directory.filePath(QStringLiteral("odd_length.kvx"));
    ASSERT_EQ(Write_Text_Lines(odd_length, lines), QString());
    files << short_range << odd_length;

    Scripted_Ui_Services ui;
    Main_Form form(program_dir, ui);
    form.Form_Load();
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        ui.Answer_File(path);
        Child<QAction>(form, QStringLiteral("Open_File_Mn"))->trigger();
        EXPECT_EQ(form.Session().current_path, path);
        EXPECT_EQ(form.Session().model, As_Batch_Reads(program_dir, path));
        EXPECT_FALSE(Has_Unsaved_Changes(form.Session()));
    }
    EXPECT_TRUE(ui.Calls_Starting_With(QStringLiteral("message")).isEmpty());
}

}  // namespace
