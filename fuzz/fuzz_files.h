// Files for the fuzz targets that read from disk: one private folder per process, in
// memory when the machine has /dev/shm (every input is written, and a disk would make
// that the bulk of the run).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

inline QString Fuzz_Folder()
{
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/trabex-fuzz-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/trabex-fuzz-XXXXXX"));
    if (!folder.isValid())
        __builtin_trap();
    return folder.path();
}

inline QByteArray Fuzz_Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Writes the bytes as they are; a fuzz target cannot go on without its file.
inline void Put_Fuzz_File(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        __builtin_trap();
}

inline void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}
