// The manual builder on chapters of its own: chapters in the order of their file names,
// with their pictures; a chapter or picture that is missing fails the build of it.
#include "documents/help_manual.h"

#include "document_fixture.h"

#include <QImage>

namespace {

void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

TEST(Manual_Builder, ChaptersFollowTheOrderOfTheirNamesWithTheirPictures)
{
    const QTemporaryDir source;
    ASSERT_TRUE(QDir(source.path()).mkpath(QStringLiteral("images")));
    QImage picture(1600, 400, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    ASSERT_TRUE(picture.save(source.filePath(QStringLiteral("images/wide.png"))));
    Write(source.filePath(QStringLiteral("02_second.md")), "# 2. 後の章\n\n| 項目 | 値 |\n|---|---|\n| 長さ | 1000 mm |\n");
    Write(source.filePath(QStringLiteral("01_first.md")),
          "# 1. 最初の章\n\n本文です。\n\n![広い図](images/wide.png)\n\n## 1.1 節\n\n- 箇条書き\n");

    const QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("Help.pdf"));
    ASSERT_EQ(Write_Help_Manual(source.path(), path), QString());
    const QString text = Pdf_Text(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Trabex 操作説明書")));
    EXPECT_TRUE(text.contains(QStringLiteral("Version 2.2.7")));
    EXPECT_TRUE(text.contains(QStringLiteral("1000 mm")));
    // The contents list both chapters and the section, then the chapters follow in order.
    const qsizetype contents = text.indexOf(QStringLiteral("目次"));
    const qsizetype first = text.indexOf(QStringLiteral("1. 最初の章"), contents);
    const qsizetype section = text.indexOf(QStringLiteral("1.1 節"), first);
    const qsizetype second = text.indexOf(QStringLiteral("2. 後の章"), section);
    EXPECT_TRUE(contents >= 0 && first > contents && section > first && second > section);
    EXPECT_GT(text.indexOf(QStringLiteral("1. 最初の章"), second), second);
    EXPECT_GT(text.indexOf(QStringLiteral("2. 後の章"), text.indexOf(QStringLiteral("本文です。"))), 0);
}

TEST(Manual_Builder, AMissingChapterOrPictureIsAnError)
{
    const QTemporaryDir source;
    const QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("Help.pdf"));
    EXPECT_TRUE(Write_Help_Manual(source.path(), path).contains(source.path()));

    Write(source.filePath(QStringLiteral("01.md")), "# 1. 章\n\n![ない図](images/none.png)\n");
    EXPECT_EQ(Write_Help_Manual(source.path(), path), QStringLiteral("cannot read the picture images/none.png"));
    EXPECT_FALSE(QFileInfo::exists(path));
}
