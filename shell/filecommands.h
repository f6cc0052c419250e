#pragma once

#include <QString>

#include <cstdint>

class AnalysisSteps;
class FileDialogs;
class ShellDialogs;
class ShellFrame;
struct AnalysisWindows;
struct Session;

// The File commands and the changed-data prompt: New, Open, Save and Save As move
// the analysis between memory and its files; the others open windows. Every
// command leaves its outcome in the session's dialog flag.
class FileCommands
{
public:
    FileCommands(Session &session, AnalysisSteps &steps, AnalysisWindows &windows, FileDialogs &dialogs,
                 ShellFrame &frame, ShellDialogs &shellDialogs);

    void mnuFileItemHandler(int16_t index);

    // The save prompt: 0 when unchanged (no prompt), else the answer (6 Yes, 7 No,
    // 2 Cancel). Yes saves, No drops the changes.
    int DirtyCheck();
    // The save prompt as a window that is about to close asks it: true when the
    // window may go, false on Cancel or when the save did not complete.
    bool mayDiscardAnalysis();
    // False only when the user agreed to enter customer information and then
    // cancelled the customer dialog.
    bool AskforCustomerInfo();

private:
    // The save prompt; with dropOnNo false a No leaves the changes marked until
    // the command that asked has something to put in their place.
    int askToSave(bool dropOnNo);
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    struct ShownAnalysis;
    // After a refused file: an analysis shown before stays shown as it was;
    // with none shown, the analysis is untitled.
    void refuseOpenedFile(const ShownAnalysis &before, bool changesStillMarked);
    QString fileFilter() const;
    void showFileNameIfAnalysisOpen();

    Session &m_session;
    AnalysisSteps &m_steps;
    AnalysisWindows &m_windows;
    FileDialogs &m_dialogs;
    ShellFrame &m_frame;
    ShellDialogs &m_shellDialogs;
};
