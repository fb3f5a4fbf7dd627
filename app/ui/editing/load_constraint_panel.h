// The loads and supports of the conditions side: FrceMmnt_Frame with FMSet_Grid and
// Constraint_Frame with CsrtSet_Grid, their add / edit / delete buttons and menu
// entries, the grid double-clicks, the entry dialogs they open, and the schematic's icons
// that every change places anew. The schematic's mouse requests (add here, edit or
// delete an icon's record) end here too.
#pragma once

#include "model/beam_model.h"
#include "ui/dialogs/entry_form_parts.h"

#include <QObject>

class Schematic_View;
class Text_Table_Model;
class Ui_Services;
class QGroupBox;
class QTableView;
class QToolButton;

class Load_Constraint_Panel : public QObject {
    Q_OBJECT
public:
    // The frames are made as children of parent; parent also owns the dialogs.
    Load_Constraint_Panel(BeamModel& model, Ui_Services& services, Schematic_View& schematic, QWidget* parent);

    QGroupBox* FrceMmnt_Frame() const { return loads.frame; }
    QGroupBox* Constraint_Frame() const { return supports.frame; }
    QTableView* FMSet_Grid() const { return loads.grid; }
    QTableView* CsrtSet_Grid() const { return supports.grid; }
    Text_Table_Model* Load_Rows() const { return loads.rows; }
    Text_Table_Model* Constraint_Rows() const { return supports.rows; }

    // Connects Add_FM_Mn ... Del_CST_Mn, found in window by name, to the buttons' commands.
    void Connect_Menus(const QWidget& window);
    // New and Open: the selection frame hidden, every icon removed, the slots emptied, the
    // position preset dropped.
    void Reset();
    // Every load and support of the model placed on the schematic, in table order.
    void Place_All();

public slots:
    void Add_FM_Command_Click();
    void Edit_FM_Command_Click();
    void Del_FM_Command_Click();
    void Add_CST_Command_Click();
    void Edit_CST_Command_Click();
    void Del_CST_Command_Click();
    // Pop_Mn_Add1's entries: a new entry at the remembered position.
    void Add_Force_Mn_Click(double position);
    void Add_Constraint_Mn_Click(double position);
    // The dialog of the record an icon shows, or its deletion.
    void Pop_Window(const QString& record);
    void Del_Image_Mnu(const QString& record);

signals:
    void Calc_Required();
    // After a dialog's OK: the editing tab "拘束・荷重・モーメント".
    void Constraint_Load_Tab_Requested();
    // A dialog confirmed an entry: its icon is to blink.
    void Blinking_Requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side {
        QGroupBox* frame = nullptr;
        QTableView* grid = nullptr;
        Text_Table_Model* rows = nullptr;
        QToolButton* add = nullptr;
        QToolButton* edit = nullptr;
        QToolButton* del = nullptr;
    };
    template <class Record> Side& Side_Of();
    template <class Record> void Make_Side(const QString& frame_name, const QString& caption);
    template <class Record> int Selected_Row();
    template <class Record> void Select_Row(int row);
    template <class Record> void Refresh(int row);
    template <class Record> void Open_Dialog(int row);
    template <class Record> void Add_Entry(double position);
    template <class Record> void Edit_Entry();
    template <class Record> void Delete_Entry();
    template <class Record, class Form> void Dialog_OK(Form& form, int row);
    template <class Record, class Form> void Dialog_Delete(Form& form, int row);
    template <class Record> bool Find_Row(const QString& record, int& row);
    template <class Record> void Mark_Row(int row);

    BeamModel& model;
    Ui_Services& services;
    Schematic_View& schematic;
    QWidget* window;
    Side loads;
    Side supports;
    double remembered_position = 0;
    bool position_preset = false;
    // A row selected by the program itself does not move the selection frame.
    bool selecting = false;
};
