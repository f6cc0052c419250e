#pragma once

#include <QString>

#include <stdexcept>

// A run-time error as the routines' error template knows it: a number from the
// old run time's numbering and its message text.
class RuntimeError : public std::runtime_error
{
public:
    enum Number : int {
        InvalidProcedureCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        FileNotFound = 53,
        FileAlreadyOpen = 55,
        DiskFull = 61,
        InputPastEndOfFile = 62,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
        PrinterError = 482,
    };

    explicit RuntimeError(int number);
    int number() const { return m_number; }

    // The run time's message for an error number ("Overflow", "Subscript out of range", ...).
    static QString messageFor(int number);
    // The run-time error a failed file operation meets, from the system's errno.
    static int numberForSystemError(int errorNumber);

private:
    int m_number;
};

// Model arithmetic: the old run time raised Overflow where a double became
// infinite or not a number; these helpers make that explicit.
double checkedValue(double value);                          // throws Overflow unless finite
double checkedDivide(double numerator, double denominator); // DivisionByZero, Overflow
