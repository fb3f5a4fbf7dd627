// help_builder MANUAL_DIR OUT.pdf: the help manual from its Markdown chapters, at build time.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include "documents/help_manual.h"

int main(int argc, char** argv)
{
    // Fonts need a QGuiApplication, a display never: the build runs without one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: help_builder MANUAL_DIR OUT.pdf\n";
        return 2;
    }
    const QString out = arguments[2];
    const QString error = QDir().mkpath(QFileInfo(out).absolutePath()) ? Write_Help_Manual(arguments[1], out)
                                                                 : QStringLiteral("cannot make the folder of %1").arg(out);
    if (!error.isEmpty()) {
        err << "help_builder: " << error << '\n';
        return 1;
    }
    return 0;
}
