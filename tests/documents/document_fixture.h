// What the document tests share: a project run with the built solver, and a PDF read back
// as text. Each test program has its QGuiApplication (document_test_main.cpp).
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "analysis/solver_run.h"
#include "model/project_file.h"
#include "results/run_command.h"

// The text of a PDF as pdftotext reads it, which is how a reader copies and searches it.
inline QString Pdf_Text(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A bundled example opened as the window opens it and run in a private program directory.
struct Solved_Example {
    explicit Solved_Example(const char* name)
        : path(QStringLiteral(TRABEX_SOURCE_DIR "/examples/") + QString::fromLatin1(name))
    {
        Reset_To_Default(QStringLiteral(TRABEX_PROGRAM_DIR), model);
        EXPECT_EQ(Read_Project(path, model), QString());
        EXPECT_TRUE(QDir(solver_dir.path()).mkpath(QStringLiteral("Solver")));
        EXPECT_TRUE(QFile::copy(Solver_Program_Path(QStringLiteral(TRABEX_PROGRAM_DIR)),
                                Solver_Program_Path(solver_dir.path())));
        EXPECT_EQ(Run_Command(model, solver_dir.path(), Settings{}, results).end, Run_End::Solved);
    }

    QString path;
    BeamModel model;
    QTemporaryDir solver_dir;
    Run_Results results;
};
