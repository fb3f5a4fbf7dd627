// Qt's own dialogs speak Japanese once the program has chosen it, and dates are Japanese.
#include "ui/frame/start_up.h"

#include "model/date_time_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

TEST(Japanese, Qt_Dialogs_Buttons_And_Dates)
{
    ASSERT_TRUE(Use_Japanese(*qApp)) << "qtbase_ja.qm is missing: install qt6-translations-l10n";

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Notice!"), QStringLiteral("変更を保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")));
    EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")));

    // Qt's own chooser, as the program shows it on a desktop without a native one.
    QFileDialog chooser;
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(chooser.labelText(QFileDialog::FileType), QStringLiteral("ファイルの種類:"));

    EXPECT_EQ(General_Date_Time_Text(QDateTime(QDate(2026, 12, 10), QTime(9, 5, 7))),
              QStringLiteral("2026/12/10 09:05:07"));
}
