#include "documents/help_manual.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <vector>

#include "documents/document_font.h"
#include "documents/document_text.h"
#include "documents/paged_document.h"
#include "documents/pdf_file.h"
#include "model/program_version.h"

namespace {

constexpr double Body_Point_Size = 9.5;
const QString Manual_Title = QStringLiteral("Trabex 操作説明書");
// Of the page width, the most a picture of the chapters takes.
constexpr double Picture_Width_Share = 0.85;
// Where a page number goes until the pages are known; as wide as one.
const QString Page_Placeholder = QStringLiteral("000");

struct Chapters {
    QString markdown;
    QString error;
};

Chapters Read_Chapters(const QString& source_dir)
{
    const QDir dir(source_dir);
    const QStringList names = dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return {{}, QStringLiteral("no chapters (*.md) in %1").arg(source_dir)};
    Chapters chapters;
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {{}, QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString())};
        chapters.markdown += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
    }
    return chapters;
}

// The picture of the title page: the window with results, as the tutorial ends.
const QString Title_Picture = QStringLiteral("images/tutorial_results.png");

void Title_Page(QTextDocument& document, const QString& source_dir)
{
    QTextCursor cursor(&document);
    QTextBlockFormat title = Heading_Block_Format(0);
    title.setTopMargin(document.pageSize().height() * 0.18);
    cursor.setBlockFormat(title);
    QTextCharFormat big = Heading_Char_Format(0);
    big.setFont(Document_Font(28, QFont::Bold));
    cursor.insertText(Manual_Title, big);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(24);
    QTextCharFormat line;
    line.setFont(Document_Font(13));
    cursor.insertBlock(centred, line);
    cursor.insertText(QStringLiteral("有限要素法による梁の強度計算  Version ") + Program_Version_Text(), line);

    const QImageReader reader(QDir(source_dir).filePath(Title_Picture));
    if (reader.size().isValid()) {
        cursor.insertBlock(centred);
        QTextImageFormat picture;
        picture.setName(Title_Picture);
        const double width = document.pageSize().width() * 0.9;
        picture.setWidth(width);
        picture.setHeight(width * reader.size().height() / reader.size().width());
        cursor.insertImage(picture);
    }
    cursor.insertBlock(centred, line);
    line.setFont(Document_Font(Body_Point_Size + 0.5));
    cursor.insertText(QStringLiteral("梁の長さ・材料・断面・荷重・支持を入力して計算し、曲げモーメント図・剪断力図・応力・変位・"
                                     "安全率・拘束反力を読み取るまでの使い方と、計算の考え方、画面、ファイル、メッセージを説明します。"),
                      line);
}

// Every fragment of the document, visited with a cursor that selects it.
template <typename Visit>
void For_Each_Fragment(QTextDocument& document, const Visit& visit)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        std::vector<QTextFragment> fragments;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            fragments.push_back(it.fragment());
        for (const QTextFragment& fragment : fragments) {
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            visit(cursor, fragment, block);
        }
    }
}

// Headings, code, tables and pictures of the Markdown in the look of the program's documents.
QString Style_Chapters(QTextDocument& document, const QString& source_dir)
{
    const double width = document.pageSize().width();
    QString error;
    For_Each_Fragment(document, [&](QTextCursor& cursor, const QTextFragment& fragment, const QTextBlock& block) {
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) {
            QTextImageFormat image = format.toImageFormat();
            const QImageReader reader(QDir(source_dir).filePath(image.name()));
            const QSize size = reader.size();
            if (!size.isValid()) {
                error = QStringLiteral("cannot read the picture %1").arg(image.name());
                return;
            }
            // A window at 96 dpi is wider than the page: it gets most of the page's width
            // and leaves room for the text about it; none is enlarged.
            const double scale = std::min(1.0, Picture_Width_Share * width / size.width());
            image.setWidth(size.width() * scale);
            image.setHeight(size.height() * scale);
            cursor.setCharFormat(image);
            return;
        }
        const int level = block.blockFormat().headingLevel();
        if (level > 0) {
            cursor.setCharFormat(Heading_Char_Format(std::min(level, 3)));
            return;
        }
        if (format.fontFixedPitch()) {
            QTextCharFormat code = format;
            QFont font = Document_Font(Body_Point_Size - 0.5);
            font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans CJK JP")});
            code.setFont(font);
            code.setBackground(QColor(240, 240, 240));
            cursor.setCharFormat(code);
        }
    });
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        if (level > 0) {
            QTextBlockFormat heading = Heading_Block_Format(std::min(level, 3));
            if (level == 1 && block != document.begin())
                heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(heading);
        } else if (block.text() == QString(QChar::ObjectReplacementCharacter)) {
            // A picture alone in its paragraph stands in the middle.
            format.setAlignment(Qt::AlignHCenter);
            QTextCursor(block).setBlockFormat(format);
        } else {
            // Japanese text reads more easily with some air between its lines.
            format.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
            QTextCursor(block).setBlockFormat(format);
        }
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            Style_Table(*table);
            QTextTableFormat across = table->format();
            across.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(across);
        }
    }
    return error;
}

