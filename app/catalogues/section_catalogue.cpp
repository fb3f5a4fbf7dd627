#include "catalogues/section_catalogue.h"

#include "catalogues/sequential_input.h"
#include "model/number_text.h"

#include <QDir>

QString Section_Catalogue_Path(const QString& program_dir)
{
    return QDir(program_dir).filePath(QStringLiteral("Material/Property_Data.csv"));
}

Section_Catalogue Read_Section_Catalogue(const QString& program_dir)
{
    const Catalogue_Read read = Read_Catalogue_Records(Section_Catalogue_Path(program_dir), 8, {2, 3, 4, 5, 6, 7});
    Section_Catalogue catalogue;
    catalogue.message = read.message;
    for (const QStringList& record : read.records) {
        catalogue.entries.append({record[0], record[1], Leading_Number(record[2]), Leading_Number(record[3]),
                                  Leading_Number(record[4]), Leading_Number(record[5]),
                                  Leading_Number(record[6]), Leading_Number(record[7])});
    }
    return catalogue;
}

QStringList Standard_Names(const QVector<Section_Catalogue_Entry>& entries)
{
    return Member_Runs(entries, &Section_Catalogue_Entry::standard);
}

QStringList Section_Sizes(const QVector<Section_Catalogue_Entry>& entries, const QString& standard)
{
    return Members_Where(entries, &Section_Catalogue_Entry::standard, standard, &Section_Catalogue_Entry::size);
}

const Section_Catalogue_Entry* Find_Section(const QVector<Section_Catalogue_Entry>& entries,
                                            const QString& standard, const QString& size)
{
    for (const Section_Catalogue_Entry& entry : entries) {
        if (entry.standard == standard && entry.size == size)
            return &entry;
    }
    return nullptr;
}

Section_Values Catalogue_Section_Values(const Section_Catalogue_Entry* entry, bool upright)
{
    if (!entry)
        return {};
    return {Decimal_Text(entry->area), Decimal_Text(upright ? entry->modulus_upright : entry->modulus_side),
            Decimal_Text(upright ? entry->inertia_upright : entry->inertia_side), Decimal_Text(entry->unit_mass)};
}
