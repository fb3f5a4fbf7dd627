// Controls the section and material dialogs build alike.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class QWidget;

QPushButton* Make_Dialog_Button(const QString& caption, const char* name, QWidget* parent);
// A read-only value field: sunken, selectable, wide enough for a long number.
QLabel* Make_Value_Label(const char* name, QWidget* parent);
QTabBar* Make_Tab_Strip(const QStringList& captions, QWidget* parent);
// An editable unit selector whose list holds the units; the first is shown.
QComboBox* Make_Unit_Combo(const char* name, const QStringList& units, QWidget* parent);
