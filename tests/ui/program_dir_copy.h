// A private copy of the built program directory for one test: tests that run the solver
// or write settings never share a program directory.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

inline bool Copy_Directory(const QString& from, const QString& to)
{
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        // QFile::copy keeps the permissions, so the solver stays executable.
        const bool copied = entry.isDir() ? Copy_Directory(entry.filePath(), target)
                                          : QFile::copy(entry.filePath(), target);
        if (!copied)
            return false;
    }
    return true;
}

// A test with its own copy of the program directory in a temporary folder.
class Program_Dir_Test : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(directory.isValid());
        program_dir = directory.filePath(QStringLiteral("Trabex"));
        ASSERT_TRUE(Copy_Directory(QStringLiteral(TRABEX_PROGRAM_DIR), program_dir));
    }

    QTemporaryDir directory;
    QString program_dir;
};
