#include "ui/dialogs/dialog_parts.h"

#include "ui/common/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

QPushButton* Make_Dialog_Button(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLabel* Make_Value_Label(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(Twips_To_Pixels_X(1800, *label));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QTabBar* Make_Tab_Strip(const QStringList& captions, QWidget* parent)
{
    auto* tabs = new QTabBar(parent);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    tabs->setExpanding(false);
    for (const QString& caption : captions)
        tabs->addTab(caption);
    return tabs;
}

QComboBox* Make_Unit_Combo(const char* name, const QStringList& units, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(units);
    combo->setMinimumWidth(Twips_To_Pixels_X(1000, *combo));
    return combo;
}
