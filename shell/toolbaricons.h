#pragma once

#include <QIcon>
#include <QList>

// The pictures of the toolbar strips and of the launcher's buttons, drawn at run
// time so that the program ships no image files.
namespace toolbaricons {

QList<QIcon> resultWindowPictures();  // 15 cells of 24 x 24
QList<QIcon> featureWindowPictures(); // 10 cells
// The launcher's four action buttons, 48 x 48, in action order 1 to 4.
QList<QIcon> launcherPictures();
// The program's logo for the frame, the splash and the About window.
QPixmap logo(int size);

} // namespace toolbaricons
