#pragma once

class HelpViewer;

// The program's help window, set by the start-up; without one help does nothing.
void setHelpWindow(HelpViewer *viewer);
HelpViewer *helpWindow();

// Shows the topic of a help context, or the contents for 0.
void HelpButton(int context);
