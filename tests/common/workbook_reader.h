// A workbook read back for tests: an .xlsx is a zip of XML parts, unpacked with unzip.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// One part of the zip, empty when it is missing.
inline QByteArray Workbook_Part(const QString& path, const QString& part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

inline QStringList Workbook_Part_Names(const QString& path)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every value of an attribute on the elements of a name, in document order.
inline QStringList Xml_Attributes(const QByteArray& xml, const QString& element, const QString& attribute)
{
    QStringList values;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == element)
            values << reader.attributes().value(attribute).toString();
    }
    return values;
}

// Every text of the elements of a name (as "c:f" written with its prefix), in document order.
inline QStringList Xml_Texts(const QByteArray& xml, const QString& qualified_name)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.qualifiedName() == qualified_name)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// The cells of a worksheet part by reference ("A1"), shared strings resolved; the cell
// type ("s" for a shared string, "" for a number) in types.
struct Sheet_Cells {
    QMap<QString, QString> values;
    QMap<QString, QString> types;
};

inline Sheet_Cells Read_Sheet(const QString& path, const QString& sheet_part)
{
    const QStringList shared = Xml_Texts(Workbook_Part(path, QStringLiteral("xl/sharedStrings.xml")), QStringLiteral("si"));
    Sheet_Cells cells;
    QXmlStreamReader reader(Workbook_Part(path, sheet_part));
    QString reference, type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("c")) {
            reference = reader.attributes().value(QStringLiteral("r")).toString();
            type = reader.attributes().value(QStringLiteral("t")).toString();
        } else if (reader.name() == QLatin1String("v")) {
            const QString value = reader.readElementText();
            cells.values[reference] = type == QLatin1String("s") ? shared.value(value.toInt()) : value;
            cells.types[reference] = type;
        }
    }
    return cells;
}

// "A", "B", ... "V" for columns 1 .. 22.
inline QString Column_Letter(int column)
{
    return QString(QChar(u'A' + column - 1));
}
