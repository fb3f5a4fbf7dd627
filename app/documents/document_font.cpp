#include "documents/document_font.h"

QFont Document_Font(double point_size, QFont::Weight weight)
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPointSizeF(point_size);
    font.setWeight(weight);
    // The face's OpenType features swap the digits after Latin letters for glyphs that
    // no character maps to, and a PDF's text map then has no digits for them: copied or
    // searched, "e+1" would read "e+".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
