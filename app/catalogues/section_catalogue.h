#pragma once

#include "catalogues/section_values.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The standard-section catalogue "Material/Property_Data.csv": eight fields a record
// (standard, size, A, Z upright, Z on its side, I upright, I on its side, w) in mm units.
struct Section_Catalogue_Entry {
    QString standard;
    QString size;
    double area = 0;
    double modulus_upright = 0;
    double modulus_side = 0;
    double inertia_upright = 0;
    double inertia_side = 0;
    double unit_mass = 0;
};

struct Section_Catalogue {
    QVector<Section_Catalogue_Entry> entries;
    QString message;                // why the file was not read whole, naming it; else empty
};

QString Section_Catalogue_Path(const QString& program_dir);
Section_Catalogue Read_Section_Catalogue(const QString& program_dir);

// One entry per run of records of one standard, in file order.
QStringList Standard_Names(const QVector<Section_Catalogue_Entry>& entries);
// Sizes of the records whose standard equals the given one exactly, in file order.
QStringList Section_Sizes(const QVector<Section_Catalogue_Entry>& entries, const QString& standard);
// The first record of that standard and size; nullptr when there is none.
const Section_Catalogue_Entry* Find_Section(const QVector<Section_Catalogue_Entry>& entries,
                                            const QString& standard, const QString& size);
// The result fields a record shows (Z and I of the orientation); all empty without a record.
Section_Values Catalogue_Section_Values(const Section_Catalogue_Entry* entry, bool upright);