struct Toc_Entry {
    QTextBlock heading;
    QTextTableCell page_cell;
};

// One line per heading of levels 1 and 2 of the chapters, at the cursor.
std::vector<Toc_Entry> Insert_Contents(const QTextDocument& chapters, QTextCursor& cursor)
{
    std::vector<QTextBlock> headings;
    for (QTextBlock block = chapters.begin(); block.isValid(); block = block.next())
        if (const int level = block.blockFormat().headingLevel(); level == 1 || level == 2)
            headings.push_back(block);
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(1.5);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                      QTextLength(QTextLength::PercentageLength, 10)});
    QTextTable* table = cursor.insertTable(static_cast<int>(headings.size()), 2, format);
    std::vector<Toc_Entry> entries;
    for (int row = 0; row < static_cast<int>(headings.size()); ++row) {
        const bool chapter = headings[row].blockFormat().headingLevel() == 1;
        QTextCharFormat chars;
        chars.setFont(Document_Font(chapter ? Body_Point_Size + 0.5 : Body_Point_Size,
                                    chapter ? QFont::Bold : QFont::Normal));
        QTextCursor title = table->cellAt(row, 0).firstCursorPosition();
        QTextBlockFormat indent;
        indent.setLeftMargin(chapter ? 0 : 16);
        title.setBlockFormat(indent);
        title.insertText(headings[row].text(), chars);
        QTextCursor page = table->cellAt(row, 1).firstCursorPosition();
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        page.setBlockFormat(right);
        page.insertText(Page_Placeholder, chars);
        entries.push_back({headings[row], table->cellAt(row, 1)});
    }
    return entries;
}

// The chapters start on the page after the front pages.
void Fill_Page_Numbers(const QTextDocument& chapters, int front_pages, const std::vector<Toc_Entry>& entries)
{
    for (const Toc_Entry& entry : entries) {
        QTextCursor cell = entry.page_cell.firstCursorPosition();
        cell.setPosition(entry.page_cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cell.insertText(QString::number(front_pages + Page_Of(chapters, entry.heading)));
    }
}

}  // namespace

QString Write_Help_Manual(const QString& source_dir, const QString& path)
{
    const Chapters chapters = Read_Chapters(source_dir);
    if (!chapters.error.isEmpty())
        return chapters.error;
    return Write_Pdf(path, Manual_Title, [&](QPdfWriter& writer, QPainter& painter) -> Pdf_Pages {
        const QUrl base = QUrl::fromLocalFile(QDir(source_dir).absolutePath() + QLatin1Char('/'));
        // The chapters first: the contents need their pages.
        QTextDocument body;
        Set_Up_Pages(body, writer, Body_Point_Size);
        body.setBaseUrl(base);
        body.setMarkdown(chapters.markdown);
        QTextCursor styling(&body);
        styling.beginEditBlock();
        const QString error = Style_Chapters(body, source_dir);
        styling.endEditBlock();
        if (!error.isEmpty())
            return {{}, error};
        Keep_Headings_With_Next(body);

        // The title page and the contents, which never change the number of their pages
        // when the page numbers go in.
        QTextDocument front;
        Set_Up_Pages(front, writer, Body_Point_Size);
        front.setBaseUrl(base);
        std::vector<Toc_Entry> entries;
        {
            QTextCursor edit(&front);
            edit.beginEditBlock();
            Title_Page(front, source_dir);
            QTextBlockFormat contents_heading = Heading_Block_Format(0);
            contents_heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            edit.movePosition(QTextCursor::End);
            edit.insertBlock(contents_heading, Heading_Char_Format(0));
            edit.insertText(QStringLiteral("目次"));
            edit.insertBlock(QTextBlockFormat(), QTextCharFormat());
            entries = Insert_Contents(body, edit);
            edit.endEditBlock();
        }
        const int front_pages = front.pageCount();
        Fill_Page_Numbers(body, front_pages, entries);

        const int total = front_pages + body.pageCount();
        const auto footer = [](int page, int count) {
            return Manual_Title + QStringLiteral("    %1 / %2").arg(page).arg(count);
        };
        Print_Pages(front, writer, painter, footer, 0, total);
        Print_Pages(body, writer, painter, footer, front_pages, total);
        return {front.toPlainText() + body.toPlainText(), {}};
    });
}
