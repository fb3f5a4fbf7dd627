// A PDF's text reads back as written, and a file that cannot be written is reported.
#include "documents/document_font.h"
#include "documents/pdf_file.h"

#include "document_fixture.h"

#include <QPainter>
#include <QPdfWriter>

namespace {

QByteArray Text_Map(const QByteArray& entries)
{
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n1 begincodespacerange\n"
           "<0000> <FFFF>\nendcodespacerange\n" +
           entries + "endcmap\nCMapName currentdict /CMap defineresource pop\n";
}

}  // namespace

TEST(Pdf_File, CharactersSharingAGlyphReadBackAsTheTextHoldsThem)
{
    // The face draws 大 and the radical ⼤ (2F24), 青 and ⻘ (2ED8), ・ and ‧ (2027) alike.
    const QByteArray map = Text_Map(
        "4 beginbfrange\n"
        "<0000> <0000> <0000>\n"
        "<0001> <0003> [<2F24> <2ED8> <0041>]\n"
        "<2F24> <2F24> <2F24>\n"  // a glyph code that looks like the radical stays
        "<0010> <0011> <2F24>\n"  // counted on over two glyphs: left alone
        "endbfrange\n1 beginbfchar\n<0005> <2027>\nendbfchar\n");
    QByteArray pdf = "%PDF-1.4\n" + map;
    const qsizetype size = pdf.size();
    Repair_Text_Maps(pdf, QStringLiteral("最大の青・A"), Document_Font(10));
    EXPECT_EQ(pdf.size(), size);
    EXPECT_EQ(pdf, "%PDF-1.4\n" + Text_Map("4 beginbfrange\n"
                                          "<0000> <0000> <0000>\n"
                                          "<0001> <0003> [<5927> <9752> <0041>]\n"
                                          "<2F24> <2F24> <5927>\n"
                                          "<0010> <0011> <2F24>\n"
                                          "endbfrange\n1 beginbfchar\n<0005> <30FB>\nendbfchar\n"));

    // A text that holds the radical itself keeps it.
    QByteArray radical = map;
    Repair_Text_Maps(radical, QStringLiteral("⼤青"), Document_Font(10));
    EXPECT_TRUE(radical.contains("[<2F24> <9752> <0041>]"));
}

TEST(Pdf_File, APageOfJapaneseAndNumbersCopiesAsItWasDrawn)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    const QString line = QStringLiteral("最大曲げ応力 2.45166e+1 MPa・長さ 0 ～ 1000 mm");
    ASSERT_EQ(Write_Pdf(path, QStringLiteral("t"),
                        [&](QPdfWriter&, QPainter& painter) {
                            painter.setFont(Document_Font(10));
                            painter.drawText(QPointF(20, 40), line);
                            return Pdf_Pages{line, {}};
                        }),
              QString());
    EXPECT_EQ(Pdf_Text(path).trimmed(), line);
}

TEST(Pdf_File, AFileThatCannotBeWrittenSaysWhyAndLeavesNothingBehind)
{
    const QTemporaryDir dir;
    const auto blank = [](QPdfWriter&, QPainter&) { return Pdf_Pages{}; };
    // A folder in the way, and a folder that does not exist.
    EXPECT_NE(Write_Pdf(dir.path(), QStringLiteral("t"), blank), QString());
    EXPECT_NE(Write_Pdf(dir.filePath(QStringLiteral("missing/report.pdf")), QStringLiteral("t"), blank), QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}
