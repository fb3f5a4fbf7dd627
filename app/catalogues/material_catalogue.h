#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The material catalogue "Material/Material_Data.csv": seven fields a record (category,
// name, strength kind, E in GPa, yield point or proof stress in MPa, tensile strength in
// MPa, density in kg/m^3).
struct Material_Catalogue_Entry {
    QString category;
    QString name;
    double strength_kind = 0;       // 1: σa from yield or tensile strength, τa = σa/√3; 0: neither
    double youngs_modulus = 0;
    double yield_point = 0;
    double tensile_strength = 0;
    double density = 0;
};

struct Material_Catalogue {
    QVector<Material_Catalogue_Entry> entries;
    QString message;                // why the file was not read whole, naming it; else empty
};

QString Material_Catalogue_Path(const QString& program_dir);
Material_Catalogue Read_Material_Catalogue(const QString& program_dir);

// One entry per run of records of one category, in file order.
QStringList Category_Names(const QVector<Material_Catalogue_Entry>& entries);
// Names of the records whose category equals the given one exactly, in file order.
QStringList Material_Names(const QVector<Material_Catalogue_Entry>& entries, const QString& category);

inline const QString Not_Found_Text = QStringLiteral("Not Found...");

// What showing a catalogue material puts into the dialog's value labels.
struct Material_Shown {
    QString youngs_modulus;
    QString allowable_stress;
    QString allowable_shear_stress;
    QString density;                // empty: the density label keeps its text
    bool disable_options = false;   // a kind-0 material: the strength choice no longer applies
};

// The first material of that name (the category is not compared). σa is the tensile
// strength when `tensile` (the tensile option chosen while the options are enabled), else
// the yield point; τa is σa/√3 rounded half to even to 2 decimals for kind 1, else "0".
// Without such a material E, σa and τa read Not_Found_Text and the density stays.
Material_Shown Read_Data(const QVector<Material_Catalogue_Entry>& entries, const QString& name, bool tensile);
