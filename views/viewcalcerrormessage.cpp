/*
 * Joins library texts into the message for a view error and shows it under a routine guard.
 */
#include "views/viewcalcerrormessage.h"

#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

namespace {

enum TextId : int32_t {
    ErrorBefore = 1046, // "A ' "
    ErrorNumber = 1048, // "Error Number:  "
    ErrorAfter = 1050,  // " ' error has occured ..."
    UnknownError = 1051,
};

} // namespace

QString viewCalcErrorMessage(int number, const QString &text)
{
    // The text is set between two library pieces that hold the quotes; without a text they would
    // enclose nothing, so another message is used.
    const QString lead = text.isEmpty() ? DllLoadString(UnknownError)
                                        : DllLoadString(ErrorBefore) + text + DllLoadString(ErrorAfter);
    // The number follows in both cases.
    return lead + QStringLiteral("\n\n") + DllLoadString(ErrorNumber) + QString::number(number);
}

void DisplayViewCalcErrorMsg(int number, const QString &text)
{
    Routine r(TraceLevel::Views, "UTIL", "DisplayViewCalcErrorMsg");
    r.run([&] { MsgBoxExclaim(viewCalcErrorMessage(number, text)); });
}
