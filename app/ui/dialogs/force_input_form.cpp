#include "ui/dialogs/force_input_form.h"

#include "model/number_text.h"
#include "model/units.h"
#include "ui/common/formula.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QStringList Load_Kind_Captions()
{
    QStringList captions;
    for (LoadKind kind : All_Load_Kinds())
        captions << Load_Kind_Text(kind);
    return captions;
}

const QStringList& Group_Units(LoadGroup group)
{
    switch (group) {
    case LoadGroup::Force:
        return Force_Units();
    case LoadGroup::Moment:
        return Moment_Units();
    case LoadGroup::Press:
        break;
    }
    return Press_Units();
}

} // namespace

ForceInput_Form::ForceInput_Form(Ui_Services& services, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ForceInput_Form"));
    setWindowTitle(QStringLiteral("荷重・モーメント入力"));

    TabStrip1 = Make_Kind_Tabs(Load_Kind_Captions(), this);
    Sel_Label = new QLabel(this);
    Sel_Label->setObjectName(QStringLiteral("Sel_Label"));
    position = new Position_Box(Position_Box::Form::Span, services, this);
    connect(position, &Position_Box::Calc_Required, this, &ForceInput_Form::Calc_Required);

    auto* value = new QGroupBox(QStringLiteral("値"), this);
    Val_Text = Make_Numeric_Text(QStringLiteral("Val_Text"), services, value, [this] { emit Calc_Required(); });
    Val_UnitCombo = new QComboBox(value);
    Val_UnitCombo->setObjectName(QStringLiteral("Val_UnitCombo"));
    auto* value_row = new QHBoxLayout(value);
    value_row->addWidget(new QLabel(QStringLiteral("荷重値："), value));
    value_row->addWidget(Val_Text, 1);
    value_row->addWidget(Val_UnitCombo);

    const Entry_Buttons buttons = Make_Entry_Buttons(this);
    OKCommand = buttons.ok;
    DeleteCommand = buttons.del;
    CancelCommand = buttons.cancel;
    auto* button_row = new QHBoxLayout;
    button_row->addStretch(1);
    for (QPushButton* button : {OKCommand, DeleteCommand, CancelCommand})
        button_row->addWidget(button);

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("種類"), this));
    column->addWidget(TabStrip1);
    column->addWidget(Sel_Label);
    column->addWidget(position);
    column->addWidget(value);
    column->addStretch(1);
    column->addLayout(button_row);

    connect(TabStrip1, &QTabBar::currentChanged, this, &ForceInput_Form::TabStrip1_Click);
    connect(OKCommand, &QPushButton::clicked, this, &ForceInput_Form::OK_Pressed);
    connect(DeleteCommand, &QPushButton::clicked, this, &ForceInput_Form::Delete_Pressed);
    connect(CancelCommand, &QPushButton::clicked, this, &ForceInput_Form::reject);
    TabStrip1_Click();
    setFixedSize(sizeHint().expandedTo(QSize(560, 0)));
}

void ForceInput_Form::Load(const std::optional<LoadRecord>& record, const std::optional<Position_Preset>& preset)
{
    if (preset)
        position->Show(*preset);
    const std::optional<Load_Entry> entry = record ? Load_Entry_Of(*record) : std::nullopt;
    new_mode = !entry;
    if (new_mode) {
        TabStrip1->setCurrentIndex(0);
        DeleteCommand->setEnabled(false);
        return;
    }
    TabStrip1->setCurrentIndex(static_cast<int>(entry->kind));
    TabStrip1_Click();
    position->Show(entry->position);
    const QSignalBlocker block(Val_Text);
    Val_Text->setText(Plain_Decimal_Text(Leading_Number(entry->value.value.trimmed())));
    Select_Or_Add(*Val_UnitCombo, entry->value.unit);
}

Load_Entry ForceInput_Form::Entry() const
{
    Load_Entry entry;
    entry.kind = All_Load_Kinds().value(TabStrip1->currentIndex());
    entry.position = position->Fields();
    entry.value = {Val_Text->text(), Val_UnitCombo->currentText()};
    return entry;
}

void ForceInput_Form::TabStrip1_Click()
{
    const LoadKind kind = All_Load_Kinds().value(TabStrip1->currentIndex());
    Sel_Label->setText(QStringLiteral("選択：") + Load_Kind_Text(kind));
    position->Set_Span_Enabled(Is_Distributed(kind));
    Unit_Comb_AddItem(Load_Group_Of(kind));
}

void ForceInput_Form::Unit_Comb_AddItem(LoadGroup group)
{
    Val_UnitCombo->clear();
    Val_UnitCombo->addItems(Group_Units(group));
    Val_UnitCombo->setCurrentIndex(0);
}

void ForceInput_Form::reject()
{
    emit Cancel_Pressed();
    QDialog::reject();
}
