#pragma once

// The printer error convention of the reports: a routine that gets a false
// result from a printing routine it calls reports it in turn, as a printer
// error, and returns false itself.

#include <QString>

inline constexpr int32_t PRINTER_ERROR_TEXT_ID = 21565; // "A printer error occurred."

// Throws the printer run-time error when a printing routine returned false;
// the caller's routine guard reports it.
void requirePrinted(bool printed);

// Text 21565, added to the error reports of the reports.
QString printerErrorText();
