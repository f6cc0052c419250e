/*
 * Turns a false printing result into a thrown error and loads its message.
 */
#include "print/printerror.h"

#include "common/runtimeerror.h"
#include "common/supportlibrary.h"

void requirePrinted(bool printed)
{
    if (!printed)
        throw RuntimeError(RuntimeError::PrinterError);
}

QString printerErrorText()
{
    return DllLoadString(PRINTER_ERROR_TEXT_ID);
}
