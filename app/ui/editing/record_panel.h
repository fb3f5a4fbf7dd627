// M_Frame and S_Frame: the panels that slide in over the schematic and show one material
// or one section at a time. Every change of a field is written straight back into the
// record the frame caption names, so panel and grid row never differ.
#pragma once

#include "model/model_edit.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <optional>

class Ui_Services;
class QComboBox;
class QLineEdit;
class QPushButton;

// Panel tops in twips: parked below the schematic, and fully slid in.
inline constexpr int Panel_Parked_Top = 5900;
inline constexpr int Panel_Open_Top = 3420;
// Each tick of the slide, every Slide_Interval_Ms.
inline constexpr int Slide_Step_Twips = 124;
inline constexpr int Slide_Interval_Ms = 10;

class Record_Panel : public QGroupBox {
    Q_OBJECT
public:
    // The panel lies on host (the schematic) and follows its size; it starts parked.
    Record_Panel(Record_Kind kind, BeamModel& model, Ui_Services& services, QWidget* host);

    Record_Kind Kind() const { return kind; }
    // The record shown, as the record frame's caption names it; 0 before any.
    int Number() const { return number; }
    // Shows record n and names it in the caption. Showing is no edit: nothing is stored
    // and the results stay as they are.
    void Show_Record(int n);
    Record_Fields Fields() const;
    // Fields written by an input assistant: stored into the record, results stale.
    void Take_Fields(const Record_Fields& fields);
    // Field 0 (the name) or 1 .. 4 (the values) takes the focus with its text selected.
    void Focus_Field(int field);

    // The dialog behind "入力補助": given the panel's record, the record to write into
    // it, or nothing when cancelled. Setting one enables the button.
    using Assistant = std::function<std::optional<Record_Fields>(const Record_Fields&)>;
    void Set_Assistant(Assistant assistant);

    // Parked: hidden with its top at Panel_Parked_Top.
    void Park();
    // Visible and on top, sliding on from where it stands.
    void Unpark();
    // One tick of the slide; false once the panel is fully in.
    bool Slide_Step();
    int Top_Twips() const { return top_twips; }

signals:
    void Add_Clicked();
    void Delete_Clicked();
    void Close_Clicked();
    // A field change was written into record n.
    void Record_Stored(int n);
    void Calc_Required();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Apply_Material / Apply_SctProp: the panel into the record of the caption.
    void Apply();
    void Put_Fields(const Record_Fields& fields);
    void Place();
    void Assistant_Clicked();

    const Record_Kind kind;
    BeamModel& model;
    int number = 0;
    int top_twips = Panel_Parked_Top;
    Assistant assistant;

    QGroupBox* record_frame = nullptr;
    QLineEdit* name_text = nullptr;
    std::array<QLineEdit*, 4> value_texts{};
    std::array<QComboBox*, 4> unit_combos{};
    QPushButton* assistant_command = nullptr;
};
