// trabex-batch section OUTLINE.csv [--unit mm|cm|m]: the properties of an outline.
#pragma once

#include <QStringList>
#include <QTextStream>

// arguments after "section". Reads the point file as the section dialog does, converts the
// coordinates from the unit to mm and prints the eighteen properties, one "key<TAB>value" line
// each. Returns a Batch_Status.
int Section_Command(const QStringList& arguments, QTextStream& out, QTextStream& err);
