#include "ui/editing/record_panel.h"

#include "model/units.h"
#include "ui/common/numeric_field.h"
#include "ui/common/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString Required_Hint = QStringLiteral("FEM計算に必要な値です。（入力必須）");
const QString Safety_Hint = QStringLiteral("安全率の計算に使用します。（安全率を計算しない場合は入力は不要です。）");
const QString Weight_Hint = QStringLiteral("（計算に自重を考慮しない場合は入力は不要です。）");

struct Value_Field {
    QString name;                   // the field is name + "_Text", its unit selector name + "_UnitCombo"
    QString label;
    const QStringList& (*units)();
    QString hint;
};

struct Panel_Texts {
    QString frame;
    QString caption;
    QString hint;
    QString record_frame;
    QString record_caption;         // followed by the number
    QString close;
    QString add;
    QString remove;
    QString assistant;
    QString assistant_hint;
    QString name_field;
    std::array<Value_Field, 4> values;
};

const Panel_Texts& Texts(Record_Kind kind)
{
    static const Panel_Texts material{
        QStringLiteral("M_Frame"), QStringLiteral("材質登録"), QStringLiteral("梁に使用する材料を追加・編集します。"),
        QStringLiteral("Mat_Frame"), QStringLiteral("材質：MAT"),
        QStringLiteral("Close_MFrame_Command"), QStringLiteral("Add_Mate_Command"), QStringLiteral("Del_Mate_Command"),
        QStringLiteral("Material_Info_Input_Command"), QStringLiteral("一般的な材料物性が入力できます。"),
        QStringLiteral("Material_NM_text"),
        {{{QStringLiteral("Youngs_modulus"), QStringLiteral("ヤング率"), &Stress_Units,
           Required_Hint + QStringLiteral(" (金属材料：引張弾性係数、樹脂材料等：曲げ弾性率)")},
          {QStringLiteral("Allwble_Tns_Stress"), QStringLiteral("許容応力"), &Stress_Units,
           Safety_Hint + QStringLiteral(" (金属材料：耐力又は引張強度等、樹脂材料等：曲げ強さ等)")},
          {QStringLiteral("Allwble_Shr_Stress"), QStringLiteral("許容剪断応力"), &Stress_Units, Safety_Hint},
          {QStringLiteral("Density"), QStringLiteral("密度"), &Density_Units,
           QStringLiteral("自重考慮の計算時に使用します。(単位質量が入力されている場合は、単位質量が優先します。）")
               + Weight_Hint}}}};
    static const Panel_Texts section{
        QStringLiteral("S_Frame"), QStringLiteral("断面特性登録"),
        QStringLiteral("梁に使用する断面特性を追加・編集します。"),
        QStringLiteral("Prop_Frame"), QStringLiteral("断面特性：SCT"),
        QStringLiteral("Close_SFrame_Command"), QStringLiteral("Add_SectProp_Command"),
        QStringLiteral("Del_SectProp_Command"),
        QStringLiteral("Section_Info_Input_Command"), QStringLiteral("JIS形鋼、矩形、円形等のデータが入力できます。"),
        QStringLiteral("Sect_Prop_NM_text"),
        {{{QStringLiteral("Area"), QStringLiteral("断面積"), &Area_Units, Required_Hint},
          {QStringLiteral("DanmenKeisu"), QStringLiteral("断面係数"), &Modulus_Units, Required_Hint},
          {QStringLiteral("Danmen2ji"), QStringLiteral("断面2次モーメント"), &Inertia_Units, Required_Hint},
          {QStringLiteral("TanniM"), QStringLiteral("単位質量"), &Unit_Mass_Units,
           QStringLiteral("自重考慮の計算時に使用します。") + Weight_Hint}}}};
    return kind == Record_Kind::Material ? material : section;
}

QPushButton* Make_Button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

