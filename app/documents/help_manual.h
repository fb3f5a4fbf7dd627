// The help manual "\Help\Help.pdf", built from the Markdown chapters kept with the
// program's sources: A4 pages with a title page, a table of contents with page numbers,
// and the pictures of the chapters scaled to the page.
#pragma once

#include <QString>

// The chapters are the "*.md" files of source_dir in the order of their names; their
// pictures are found relative to that folder. Returns "" or what failed (a chapter or a
// picture that cannot be read, or the file that cannot be written).
QString Write_Help_Manual(const QString& source_dir, const QString& path);
