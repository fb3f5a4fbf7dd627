#include "ui/frame/start_up.h"

#include "ui/frame/main_form.h"
#include "ui/frame/splash_form.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool Use_Japanese(QCoreApplication& app)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&app);
    if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void Start_Up(Splash_Form& splash, Main_Form& main_form)
{
    QObject::connect(&splash, &Splash_Form::Timer1_Elapsed, &main_form, &Main_Form::Form_Load);
    splash.Show_Start_Up();
}
