#pragma once

#include <QPixmap>

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QDialog;
class QPushButton;
class QTabWidget;
class QWidget;

// The conventions every dialog of the program shares.

// A dialog without minimise and maximise buttons (the old system menu without
// Switch To and its separators).
void RemoveItemsFromSysmenu(QWidget *window);
// Also without the close button: the dialog may only be left by OK or Cancel,
// that is accept() or reject() (Escape still cancels). Any close() is refused,
// the window system's included.
void DisableCloseOnSysmenu(QWidget *window);

// Shows the dialog modally at page of its index tab "itb"; returns dialogOK as
// the dialog left it. runModal, when given, shows it instead of its own loop
// (tests answer the dialog in place).
bool ShowTabbedForm(QDialog *dialog, int page, const bool &dialogOK,
                    const std::function<void(QDialog &)> &runModal = {});

// Gives the keyboard to the first field of the current page of the dialog's index
// tab, unless the dialog has put it somewhere of its own: a dialog otherwise opens
// with it on the tab bar, the first control of its tab order.
void focusFirstField(QTabWidget *tabs);

// Called when tabs has just switched from leaving to newTab: puts leaving back
// before check runs, so that its messages show over the page being checked, and
// lets the switch stand only when check passes. True when the switch stands.
bool SwitchTabIfValid(QTabWidget *tabs, int leaving, int newTab, const std::function<bool()> &check);

// Fills the window's background with the pattern, tiled.
void ShadeForm(QWidget *window, const QPixmap &pattern);
// The launcher's 8 x 8 background pattern.
QPixmap shadePattern();

// Selects the whole text of a text box; other controls are left alone.
void SelText(QWidget *control);

// Changed marks: SetClean after a dialog has filled its fields, CheckForDirty on
// Cancel. A text box counts as changed when the user edited it or its text differs
// from what it held at SetClean, so a value the program rewrote counts too.
void SetClean(QWidget *window);
bool CheckForDirty(QWidget *window);
// Sets the changed mark of one text box (windows whose lists or grids changed).
void SetChangedMark(QWidget *textBox);

// The OK, Cancel and Help buttons at the foot of a dialog, to the right, with
// their texts: OK is the default button, Help (and F1) shows the dialog's help
// topic. A dialog without help (kNoHelp) has no Help button. Buttons of the
// dialog's own go into row, left of the stretch.
struct DialogButtons {
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *help = nullptr;
    QHBoxLayout *row = nullptr;
};
constexpr int kNoHelp = -1;
DialogButtons addDialogButtons(QWidget *dialog, QBoxLayout *layout, int helpContext);
