// What the load and the support dialogs share: the kind tabs, the position frame with
// its reference options, fields and unit list, the OK / Delete / Cancel row, and the
// dialog that holds them.
#pragma once

#include "model/record_text.h"

#include <QDialog>
#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <optional>

class Ui_Services;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

// A position the dialog takes instead of its defaults: where the schematic was
// right-clicked (or 0), in the beam's length unit.
struct Position_Preset {
    double position = 0;
    QString unit;
};

// The frame "位置": Option1 "左端基準" / Option2 "右端基準", Locate1_Text (and for a
// span "～" Locate2_Text) and Locate_UnitCombo. Every typed change goes through the
// numeric rule and reports Calc_Required.
class Position_Box : public QGroupBox {
    Q_OBJECT
public:
    enum class Form { Single, Span };
    Position_Box(Form form, Ui_Services& services, QWidget* parent);

    // Shows a record's position; nothing is filtered or reported.
    void Show(const Position_Fields& fields);
    void Show(const Position_Preset& preset);
    Position_Fields Fields() const;
    // Locate2_Text enabled on the window background, or disabled on the button face.
    void Set_Span_Enabled(bool enabled);

signals:
    void Calc_Required();

private:
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* Locate1_Text = nullptr;
    QLineEdit* Locate2_Text = nullptr;
    QComboBox* Locate_UnitCombo = nullptr;
};

// A numeric field with the formula prompt on double-click and its hint; changed runs
// on every change the user makes.
QLineEdit* Make_Numeric_Text(const QString& name, Ui_Services& services, QWidget* parent,
                             const std::function<void()>& changed);

// Selects the text in the list; a text that is not in it (a unit from a file) is added
// so that it shows as it stands.
void Select_Or_Add(QComboBox& combo, const QString& text);

// A load or support dialog: TabStrip1 with a tab per kind and Sel_Label, the position
// frame, and OKCommand "OK", DeleteCommand "Delete", CancelCommand "Cancel" in a row of
// their own. The form shows and collects an entry; the load and support panel carries
// out OK and Delete. Cancel, Escape and closing the window report Cancel_Pressed.
class Entry_Form : public QDialog {
    Q_OBJECT
public:
    bool Is_New() const { return new_mode; }

public slots:
    void reject() override;

signals:
    void OK_Pressed();
    void Delete_Pressed();
    void Cancel_Pressed();
    // A position or the value was changed, whether or not the dialog is then confirmed.
    void Calc_Required();

protected:
    Entry_Form(const QString& name, const QString& title, const QStringList& kinds, Position_Box::Form form,
               Ui_Services& services, QWidget* parent);
    // The kind's tab of an entry (Edit mode), or the first tab with Delete disabled (New
    // mode, kind empty); a preset position is shown either way. False in New mode.
    bool Show_Kind(std::optional<int> kind, const std::optional<Position_Preset>& preset);
    // Sel_Label names the selected tab; the dialogs' tab handlers start with it.
    void Show_Selected_Kind();
    virtual void TabStrip1_Click() = 0;

    QTabBar* TabStrip1 = nullptr;
    QLabel* Sel_Label = nullptr;
    Position_Box* position = nullptr;
    QWidget* buttons = nullptr;

private:
    bool new_mode = true;
    QPushButton* DeleteCommand = nullptr;
};
