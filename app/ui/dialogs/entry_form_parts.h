// What the load and the support dialogs share: the kind tabs, the position frame with
// its reference options, fields and unit list, and the OK / Delete / Cancel row.
#pragma once

#include "model/record_text.h"

#include <QGroupBox>
#include <QStringList>

#include <functional>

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

// TabStrip1 with one tab per kind caption; Escape on it cancels the dialog.
QTabBar* Make_Kind_Tabs(const QStringList& captions, QWidget* parent);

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

// OKCommand "OK", DeleteCommand "Delete", CancelCommand "Cancel", left to right.
struct Entry_Buttons {
    QPushButton* ok = nullptr;
    QPushButton* del = nullptr;
    QPushButton* cancel = nullptr;
};
Entry_Buttons Make_Entry_Buttons(QWidget* parent);

// Selects the text in the list; a text that is not in it (a unit from a file) is added
// so that it shows as it stands.
void Select_Or_Add(QComboBox& combo, const QString& text);
