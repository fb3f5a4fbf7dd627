// Every way of leaving a changed model asks whether to save it first; an unchanged
// model leaves without a question.
#include "ui/frame/main_form.h"

#include "../common/test_files.h"
#include "model/project_file.h"
#include "ui/common/scripted_ui_services.h"

#include "find_control.h"
#include "program_dir_copy.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString Question = QStringLiteral("yes/no/cancel [Notice!]: 変更を保存しますか？");

class Unsaved_Changes : public Program_Dir_Test {
protected:
    void SetUp() override
    {
        Program_Dir_Test::SetUp();
        if (HasFatalFailure())
            return;
        project = directory.filePath(QStringLiteral("beam.kvx"));
        other = directory.filePath(QStringLiteral("other.kvx"));
        BeamModel model = Default_Beam_Model();
        ASSERT_EQ(File_Save(project, model), QString());
        model.element_count = QStringLiteral("50");
        ASSERT_EQ(File_Save(other, model), QString());
    }

    // A new window with the project opened, and the length typed over when `edit` is
    // set; its answers start afresh.
    Main_Form& Opened_Form(bool edit)
    {
        form.reset();
        ui = Scripted_Ui_Services();
        form = std::make_unique<Main_Form>(program_dir, ui);
        form->Form_Load();
        ui.Answer_File(project);
        Child<QAction>(*form, QStringLiteral("Open_File_Mn"))->trigger();
        if (edit) {
            auto* length = Child<QLineEdit>(*form, QStringLiteral("Length_Text"));
            length->selectAll();
            QTest::keyClicks(length, QStringLiteral("520"));
        }
        ui.Take_Calls();
        return *form;
    }

    QString project, other;
    Scripted_Ui_Services ui;
    std::unique_ptr<Main_Form> form;
};

struct Way_Out {
    const char* name;
    std::function<void(Main_Form&, Scripted_Ui_Services&, const QString& other)> take;
    // Whether the window went on: replaced the model or ended.
    std::function<bool(const Main_Form&, const QString& other)> went_on;
};

std::vector<Way_Out> Ways_Out()
{
    const auto trigger = [](const char* name) {
        return [name](Main_Form& form, Scripted_Ui_Services&, const QString&) {
            Child<QAction>(form, QString::fromLatin1(name))->trigger();
        };
    };
    const auto opened_other = [](const Main_Form& form, const QString& other) {
        return form.Session().current_path == other;
    };
    const auto ended = [](const Main_Form& form, const QString&) { return !form.isVisible(); };
    return {
        {"New", trigger("New_File_Mn"),
         [](const Main_Form& form, const QString&) { return form.Session().current_path.isEmpty(); }},
        {"Open",
         [](Main_Form& form, Scripted_Ui_Services& ui, const QString& other) {
             ui.Answer_File(other);
             Child<QAction>(form, QStringLiteral("Open_File_Mn1"))->trigger();
         },
         opened_other},
        {"recent file", [](Main_Form& form, Scripted_Ui_Services&, const QString& other) { form.Open_Recent_File(other); },
         opened_other},
        {"Quit_Mn", trigger("Quit_Mn"), ended},
        {"closing the window", [](Main_Form& form, Scripted_Ui_Services&, const QString&) { form.close(); }, ended},
        {"toolbar exit",
         [](Main_Form& form, Scripted_Ui_Services& ui, const QString&) {
             ui.Answer_Yes_No(true);
             Child<QAction>(form, QStringLiteral("Exit_Mn1"))->trigger();
         },
         ended},
    };
}

