#pragma once

#include <QIcon>

// The pictures of the windows' tool-bar buttons, drawn here at 24 pixels;
// the buttons show them at their icon size, greyed while disabled.
QIcon closePicture();    // closing a window: a red cross
QIcon printerPicture();  // printing: a printer with a sheet
QIcon previewPicture();  // showing on the screen: a sheet under a magnifier
