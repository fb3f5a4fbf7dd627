#include "ui/dialogs/constraint_input_form.h"

#include "ui/common/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr double Form_Width = 6000;

QStringList Constraint_Kind_Captions()
{
    QStringList captions;
    for (ConstraintKind kind : All_Constraint_Kinds())
        captions << Constraint_Kind_Text(kind);
    return captions;
}

QCheckBox* Make_Check(const QString& name, const QString& caption, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

} // namespace

ConstraintInput_Form::ConstraintInput_Form(Ui_Services& services, QWidget* parent)
    : Entry_Form(QStringLiteral("ConstraintInput_Form"), QStringLiteral("拘束条件入力"), Constraint_Kind_Captions(),
                 Position_Box::Form::Single, services, parent)
{
    // Everything above the buttons, laid out; the buttons and the dialog's height follow
    // the chosen kind.
    body = new QWidget(this);
    User_Frame = new QGroupBox(QStringLiteral("ユーザ定義拘束"), body);
    User_Frame->setObjectName(QStringLiteral("User_Frame"));
    Tx_Check = Make_Check(QStringLiteral("Tx_Check"), QStringLiteral("X方向拘束 (Tx)"), User_Frame);
    Ty_Check = Make_Check(QStringLiteral("Ty_Check"), QStringLiteral("Y方向拘束 (Ty)"), User_Frame);
    Rotate_Check = Make_Check(QStringLiteral("Rotate_Check"), QStringLiteral("回転拘束"), User_Frame);
    auto* checks = new QVBoxLayout(User_Frame);
    for (QCheckBox* check : {Tx_Check, Ty_Check, Rotate_Check})
        checks->addWidget(check);

    auto* kind_row = new QHBoxLayout;
    kind_row->addWidget(new QLabel(QStringLiteral("種類"), body));
    kind_row->addWidget(TabStrip1, 1);
    auto* column = new QVBoxLayout(body);
    column->addLayout(kind_row);
    column->addWidget(Sel_Label);
    column->addWidget(position);
    column->addWidget(User_Frame);
    column->addStretch(1);

    TabStrip1_Click();
}

void ConstraintInput_Form::Load(const std::optional<ConstraintRecord>& record,
                                const std::optional<Position_Preset>& preset)
{
    const std::optional<Constraint_Entry> entry = record ? Constraint_Entry_Of(*record) : std::nullopt;
    if (!Show_Kind(entry ? std::optional<int>(static_cast<int>(entry->kind)) : std::nullopt, preset))
        return;
    position->Show(entry->position);
    if (entry->kind == ConstraintKind::User_Defined) {
        Tx_Check->setChecked(entry->position.flags.tx);
        Ty_Check->setChecked(entry->position.flags.ty);
        Rotate_Check->setChecked(entry->position.flags.rt);
    }
}

Constraint_Entry ConstraintInput_Form::Entry() const
{
    Constraint_Entry entry;
    entry.kind = All_Constraint_Kinds().value(TabStrip1->currentIndex());
    entry.position = position->Fields();
    if (entry.kind == ConstraintKind::User_Defined)
        entry.position.flags = {Tx_Check->isChecked(), Ty_Check->isChecked(), Rotate_Check->isChecked()};
    return entry;
}

void ConstraintInput_Form::TabStrip1_Click()
{
    Show_Selected_Kind();
    const bool user = All_Constraint_Kinds().value(TabStrip1->currentIndex()) == ConstraintKind::User_Defined;
    User_Frame->setVisible(user);
    const int width = Twips_To_Pixels_X(Form_Width, *this);
    const int height = Twips_To_Pixels_Y(user ? Constraint_Form_User_Height : Constraint_Form_Height, *this);
    const int top = Twips_To_Pixels_Y(user ? Constraint_Buttons_User_Top : Constraint_Buttons_Top, *this);
    setFixedSize(width, height);
    body->setGeometry(0, 0, width, top);
    buttons->setGeometry(9, top, width - 18, buttons->sizeHint().height());
}
