#pragma once

#include <cstdint>

class FileCommands;
class ShellDialogs;
class ShellFrame;
struct AnalysisWindows;
struct Session;

// The launcher's four actions: the two browser subjects, the return-on-investment
// analysis and the feature benefit analysis.
class ActionHandler
{
public:
    ActionHandler(Session &session, AnalysisWindows &windows, FileCommands &files, ShellFrame &frame,
                  ShellDialogs &dialogs);

    void mnuActionItemHandler(int16_t index);

private:
    void startReturnOnInvestment();
    void startFeatureBenefit();

    Session &m_session;
    AnalysisWindows &m_windows;
    FileCommands &m_files;
    ShellFrame &m_frame;
    ShellDialogs &m_dialogs;
};
