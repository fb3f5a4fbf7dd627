// The type of every PDF document of the program: Noto Sans CJK JP, which holds the Latin
// letters, the digits and the Japanese of the texts in one face.
#pragma once

#include <QFont>

QFont Document_Font(double point_size, QFont::Weight weight = QFont::Normal);
