#include "ui/results/bussy_form.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

constexpr int Visible_Steps = 100;

}  // namespace

Bussy_Form::Bussy_Form(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Bussy_Form"));
    setWindowTitle(QStringLiteral("処理中"));
    auto* label = new QLabel(QStringLiteral("処理中"), this);
    label->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(280);
    auto* column = new QVBoxLayout(this);
    column->addWidget(label);
    column->addWidget(ProgressBar1);
}

void Bussy_Form::Start(int maximum)
{
    ProgressBar1->setRange(0, std::max(maximum, 1));
    ProgressBar1->setValue(0);
    painted_step = -1;
    adjustSize();
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    if (window)
        move(window->geometry().center() - rect().center());
    show();
    raise();
    repaint();
}

void Bussy_Form::Step(int value)
{
    ProgressBar1->setValue(std::min(value, ProgressBar1->maximum()));
    const int step = static_cast<int>(static_cast<long long>(ProgressBar1->value()) * Visible_Steps /
                                      ProgressBar1->maximum());
    if (step == painted_step)
        return;
    painted_step = step;
    repaint();
}

void Bussy_Form::Finish()
{
    hide();
}
