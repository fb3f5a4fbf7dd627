// The beam picture of the settings, loaded as the schematic will draw it.
#pragma once

#include <QString>

// Whether the file loads as a picture; a file that is missing, unreadable or not an
// image does not. Given to Read_Settings as its picture check.
bool Beam_Picture_Loads(const QString& path);
