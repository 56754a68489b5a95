#pragma once

#include <QFont>

// The font of the library's windows: "MS Sans Serif" where the desktop has
// it, else the Arial-sized face the project installs, 11 pixels high. The
// windows' positions were made for its width.
QFont windowFont();
