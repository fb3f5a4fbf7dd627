// The main window on a private program directory, with what the schematic and the load
// and support tests drive: the schematic, the grids, the entry dialogs and the mouse.
#pragma once

#include "model/project_file.h"
#include "ui/common/scripted_ui_services.h"
#include "ui/frame/main_form.h"
#include "ui/schematic/schematic_view.h"

#include "find_control.h"
#include "program_dir_copy.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Cells = QVector<QStringList>;

class Schematic_Fixture : public Program_Dir_Test {
protected:
    void TearDown() override
    {
        // Dialogs left open by a failed check must not outlive their window.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(widget))
                widget->close();
    }

    // A new project, shown at a fixed size so that positions on the picture are fixed,
    // on the editing tab of loads and supports.
    Main_Form& Loaded_Form()
    {
        form = std::make_unique<Main_Form>(program_dir, ui);
        form->Form_Load();
        form->resize(1200, 820);
        Show_Load_Tab();
        return *form;
    }

    void Show_Load_Tab()
    {
        Child<QTabBar>(*form, QStringLiteral("MtrlFM_TabStrip"))->setCurrentIndex(1);
        QApplication::processEvents();
    }

    // The window with the model opened from a project file.
    Main_Form& Form_With(const BeamModel& model)
    {
        Loaded_Form();
        const QString path = QDir(program_dir).filePath(QStringLiteral("model.kvx"));
        EXPECT_EQ(File_Save(path, model), QString());
        ui.Answer_File(path);
        Child<QAction>(*form, QStringLiteral("Open_File_Mn"))->trigger();
        Show_Load_Tab();
        ui.Take_Calls();
        return *form;
    }

    Schematic_View& Picture() const { return *Child<Schematic_View>(*form, QStringLiteral("Pre_Picture")); }
    QTableView& Grid(const char* name) const { return *Child<QTableView>(*form, QString::fromLatin1(name)); }
    // The covering frame lies on the results side, hidden with it on the conditions side.
    bool Calc_Required_Shown() const { return !Child<QFrame>(*form, QStringLiteral("CalcReqd_Frame"))->isHidden(); }

    // The open dialog of that name, or null.
    static QDialog* Dialog(const char* name)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String(name) && widget->isVisible())
                return qobject_cast<QDialog*>(widget);
        return nullptr;
    }

    static void Type(QDialog& dialog, const char* field, const QString& text)
    {
        Child<QLineEdit>(dialog, QString::fromLatin1(field))->setText(text);
    }
    static QString Text(QDialog& dialog, const char* field)
    {
        return Child<QLineEdit>(dialog, QString::fromLatin1(field))->text();
    }
    static void Choose(QDialog& dialog, const char* combo, const QString& text)
    {
        auto* box = Child<QComboBox>(dialog, QString::fromLatin1(combo));
        box->setCurrentIndex(box->findText(text));
    }
    static void Press(QWidget& window, const char* button)
    {
        QTest::mouseClick(Child<QAbstractButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
    }
    static void Select_Tab(QDialog& dialog, int index)
    {
        auto* tabs = Child<QTabBar>(dialog, QStringLiteral("TabStrip1"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // The grid as the user reads it, without the header.
    static Cells Rows(const QTableView& grid)
    {
        const QAbstractItemModel& model = *grid.model();
        Cells rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < model.columnCount(); ++column)
                texts << model.data(model.index(row, column)).toString();
            rows << texts;
        }
        return rows;
    }

    // Row counted from 1, as the grids number their records; scrolled into view first.
    static QPoint Row_Centre(QTableView& grid, int row)
    {
        const QModelIndex index = grid.model()->index(row - 1, 0);
        grid.scrollTo(index);
        return grid.visualRect(index).center();
    }
    static void Click_Row(QTableView& grid, int row)
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Row_Centre(grid, row));
    }
    // A double-click is a click followed by the double-click event of the second press.
    static void Double_Click(QWidget* widget, QPoint point)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, point);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
    }
    static void Double_Click_Row(QTableView& grid, int row) { Double_Click(grid.viewport(), Row_Centre(grid, row)); }

    // The centre of an icon on the picture; (-1, -1) when it has none.
    QPoint Icon_Centre(Cond_Kind kind, int slot) const
    {
        const Cond_Icon* icon = Picture().Slots().Icon({kind, slot});
        return icon ? Picture().Device_Rect_Of(icon->rect).center().toPoint() : QPoint(-1, -1);
    }
    // x of an icon's centre in the picture's own coordinates; -1 when it has none.
    double Icon_X(Cond_Kind kind, int slot) const
    {
        const Cond_Icon* icon = Picture().Slots().Icon({kind, slot});
        return icon ? icon->rect.left + icon->rect.width / 2 : -1;
    }
    QPoint At(double x, double y) const { return Picture().Device_Point(x, y).toPoint(); }

    Scripted_Ui_Services ui;
    std::unique_ptr<Main_Form> form;
};

inline BeamModel Beam_Of(const QString& length, const QString& unit)
{
    BeamModel model = Default_Beam_Model();
    model.length = length;
    model.length_unit = unit;
    model.ranges[0].end = length;
    return model;
}
