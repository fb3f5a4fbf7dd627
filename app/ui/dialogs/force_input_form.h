// ForceInput_Form "荷重・モーメント入力": one load, new or edited. The form shows and
// collects the entry; the load and support panel carries out OK and Delete.
#pragma once

#include "model/record_text.h"
#include "ui/dialogs/entry_form_parts.h"

#include <QDialog>

#include <optional>

class Ui_Services;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class ForceInput_Form : public QDialog {
    Q_OBJECT
public:
    ForceInput_Form(Ui_Services& services, QWidget* parent = nullptr);

    // Edit mode for a record, New mode without one.
    void Load(const std::optional<LoadRecord>& record, const std::optional<Position_Preset>& preset);
    bool Is_New() const { return new_mode; }
    // What the controls say.
    Load_Entry Entry() const;

public slots:
    void TabStrip1_Click();
    void reject() override;

signals:
    void OK_Pressed();
    void Delete_Pressed();
    void Cancel_Pressed();
    // A position or the value was changed, whether or not the dialog is then confirmed.
    void Calc_Required();

private:
    void Unit_Comb_AddItem(LoadGroup group);

    bool new_mode = true;
    QTabBar* TabStrip1 = nullptr;
    QLabel* Sel_Label = nullptr;
    Position_Box* position = nullptr;
    QLineEdit* Val_Text = nullptr;
    QComboBox* Val_UnitCombo = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* DeleteCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
};