TEST_F(Unsaved_Changes, Every_Way_Out_Asks_And_Yes_Saves_No_Discards_Cancel_Stays)
{
    const QByteArray saved_before = File_Bytes(project);
    for (const Way_Out& way : Ways_Out()) {
        for (const Yes_No_Cancel answer : {Yes_No_Cancel::Cancel, Yes_No_Cancel::No, Yes_No_Cancel::Yes}) {
            SCOPED_TRACE(std::string(way.name) + " answered " + std::to_string(int(answer)));
            Put_File(project, saved_before);
            Main_Form& main_form = Opened_Form(true);
            ui.Answer_Yes_No_Cancel(answer);
            way.take(main_form, ui, other);

            EXPECT_TRUE(ui.Calls().contains(Question)) << ui.Calls().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(way.went_on(main_form, other), answer != Yes_No_Cancel::Cancel);
            if (answer == Yes_No_Cancel::Cancel) {
                EXPECT_EQ(main_form.Session().model.length, QStringLiteral("520"));
                EXPECT_EQ(main_form.Session().current_path, project);
            }
            BeamModel on_disk;
            ASSERT_EQ(Read_Project(project, on_disk), QString());
            EXPECT_EQ(on_disk.length, answer == Yes_No_Cancel::Yes ? QStringLiteral("520") : QStringLiteral("300"));
        }
    }
}

TEST_F(Unsaved_Changes, An_Unchanged_Model_Goes_Without_A_Question)
{
    for (const Way_Out& way : Ways_Out()) {
        SCOPED_TRACE(way.name);
        Main_Form& main_form = Opened_Form(false);
        way.take(main_form, ui, other);
        EXPECT_FALSE(ui.Calls().contains(Question));
        EXPECT_TRUE(way.went_on(main_form, other));
    }
}

TEST_F(Unsaved_Changes, Yes_Without_A_Path_Asks_For_A_Name_And_Stays_When_None_Is_Given_Or_Saving_Fails)
{
    form = std::make_unique<Main_Form>(program_dir, ui);
    form->Form_Load();
    auto* length = Child<QLineEdit>(*form, QStringLiteral("Length_Text"));
    length->selectAll();
    QTest::keyClicks(length, QStringLiteral("750"));

    ui.Answer_Yes_No_Cancel(Yes_No_Cancel::Yes);  // the chooser is cancelled
    form->close();
    EXPECT_TRUE(form->isVisible());

    const QString blocked = directory.filePath(QStringLiteral("blocked.kvx"));
    ASSERT_TRUE(QDir().mkpath(blocked));  // a folder where the file should go
    ui.Answer_Yes_No_Cancel(Yes_No_Cancel::Yes);
    ui.Answer_File(blocked);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ui.Calls_Starting_With(QStringLiteral("message")).size(), 1);

    const QString named = directory.filePath(QStringLiteral("named.kvx"));
    ui.Answer_Yes_No_Cancel(Yes_No_Cancel::Yes);
    ui.Answer_File(named);
    form->close();
    EXPECT_FALSE(form->isVisible());
    BeamModel on_disk;
    ASSERT_EQ(Read_Project(named, on_disk), QString());
    EXPECT_EQ(on_disk.length, QStringLiteral("750"));
    EXPECT_EQ(ui.Calls_Starting_With(QStringLiteral("yes/no/cancel")).size(), 3);
}

TEST_F(Unsaved_Changes, A_Failed_Open_Keeps_The_Changed_Model_And_Its_Question)
{
    Main_Form& main_form = Opened_Form(true);
    const QString broken = directory.filePath(QStringLiteral("broken.kvx"));
    Put_File(broken, "not a project\r\n");
    ui.Answer_Yes_No_Cancel(Yes_No_Cancel::No);
    ui.Answer_File(broken);
    Child<QAction>(main_form, QStringLiteral("Open_File_Mn"))->trigger();

    const QStringList calls = ui.Take_Calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_TRUE(calls[2].startsWith(QStringLiteral("message: ")) && calls[2].contains(QStringLiteral("broken.kvx")))
        << calls[2].toStdString();
    EXPECT_EQ(Child<QLineEdit>(main_form, QStringLiteral("Length_Text"))->text(), QStringLiteral("520"));
    EXPECT_EQ(main_form.Session().model.length, QStringLiteral("520"));
    EXPECT_EQ(main_form.Session().current_path, project);

    // The model is still unsaved: leaving asks again.
    main_form.close();
    EXPECT_EQ(ui.Take_Calls(), QStringList{Question});
    EXPECT_TRUE(main_form.isVisible());
}

}  // namespace
