/*
 * Maps error numbers to messages, errno values to error numbers, and bad arithmetic to exceptions.
 * The two checked helpers throw a RuntimeError, whose constructor looks up its message in the
 * table through messageFor.
 */
#include "common/runtimeerror.h"

#include <cerrno>
#include <cmath>

namespace {

struct ErrorMessage {
    int number;
    const char *text;
};

// The messages of the run-time error numbers the program can meet.
constexpr ErrorMessage kMessages[] = {
    {RuntimeError::InvalidProcedureCall, "Invalid procedure call or argument"},
    {RuntimeError::Overflow, "Overflow"},
    {RuntimeError::OutOfMemory, "Out of memory"},
    {RuntimeError::SubscriptOutOfRange, "Subscript out of range"},
    {RuntimeError::DivisionByZero, "Division by zero"},
    {RuntimeError::TypeMismatch, "Type mismatch"},
    {52, "Bad file name or number"},
    {RuntimeError::FileNotFound, "File not found"},
    {54, "Bad file mode"},
    {RuntimeError::FileAlreadyOpen, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {RuntimeError::DiskFull, "Disk full"},
    {RuntimeError::InputPastEndOfFile, "Input past end of file"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {RuntimeError::PermissionDenied, "Permission denied"},
    {71, "Disk not ready"},
    {RuntimeError::PathFileAccessError, "Path/File access error"},
    {RuntimeError::PathNotFound, "Path not found"},
    {RuntimeError::PrinterError, "Printer error"},
};

} // namespace

// The base class keeps the message for what(), while handlers that need the number read m_number.
// Number 0 gives an empty message.
RuntimeError::RuntimeError(int number)
    : std::runtime_error(messageFor(number).toStdString()), m_number(number)
{
}

QString RuntimeError::messageFor(int number)
{
    if (number == 0)
        return QString(); // no run-time error: the report shows an empty pair of quotes
    // Numbers absent from the table fall through to the general text below.
    for (const ErrorMessage &m : kMessages) {
        if (m.number == number)
            return QString::fromLatin1(m.text);
    }
    return QStringLiteral("Application-defined or object-defined error");
}

int RuntimeError::numberForSystemError(int errorNumber)
{
    // Several errno values share one number: a full disk and an exhausted quota both become
    // DiskFull, and a read-only file system counts as PermissionDenied. A missing file gives
    // PathNotFound, not FileNotFound.
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return PermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return PathNotFound;
    case EIO:
        return 57; // Device I/O error
    default:
        return PathFileAccessError;
    }
}

double checkedValue(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    return value;
}

double checkedDivide(double numerator, double denominator)
{
    // Catches -0.0 as well, since it compares equal to 0.0. 5 / 0 throws DivisionByZero; 0 / 0 and
    // NaN / 0 throw Overflow.
    if (denominator == 0.0) {
        // The old run time gave Overflow for 0 / 0 and Division by zero otherwise.
        throw RuntimeError(numerator == 0.0 || std::isnan(numerator) ? RuntimeError::Overflow
                                                                     : RuntimeError::DivisionByZero);
    }
    // The numerator is checked on its own so that infinity / 2 is refused; the outer check catches
    // quotients that grow too large, such as 1e300 / 1e-300. An infinite denominator passes and
    // gives 0.
    return checkedValue(checkedValue(numerator) / denominator);
}
