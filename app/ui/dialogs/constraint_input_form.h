// ConstraintInput_Form "拘束条件入力": one support, new or edited. The form shows and
// collects the entry; the load and support panel carries out OK and Delete. For a
// user-defined support the frame of its three restraints appears and the dialog grows.
#pragma once

#include "model/record_text.h"
#include "ui/dialogs/entry_form_parts.h"

#include <QDialog>

#include <optional>

class Ui_Services;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;

// The dialog's heights and the buttons' top, in twips, without and with User_Frame.
inline constexpr double Constraint_Form_Height = 3645;
inline constexpr double Constraint_Form_User_Height = 5130;
inline constexpr double Constraint_Buttons_Top = 2700;
inline constexpr double Constraint_Buttons_User_Top = 4200;

class ConstraintInput_Form : public QDialog {
    Q_OBJECT
public:
    ConstraintInput_Form(Ui_Services& services, QWidget* parent = nullptr);

    // Edit mode for a record, New mode without one.
    void Load(const std::optional<ConstraintRecord>& record, const std::optional<Position_Preset>& preset);
    bool Is_New() const { return new_mode; }
    Constraint_Entry Entry() const;

public slots:
    void TabStrip1_Click();
    void reject() override;

signals:
    void OK_Pressed();
    void Delete_Pressed();
    void Cancel_Pressed();
    void Calc_Required();

private:
    bool new_mode = true;
    QTabBar* TabStrip1 = nullptr;
    QLabel* Sel_Label = nullptr;
    Position_Box* position = nullptr;
    QGroupBox* User_Frame = nullptr;
    QCheckBox* Tx_Check = nullptr;
    QCheckBox* Ty_Check = nullptr;
    QCheckBox* Rotate_Check = nullptr;
    QWidget* buttons = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* DeleteCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
};
