#pragma once

#include <QPixmap>

// The error dialog's pictures, drawn here: the background of the whole
// dialog (479 x 208), which holds no text, and its icon (53 x 57).
QPixmap errorDialogBackground();
QPixmap errorDialogIcon();
