#pragma once

#include "views/modalrunner.h"

// Shows the dialog modally through runModal at page of its index tab "itb";
// returns the dialog flag as the dialog left it.
bool showTabbedForm(QDialog &dialog, int page, const bool &dialogOK, const ModalRunner &runModal);
