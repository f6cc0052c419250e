#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class FileCommands;
class MenuCommands;
class ShellFrame;
class ToolbarControl;
class ViewWindowControl;
struct AnalysisWindows;

// A picture strip: the button pictures of one window's toolbar and their tips,
// each ended by ":", where an empty field ("::") starts a new group.
struct PictureStrip {
    QList<QIcon> cells;
    QString tag;
};

// The result window's strip (15 buttons, tips from texts 21001 to 21005) and the
// feature-benefit window's (10 buttons, texts 21006 to 21009).
PictureStrip resultWindowStrip();
PictureStrip featureWindowStrip();

// Loads the strip into the toolbar: one push button per picture with its tip,
// grouped by the empty fields of the tag, and shows the toolbar.
void ChangeToolbar(ToolbarControl &toolbar, const PictureStrip &strip);

// The commands of the toolbar's buttons, by the frame's active child.
class ToolbarCommands
{
public:
    ToolbarCommands(FileCommands &files, MenuCommands &menus, AnalysisWindows &windows, ShellFrame &frame);

    void tbrMDI_ButtonClick(int button, int state);
    void MDIToolbarHandler(int button);

private:
    // A click released a latched button.
    void buttonReleased(ToolbarControl &toolbar, int button);
    // The buttons both windows' strips start with; false for any other.
    bool viewWindowButton(ViewWindowControl *window, int button);
    void resultWindowButton(int button);
    void featureWindowButton(int button);

    FileCommands &m_files;
    MenuCommands &m_menus;
    AnalysisWindows &m_windows;
    ShellFrame &m_frame;
};
