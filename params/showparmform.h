#pragma once

#include "views/modalrunner.h"

#include <QString>

class ParameterPage;

// Loads the page, gives it the caption "<title> Profile" when a title is given,
// selects startTab, disables Back and Next and shows it modally. True when the
// page was closed with OK. Runs no calculation and writes no record itself.
// lastTab is always -1 (every tab offered).
bool ShowParmForm(ParameterPage &page, const QString &title, int startTab, int lastTab,
                  const ModalRunner &runModal);
