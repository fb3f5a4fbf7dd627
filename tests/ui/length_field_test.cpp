// The beam length field shows the longest number a formula writes into it whole.
#include "ui/frame/main_form.h"

#include "ui/common/scripted_ui_services.h"

#include "find_control.h"
#include "program_dir_copy.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

TEST(Length_Field, Shows_Fifteen_Digits_Whole)
{
    QTemporaryDir directory;
    const QString program_dir = directory.filePath(QStringLiteral("Trabex"));
    ASSERT_TRUE(Copy_Directory(QStringLiteral(TRABEX_PROGRAM_DIR), program_dir));
    Scripted_Ui_Services ui;
    Main_Form form(program_dir, ui);
    form.Form_Load();
    auto* length = Child<QLineEdit>(form, QStringLiteral("Length_Text"));
    for (const QString& text : {QStringLiteral("333333.333333333"), QStringLiteral("0.333333333333333"),
                                QStringLiteral("0.888888888888888"), QStringLiteral("8888888.88888888")}) {
        SCOPED_TRACE(text.toStdString());
        length->setText(text);
        ASSERT_EQ(length->text(), text);
        // The text from its first character to the cursor at its end lies within the field.
        length->setCursorPosition(int(text.size()));
        const QRect cursor = length->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LE(cursor.right(), length->width());
        EXPECT_GE(cursor.center().x() - length->fontMetrics().horizontalAdvance(text), 0);
    }
}
