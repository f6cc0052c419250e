/*
 * Forwards to the shared ShowTabbedForm, handing it the dialog's address.
 */
#include "featurewindows/tabbedform.h"

#include "common/windows/dialogutils.h"

bool showTabbedForm(QDialog &dialog, int page, const bool &dialogOK, const ModalRunner &runModal)
{
    return ShowTabbedForm(&dialog, page, dialogOK, runModal);
}
