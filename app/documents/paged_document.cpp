#include "documents/paged_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "documents/document_font.h"

namespace {

constexpr double Footer_Point_Size = 8;
constexpr double Page_Edge = 2;

double Footer_Height(QPdfWriter& writer)
{
    return QFontMetricsF(Document_Font(Footer_Point_Size), &writer).height() * 2.5;
}

}  // namespace

void Set_Up_Pages(QTextDocument& document, QPdfWriter& writer, double point_size)
{
    document.setUndoRedoEnabled(false);
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(Document_Font(point_size));
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    const QSizeF area = writer.pageLayout().paintRectPixels(writer.resolution()).size();
    document.setPageSize(QSizeF(area.width(), area.height() - Footer_Height(writer)));
}

int Page_Of(const QTextDocument& document, const QTextBlock& block)
{
    const double top = document.documentLayout()->blockBoundingRect(block).top();
    return static_cast<int>(top / document.pageSize().height()) + 1;
}

void Keep_Headings_With_Next(QTextDocument& document)
{
    const auto is_heading = [](const QTextBlock& block) { return block.blockFormat().headingLevel() > 0; };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!is_heading(block) || !block.next().isValid() || Page_Of(document, block) == Page_Of(document, block.next()))
            continue;
        QTextBlock first = block;
        while (first.previous().isValid() && is_heading(first.previous()))
            first = first.previous();
        QTextBlockFormat format = first.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).setBlockFormat(format);
    }
}

void Print_Pages(QTextDocument& document, QPdfWriter& writer, QPainter& painter, const Page_Footer& footer,
                 int pages_before, int total)
{
    Keep_Headings_With_Next(document);
    const QSizeF page = document.pageSize();
    const int count = document.pageCount();
    if (total == 0)
        total = pages_before + count;
    const QRectF footer_area(0, page.height(), page.width(), Footer_Height(writer));
    for (int index = 0; index < count; ++index) {
        if (index > 0 || pages_before > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -index * page.height());
        // A line moved to the next page may start a hair above it; that hair stays off this page.
        document.drawContents(&painter, QRectF(0, index * page.height(), page.width(), page.height() - Page_Edge));
        painter.restore();
        painter.save();
        painter.setFont(Document_Font(Footer_Point_Size));
        painter.setPen(QColor(96, 96, 96));
        painter.drawText(footer_area, Qt::AlignHCenter | Qt::AlignBottom, footer(pages_before + index + 1, total));
        painter.restore();
    }
}
