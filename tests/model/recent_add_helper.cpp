// A second program adding to the recent-files list: recent_add_helper DIR PATH.
// Exits 0 when the path was recorded.
#include "model/recent_files.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    return Add_Recent(arguments[1], arguments[2]) ? 0 : 1;
}
