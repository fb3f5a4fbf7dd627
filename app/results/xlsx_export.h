// The workbook export: a real .xlsx written without any spreadsheet program. Sheet "Data"
// holds the export table (headers in row 1, units in row 2, one row of numbers per node
// from row 3); sheet "Graph", active on opening, charts moment, shear force, deflection and
// bending stress along the beam from the "Data" columns, laid out for one A4 landscape page.
#pragma once

#include <QString>

#include "results/export_table.h"

// The file name the workbook is handed to the user under.
inline const QString Workbook_File_Name = QStringLiteral("データ及びグラフ出力.xlsx");

// Writes the workbook whole or not at all (an existing file stays as it was on a failure).
// Returns "" on success, else what failed; no results for the mesh is a failure.
QString Write_Results_Workbook(const QString& path, const NodeTable& nodes, const ResultSet& results,
                               const Export_Units& units, const Export_Progress& progress = {});  // with each sheet row 3 .. N + 2
