// A QTextDocument laid out in the pages of a PDF writer and painted page by page, with a
// footer line under each page.
#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPdfWriter;
class QTextBlock;
class QTextDocument;

// Lays the document out for the writer's pages: its paint device (so fonts in points and
// pictures have their size on paper), its type, and the page body above the footer.
// Call it before filling the document.
void Set_Up_Pages(QTextDocument& document, QPdfWriter& writer, double point_size);

// The page (1, 2, ...) that a block of a set-up document starts on.
int Page_Of(const QTextDocument& document, const QTextBlock& block);

// Moves every heading that would end a page to the next one, with the headings just
// before it, so that a heading always stands over what it heads.
void Keep_Headings_With_Next(QTextDocument& document);

// The text under page `page` of `count`.
using Page_Footer = std::function<QString(int page, int count)>;

// Paints every page of a set-up document, its headings kept with what follows them. The
// pages are numbered on from pages_before (printed already: the first page of this one
// then starts a new page) to the total of all (0: this document's own count).
void Print_Pages(QTextDocument& document, QPdfWriter& writer, QPainter& painter, const Page_Footer& footer,
                 int pages_before = 0, int total = 0);
