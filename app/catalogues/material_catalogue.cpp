#include "catalogues/material_catalogue.h"

#include "catalogues/sequential_input.h"
#include "model/number_text.h"

#include <QDir>

#include <cmath>

QString Material_Catalogue_Path(const QString& program_dir)
{
    return QDir(program_dir).filePath(QStringLiteral("Material/Material_Data.csv"));
}

Material_Catalogue Read_Material_Catalogue(const QString& program_dir)
{
    const Catalogue_Read read = Read_Catalogue_Records(Material_Catalogue_Path(program_dir), 7, {2, 3, 4, 5, 6});
    Material_Catalogue catalogue;
    catalogue.message = read.message;
    for (const QStringList& record : read.records) {
        catalogue.entries.append({record[0], record[1], Leading_Number(record[2]), Leading_Number(record[3]),
                                  Leading_Number(record[4]), Leading_Number(record[5]), Leading_Number(record[6])});
    }
    return catalogue;
}

QStringList Category_Names(const QVector<Material_Catalogue_Entry>& entries)
{
    return Member_Runs(entries, &Material_Catalogue_Entry::category);
}

QStringList Material_Names(const QVector<Material_Catalogue_Entry>& entries, const QString& category)
{
    return Members_Where(entries, &Material_Catalogue_Entry::category, category, &Material_Catalogue_Entry::name);
}

Material_Shown Read_Data(const QVector<Material_Catalogue_Entry>& entries, const QString& name, bool tensile)
{
    for (const Material_Catalogue_Entry& entry : entries) {
        if (entry.name != name)
            continue;
        Material_Shown shown;
        shown.youngs_modulus = Decimal_Text(entry.youngs_modulus);
        shown.disable_options = entry.strength_kind == 0;
        shown.allowable_stress = Decimal_Text(tensile && !shown.disable_options ? entry.tensile_strength : entry.yield_point);
        shown.allowable_shear_stress =
            entry.strength_kind == 1
                ? Decimal_Text(Round_Half_Even(Leading_Number(shown.allowable_stress) / std::pow(3.0, 0.5), 2))
                : QStringLiteral("0");
        shown.density = Decimal_Text(entry.density);
        return shown;
    }
    return {Not_Found_Text, Not_Found_Text, Not_Found_Text, QString(), false};
}
