// A PDF document of A4 pages written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QFont;
class QPainter;
class QPdfWriter;

// The page coordinates of every document: 96 units per inch, so that a picture's
// cosmetic pens are as wide on paper as on a screen at 100 %.
inline constexpr int Document_Resolution = 96;

// What painting the pages gave: the text written, or why the pages could not be made.
struct Pdf_Pages {
    QString text;
    QString error;
};

// Paints the pages (paint starts a new page with QPdfWriter::newPage) and writes the file
// under a temporary name that then replaces path. Returns "" or why the file was not
// written (the painting's own error, or the file's); on a failure an old file at path
// stays as it was.
QString Write_Pdf(const QString& path, const QString& title,
                  const std::function<Pdf_Pages(QPdfWriter& writer, QPainter& painter)>& paint);

// Makes the text of a PDF copy and search as it was written. A font that draws two
// characters with one glyph (a Kangxi radical and its ideograph, "・" and "‧", "～" and
// "〜") has the glyph mapped to the one that comes first in Unicode, which need not be the
// one the text holds: every character of the text maps that the text does not hold is
// turned into the character of the text that shares its glyph in `font`. A replacement
// is as long as what it replaces, so the offsets in the file stay right.
void Repair_Text_Maps(QByteArray& pdf, const QString& text, const QFont& font);
