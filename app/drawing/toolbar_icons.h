// The pictures of the main toolbar's buttons and of the other picture buttons of the main
// window, drawn for this program; by button key (or the button's name).
#pragma once

#include <QIcon>
#include <QString>

// An empty icon for a key that has no picture (the separators).
QIcon Toolbar_Icon(const QString& key);
