// Feeds arbitrary bytes, as a file, to the readers of the files a user may edit or bring:
// the two catalogues, a point file and the user-materials file. None may crash; what they
// give back must have the shape their callers index into.
#include "catalogues/material_catalogue.h"
#include "catalogues/section_catalogue.h"
#include "catalogues/user_materials.h"
#include "catalogues/user_section.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/catalogue_files_fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/catalogue_files_fuzz-XXXXXX"));
    static const bool made = QDir(dir.path()).mkpath(QStringLiteral("Material"));
    if (!made)
        __builtin_trap();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& path : {Section_Catalogue_Path(dir.path()), Material_Catalogue_Path(dir.path()),
                                User_Material_Path(dir.path())}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            __builtin_trap();
    }

    const Section_Catalogue sections = Read_Section_Catalogue(dir.path());
    for (const QString& standard : Standard_Names(sections.entries)) {
        for (const QString& size_name : Section_Sizes(sections.entries, standard)) {
            if (!Find_Section(sections.entries, standard, size_name))
                __builtin_trap();
        }
    }
    const Material_Catalogue materials = Read_Material_Catalogue(dir.path());
    for (const QString& category : Category_Names(materials.entries)) {
        for (const QString& name : Material_Names(materials.entries, category)) {
            if (Read_Data(materials.entries, name, true).youngs_modulus == Not_Found_Text)
                __builtin_trap();
        }
    }

    const User_Material_File user = Read_User_Materials(User_Material_Path(dir.path()));
    for (const QString& name : User_Material_Names(user.lines))
        Find_User_Material(user.lines, name);

    const Point_File_Read points = Read_Point_File(Section_Catalogue_Path(dir.path()));
    if (points.rows.isEmpty())
        __builtin_trap();
    Calculate_Prop(points.rows, QStringLiteral("mm"));
    return 0;
}
