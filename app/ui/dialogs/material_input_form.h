#pragma once

#include "catalogues/material_catalogue.h"
#include "model/beam_model.h"

#include <QDialog>

#include <array>
#include <optional>

class Ui_Services;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

// "材質選択": a material from the catalogue, or one of the user's own saved materials, to
// which the material shown can be added.
class Material_Input_Form : public QDialog {
    Q_OBJECT
public:
    // panel: the material panel's record; its units are the main window's unit selectors,
    // which the user-material tabs show and store.
    Material_Input_Form(const QString& program_dir, Ui_Services& services, const MaterialRecord& panel,
                        QWidget* parent = nullptr);

    // Preselects the catalogue material a name "category,material,(降伏)|(引張)" tells, or
    // else shows the panel's own values on the recall tab.
    void Preset();
    // What OK writes into the material panel; the panel record unchanged on the save tab.
    MaterialRecord Result_Record() const;

    // Today's date as the user file stores it; tests fix it.
    QString save_date;

private slots:
    void TabStrip1_Click(int index);
    void Combo1_Change(const QString& text);
    void Combo1_Click();
    void Read_Data_Shown();
    void List1_Click();
    void List1_Menu(const QPoint& position);
    void Del_Material_Mn_Click();
    void Save_Command_Click();
    void OKCommand_Click();

private:
    QFrame* Make_RegMate_Frame();
    QFrame* Make_UserMate_Sel_Frame();
    QFrame* Make_UserMate_Save_Frame();
    void Read_Data(const QString& name);
    void Mate_Combo_Add(const QString& category);
    void Unit_Set();
    void List_Add();
    std::array<QLabel*, 4> Value_Labels() const;
    std::array<QLabel*, 4> Unit_Labels() const;

    QString program_dir;
    Ui_Services& services;
    MaterialRecord panel;
    QVector<Material_Catalogue_Entry> catalogue;
    bool malformed_reported = false;

    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* frames = nullptr;
    QFrame* RegMate_Sel_Frame = nullptr;
    QFrame* UserMate_Sel_Frame = nullptr;
    QFrame* UserMate_Save_Frame = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Mate_Combo = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QListWidget* List1 = nullptr;
    QMenu* Pop_Mn = nullptr;
    QAction* Del_Material_Mn = nullptr;
    QLineEdit* Mate_Name_Text = nullptr;
    QPushButton* Save_Command = nullptr;
    QLabel* Youngs_modulus_Label = nullptr;
    QLabel* Allwble_Tns_Stress_Label = nullptr;
    QLabel* Allwble_Shr_Stress_Label = nullptr;
    QLabel* Density_Label = nullptr;
    QLabel* E_Unit_Label = nullptr;
    QLabel* St_Unit_Label = nullptr;
    QLabel* Shr_Unit_Label = nullptr;
    QLabel* Dens_Unit_Label = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
};

// The material panel's "入力補助": opens the dialog preset from the panel's record, modal, and
// gives the record to write into the panel on OK; nothing on Cancel.
std::optional<MaterialRecord> Material_Input_Assistant(QWidget* parent, Ui_Services& services,
                                                       const QString& program_dir, const MaterialRecord& panel);
