#include "catalogues/sequential_input.h"

#include "model/number_text.h"
#include "model/text_file.h"

#include <QDir>

namespace {

bool Is_Line_End(QChar c) { return c == u'\r' || c == u'\n'; }
bool Is_Blank(QChar c) { return c == u' ' || c == u'\t'; }

// Moves past one line end (CR LF counts as one).
qsizetype Skip_Line_End(const QString& text, qsizetype pos)
{
    if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n')
        return pos + 2;
    return pos + 1;
}

} // namespace

QStringList Sequential_Fields(const QString& text)
{
    QStringList fields;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    bool after_comma = false;   // a field is owed even if the line ends at once
    while (pos < n) {
        while (pos < n && Is_Blank(text[pos]))
            ++pos;
        if (pos == n)
            break;
        if (Is_Line_End(text[pos])) {
            if (after_comma)
                fields.append(QString());
            after_comma = false;
            pos = Skip_Line_End(text, pos);
            continue;
        }
        QString field;
        if (text[pos] == u'"') {
            const qsizetype close = text.indexOf(u'"', pos + 1);
            const qsizetype end = close < 0 ? n : close;
            field = text.mid(pos + 1, end - pos - 1);
            pos = close < 0 ? n : close + 1;
            while (pos < n && text[pos] != u',' && !Is_Line_End(text[pos]))
                ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < n && text[pos] != u',' && !Is_Line_End(text[pos]))
                ++pos;
            field = text.mid(start, pos - start).trimmed();
        }
        fields.append(field);
        after_comma = pos < n && text[pos] == u',';
        if (pos < n)
            pos = after_comma ? pos + 1 : Skip_Line_End(text, pos);
    }
    if (after_comma)
        fields.append(QString());
    return fields;
}

Catalogue_Read Read_Catalogue_Records(const QString& path, int fields_per_record,
                                      const QVector<int>& numeric_fields)
{
    Catalogue_Read result;
    const QString shown_path = QDir::toNativeSeparators(path);
    const Text_Lines_Result file = Read_Text_Lines(path);
    if (!file.ok) {
        result.message = QStringLiteral("カタログファイルが見つからないか、読み込めません。\n%1").arg(shown_path);
        return result;
    }
    const QStringList fields = Sequential_Fields(file.lines.join(u'\n'));
    const qsizetype header_fields = 2 * qsizetype(fields_per_record);
    for (qsizetype start = header_fields; start < fields.size(); start += fields_per_record) {
        if (start + fields_per_record > fields.size()) {
            result.message = QStringLiteral("カタログファイルの最後のデータが途中で切れています。\n%1").arg(shown_path);
            break;
        }
        const QStringList record = fields.mid(start, fields_per_record);
        bool numbers_ok = true;
        for (int index : numeric_fields)
            numbers_ok = numbers_ok && Is_Numeric(record[index]);
        if (!numbers_ok) {
            result.message = QStringLiteral("カタログファイルの%1件目のデータに数値ではない値があります。それより後は読み込みません。\n%2")
                                 .arg((start - header_fields) / fields_per_record + 1)
                                 .arg(shown_path);
            break;
        }
        result.records.append(record);
    }
    return result;
}

QStringList Key_Runs(const QStringList& keys)
{
    QStringList runs;
    QString previous;
    for (const QString& key : keys) {
        if (key != previous)
            runs.append(key);
        previous = key;
    }
    return runs;
}
