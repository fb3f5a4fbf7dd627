// trabex-batch PROJECT.kvx [--csv OUT.csv] [--xlsx OUT.xlsx] [--pictures DIR [--size WxH]]
//              [--report OUT.pdf] [--input OUT.dat] [--result OUT.dat]
// trabex-batch section OUTLINE.csv [--unit mm|cm|m]
#include <QGuiApplication>
#include <QTextStream>

#include "batch/batch.h"
#include "model/program_version.h"

int main(int argc, char** argv)
{
    // The pictures are painted on images: fonts need a QGuiApplication, a display never.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's start-up remarks about the desktop session (such as an unset
    // XDG_RUNTIME_DIR) mean nothing to a command-line run and would mix with its messages.
    const QtMessageHandler standard_handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(standard_handler);
    QCoreApplication::setApplicationVersion(Program_Version_Text());
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return Batch_Main(arguments, QCoreApplication::applicationDirPath(), out, err);
}