void Show_Unit(QComboBox& combo, const QString& unit)
{
    const int index = combo.findText(unit, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo.setCurrentIndex(index);
    else
        combo.setEditText(unit);
}

} // namespace

Record_Panel::Record_Panel(Record_Kind kind_, BeamModel& model_, Ui_Services& services, QWidget* host)
    : QGroupBox(host), kind(kind_), model(model_)
{
    const Panel_Texts& texts = Texts(kind);
    setObjectName(texts.frame);
    setTitle(texts.caption);
    setToolTip(texts.hint);
    // The panel lies on the schematic but is a form of its own: it keeps the window's
    // colours whatever background the schematic is given.
    QPalette own;
    const QPalette window = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            own.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                         window.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    setPalette(own);
    setAutoFillBackground(true);

    record_frame = new QGroupBox(this);
    record_frame->setObjectName(texts.record_frame);
    auto* fields = new QGridLayout(record_frame);
    fields->setContentsMargins(6, 4, 6, 4);
    fields->setVerticalSpacing(4);

    name_text = new QLineEdit(record_frame);
    name_text->setObjectName(texts.name_field);
    fields->addWidget(new QLabel(QStringLiteral("名称"), record_frame), 0, 0);
    fields->addWidget(name_text, 0, 1, 1, 7);
    connect(name_text, &QLineEdit::textChanged, this, [this](const QString& text) {
        name_text->setToolTip(text);
        Apply();
    });

    // Two values to a row keeps the panel low enough for a small schematic.
    for (std::size_t i = 0; i < value_texts.size(); ++i) {
        const Value_Field& value = texts.values[i];
        auto* text = new QLineEdit(record_frame);
        text->setObjectName(value.name + QStringLiteral("_Text"));
        text->setToolTip(value.hint);
        text->setAlignment(Qt::AlignRight);
        text->setMinimumWidth(Twips_To_Pixels_X(1100, *text));
        auto* unit = new QComboBox(record_frame);
        unit->setObjectName(value.name + QStringLiteral("_UnitCombo"));
        unit->setEditable(true);
        unit->setInsertPolicy(QComboBox::NoInsert);
        unit->addItems(value.units());
        unit->setMinimumWidth(Twips_To_Pixels_X(1150, *unit));
        auto* label = new QLabel(value.label, record_frame);
        label->setBuddy(text);
        const int row = 1 + static_cast<int>(i) / 2;
        const int column = static_cast<int>(i) % 2 * 4;
        fields->addWidget(label, row, column);
        fields->addWidget(text, row, column + 1);
        fields->addWidget(unit, row, column + 2);
        value_texts[i] = text;
        unit_combos[i] = unit;

        Numeric_Field* numeric = Numeric_Field::Install(text, services);
        connect(numeric, &Numeric_Field::Calc_Required, this, &Record_Panel::Calc_Required);
        connect(numeric, &Numeric_Field::Text_Changed, this, &Record_Panel::Apply);
        // A unit changes what the number means; the number itself stays.
        connect(unit, &QComboBox::editTextChanged, this, [this] {
            emit Calc_Required();
            Apply();
        });
    }
    fields->setColumnMinimumWidth(3, 12);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(5, 1);

    auto* add = Make_Button(texts.add, QStringLiteral("新規追加"), this);
    auto* remove = Make_Button(texts.remove, QStringLiteral("選択項目削除"), this);
    assistant_command = Make_Button(texts.assistant, QStringLiteral("入力補助"), this);
    assistant_command->setToolTip(texts.assistant_hint);
    assistant_command->setEnabled(false);
    auto* close = Make_Button(texts.close, QStringLiteral("閉じる"), this);
    connect(add, &QPushButton::clicked, this, &Record_Panel::Add_Clicked);
    connect(remove, &QPushButton::clicked, this, &Record_Panel::Delete_Clicked);
    connect(close, &QPushButton::clicked, this, &Record_Panel::Close_Clicked);
    connect(assistant_command, &QPushButton::clicked, this, &Record_Panel::Assistant_Clicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(assistant_command);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 6);
    column->addWidget(record_frame);
    column->addLayout(buttons);

    host->installEventFilter(this);
    Park();
}

