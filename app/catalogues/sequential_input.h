#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Fields of a text read the way a sequential-input statement reads a file: a field ends at a
// comma or a line end, blanks around it are dropped, and a field that starts with a double
// quote runs to the next double quote (so it may hold commas and blanks); anything between
// that quote and the next comma or line end is ignored. A comma at a line end gives one
// empty field more; blank lines give none. CR LF, LF and CR all end a line.
QStringList Sequential_Fields(const QString& text);

struct Catalogue_Read {
    QVector<QStringList> records;   // records after the two header records
    QString message;                // empty when the whole file was read
};

// Reads a code page 932 catalogue as records of `fields_per_record` fields, skipping the two
// header records. A missing or unreadable file gives no records; a record whose numeric field
// (0-based index in `numeric_fields`) is not a number, or a cut-off last record, ends the
// reading there with the records before it. Either way `message` says what and names the file.
Catalogue_Read Read_Catalogue_Records(const QString& path, int fields_per_record,
                                      const QVector<int>& numeric_fields);

// One entry per run of equal consecutive keys, in order; empty keys at the start give none.
QStringList Key_Runs(const QStringList& keys);

// Key_Runs of one text member of the records (the standards, the categories).
template <typename Record>
QStringList Member_Runs(const QVector<Record>& records, QString Record::*key)
{
    QStringList keys;
    for (const Record& record : records)
        keys.append(record.*key);
    return Key_Runs(keys);
}

// The `field` member of every record whose `key` member equals `value` exactly, in order.
template <typename Record>
QStringList Members_Where(const QVector<Record>& records, QString Record::*key, const QString& value,
                          QString Record::*field)
{
    QStringList fields;
    for (const Record& record : records) {
        if (record.*key == value)
            fields.append(record.*field);
    }
    return fields;
}
