// The main window at the smallest size it supports and at a large one: every control of
// every tab keeps at least the size it needs and lies inside its parent, and the pictures
// take the room the window gains.
#include "ui/common/scripted_ui_services.h"
#include "ui/frame/main_form.h"

#include "find_control.h"
#include "program_dir_copy.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

class Window_Layout_Test : public Program_Dir_Test {
protected:
    void SetUp() override
    {
        Program_Dir_Test::SetUp();
        if (HasFatalFailure())
            return;
        form = std::make_unique<Main_Form>(program_dir, ui);
        form->Form_Load();
        Open(QStringLiteral(TRABEX_SOURCE_DIR "/examples/stepped_beam.kvx"));
    }

    void Open(const QString& path)
    {
        ui.Answer_File(path);
        Child<QAction>(*form, QStringLiteral("Open_File_Mn"))->trigger();
    }

    // The window at a size, or at its smallest where the size is below that.
    void Show_At(QSize size)
    {
        form->resize(size);
        QApplication::processEvents();
    }

    // Controls the user sees that are squeezed below what they need or stick out of their parent.
    QStringList Cut_Controls() const
    {
        QStringList cut;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            const bool watched = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                                 qobject_cast<QComboBox*>(control) || qobject_cast<QTableView*>(control) ||
                                 qobject_cast<QTabBar*>(control) || qobject_cast<QGroupBox*>(control);
            if (!watched || !control->isVisibleTo(form.get()) || control->objectName().isEmpty())
                continue;
            // As layouts do: a minimum set on the control overrides its hint.
            const QSize hint = control->minimumSizeHint();
            const QSize needed(control->minimumWidth() > 0 ? control->minimumWidth() : hint.width(),
                               control->minimumHeight() > 0 ? control->minimumHeight() : hint.height());
            const bool squeezed = control->width() < needed.width() || control->height() < needed.height();
            const bool outside = !control->parentWidget()->rect().contains(control->geometry());
            if (squeezed || outside)
                cut << control->objectName();
        }
        return cut;
    }

    void Select(const char* tabs, int index) { Child<QTabBar>(*form, QString::fromLatin1(tabs))->setCurrentIndex(index); }

    Scripted_Ui_Services ui;
    std::unique_ptr<Main_Form> form;
};

}  // namespace

TEST_F(Window_Layout_Test, EveryTabFitsAtTheSmallestSizeAndLarger)
{
    form->show();
    for (const QSize size : {QSize(1, 1), QSize(1024, 700), QSize(1600, 1000)}) {
        Show_At(size);
        if (size == QSize(1, 1)) {
            // The window never gets smaller than this, and it is usable from 1024 x 700 up.
            EXPECT_LE(form->width(), 1024);
            EXPECT_LE(form->height(), 700);
        }
        for (int editing = 0; editing < 2; ++editing) {
            SCOPED_TRACE(QStringLiteral("%1x%2, editing tab %3").arg(form->width()).arg(form->height()).arg(editing).toStdString());
            Select("InOut_TabStrip", 0);
            Select("MtrlFM_TabStrip", editing);
            QApplication::processEvents();
            EXPECT_TRUE(Cut_Controls().isEmpty()) << Cut_Controls().join(u' ').toStdString();
        }
        Select("InOut_TabStrip", 1);
        QTest::mouseClick(Child<QAbstractButton>(*form, QStringLiteral("Start_Calc_Command")), Qt::LeftButton);
        // The option panels of the pictures open over them.
        for (const char* button : {"Command5", "SD_PicSet_Command"})
            Child<QAbstractButton>(*form, QString::fromLatin1(button))->click();
        QApplication::processEvents();
        SCOPED_TRACE(QStringLiteral("%1x%2, results").arg(form->width()).arg(form->height()).toStdString());
        EXPECT_TRUE(Child<QWidget>(*form, QStringLiteral("SD_PicSet_Frame"))->isVisible());
        EXPECT_TRUE(Cut_Controls().isEmpty()) << Cut_Controls().join(u' ').toStdString();
        for (const char* button : {"Command5", "SD_PicSet_Command"})
            Child<QAbstractButton>(*form, QString::fromLatin1(button))->click();
    }
}

TEST_F(Window_Layout_Test, ThePicturesTakeTheRoomTheWindowGains)
{
    form->show();
    Show_At(QSize(1024, 700));
    ASSERT_EQ(form->size(), QSize(1024, 700));
    const QSize schematic = Child<QWidget>(*form, QStringLiteral("Pre_Picture"))->size();
    Select("InOut_TabStrip", 1);
    QTest::mouseClick(Child<QAbstractButton>(*form, QStringLiteral("Start_Calc_Command")), Qt::LeftButton);
    const QSize beam = Child<QWidget>(*form, QStringLiteral("Stress_Disp_Picture"))->size();

    Show_At(QSize(1600, 1000));
    ASSERT_EQ(form->size(), QSize(1600, 1000));
    const QSize larger_schematic = Child<QWidget>(*form, QStringLiteral("Pre_Picture"))->size();
    const QSize larger_beam = Child<QWidget>(*form, QStringLiteral("Stress_Disp_Picture"))->size();
    EXPECT_GT(larger_schematic.width(), schematic.width() + 500);
    EXPECT_GT(larger_schematic.height(), schematic.height());
    EXPECT_GT(larger_beam.width(), beam.width() + 500);
    EXPECT_GT(larger_beam.height(), beam.height());
}
