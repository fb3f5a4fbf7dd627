// trabex-batch --report, as a script would call it: no display, the report of the run.
#include "../documents/document_fixture.h"

#include <QFileInfo>

namespace {

const QString Program = QStringLiteral(TRABEX_PROGRAM_DIR "/trabex-batch");
const QString Example = QStringLiteral(TRABEX_SOURCE_DIR "/examples/cantilever.kvx");

struct Batch_Run {
    int status = -1;
    QString err;
};

Batch_Run Run_Batch(const QStringList& arguments)
{
    QProcess process;
    // The program needs no display of its own choosing.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(Program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

TEST(Trabex_Batch_Report, WritesTheReportOfTheRunAndNamesAFileItCannotWrite)
{
    const QTemporaryDir out;
    const QString report = out.filePath(QStringLiteral("cantilever.pdf"));
    const Batch_Run run = Run_Batch({Example, QStringLiteral("--report"), report});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = Pdf_Text(report);
    EXPECT_TRUE(text.contains(QStringLiteral("cantilever")));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QFileInfo(Example).absoluteFilePath())));
    EXPECT_TRUE(text.contains(QStringLiteral("完全拘束")));

    const QString unwritable = out.filePath(QStringLiteral("missing/cantilever.pdf"));
    const Batch_Run refused = Run_Batch({Example, QStringLiteral("--report"), unwritable});
    EXPECT_EQ(refused.status, 5);
    EXPECT_TRUE(refused.err.contains(QDir::toNativeSeparators(unwritable))) << refused.err.toStdString();
    EXPECT_EQ(Run_Batch({Example, QStringLiteral("--report")}).status, 4);
}
