#pragma once

#include "model/beam_model.h"

#include <QString>
#include <QStringList>

// What the range display (Prop_DispList) shows for one property range, and which record
// and field a line of it stands for.

// The material part, two empty lines, then the section part. A part names its record
// and lists its name and values as stored ("206,GPa"); a range without a record, or
// naming one that does not exist, shows "<材料>" (or "<断面特性>") and " 未選択...".
// An empty list for a range that does not exist.
QStringList Prop_Display_Lines(const BeamModel& model, int r);

enum class Display_Table { None, Material, Section };
struct Display_Target {
    Display_Table table = Display_Table::None;
    int number = 0;                 // MAT or SCT number
    int field = -1;                 // -1 the heading, 0 the name, 1 .. 4 the values in order
    bool operator==(const Display_Target&) const = default;
};

// The record behind line `index`: its heading, or a name or value line below a heading
// (told by the line's first seven characters). Other lines stand for nothing.
Display_Target Prop_Display_Target(const QStringList& lines, int index);
