// The program's start: the splash for 500 ms, then the main window.
#pragma once

class Main_Form;
class Splash_Form;
class QCoreApplication;

// Qt's own dialogs and buttons (file and colour choosers, Yes / No / Cancel, OK) in
// Japanese, and Japanese dates: loads Qt's translation "qtbase_ja" into the application
// and makes Japanese the default locale. Returns whether the translation was found.
bool Use_Japanese(QCoreApplication& app);

// Shows the splash; its first tick loads and shows the main window, then the splash
// closes.
void Start_Up(Splash_Form& splash, Main_Form& main_form);