void Record_Panel::Show_Record(int n)
{
    number = n;
    record_frame->setTitle(Texts(kind).record_caption + QString::number(n));
    Put_Fields(Record_Fields_Of(model, kind, n));
}

Record_Fields Record_Panel::Fields() const
{
    Record_Fields fields;
    fields.name = name_text->text();
    for (std::size_t i = 0; i < value_texts.size(); ++i) {
        fields.values[i] = value_texts[i]->text();
        fields.units[i] = unit_combos[i]->currentText();
    }
    return fields;
}

void Record_Panel::Put_Fields(const Record_Fields& fields)
{
    // Signals stay blocked: the texts are the record's own, and the character filter
    // would strip an exponent such as 1E-05 from a stored value.
    {
        const QSignalBlocker block(name_text);
        name_text->setText(fields.name);
    }
    name_text->setToolTip(fields.name);
    for (std::size_t i = 0; i < value_texts.size(); ++i) {
        const QSignalBlocker block_text(value_texts[i]);
        const QSignalBlocker block_unit(unit_combos[i]);
        value_texts[i]->setText(fields.values[i]);
        Show_Unit(*unit_combos[i], fields.units[i]);
    }
}

void Record_Panel::Apply()
{
    const Record_Fields fields = Fields();
    const Edit_Result result = Store_Record(model, kind, static_cast<qint16>(number), fields);
    if (!result.done)
        return;
    // Characters a record cannot hold (":" in a name) were left out: show what is stored.
    if (result.altered) {
        const int cursor = name_text->cursorPosition();
        Put_Fields(Record_Fields_Of(model, kind, number));
        name_text->setCursorPosition(std::min(cursor, static_cast<int>(name_text->text().size())));
    }
    emit Record_Stored(number);
}

void Record_Panel::Take_Fields(const Record_Fields& fields)
{
    Put_Fields(fields);
    Apply();
    emit Calc_Required();
}

void Record_Panel::Focus_Field(int field)
{
    QLineEdit* edit = field == 0 ? name_text : value_texts.at(static_cast<std::size_t>(field - 1));
    edit->setFocus();
    edit->selectAll();
}

void Record_Panel::Set_Assistant(Assistant assistant_)
{
    assistant = std::move(assistant_);
    assistant_command->setEnabled(static_cast<bool>(assistant));
}

void Record_Panel::Assistant_Clicked()
{
    if (!assistant)
        return;
    if (const std::optional<Record_Fields> fields = assistant(Fields()))
        Take_Fields(*fields);
}

void Record_Panel::Park()
{
    hide();
    top_twips = Panel_Parked_Top;
    Place();
}

void Record_Panel::Unpark()
{
    show();
    raise();
    Place();
}

bool Record_Panel::Slide_Step()
{
    top_twips = std::max(top_twips - Slide_Step_Twips, Panel_Open_Top);
    Place();
    return top_twips > Panel_Open_Top;
}

void Record_Panel::Place()
{
    // The slide from the parked to the open top spans the panel's own height: it rises
    // from the schematic's lower edge until it stands on it, at any window size.
    const QWidget& host = *parentWidget();
    const QSize hint = sizeHint();
    const int margin = 6;
    const int width = std::min(hint.width(), host.width() - 2 * margin);
    const int open_y = std::max(0, host.height() - hint.height() - margin);
    const int travel = host.height() - open_y;
    const int y = open_y + travel * (top_twips - Panel_Open_Top) / (Panel_Parked_Top - Panel_Open_Top);
    setGeometry(host.width() - width - margin, y, width, hint.height());
}

bool Record_Panel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Place();
    return QGroupBox::eventFilter(watched, event);
}
