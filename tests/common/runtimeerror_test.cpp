/*
 * Checks the texts that belong to run-time error numbers and the two guards that turn bad
 * floating-point results into a RuntimeError. checkedDivide tells a zero divisor from other
 * failures, and checkedValue lets only finite numbers through.
 */
#include "common/runtimeerror.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(RuntimeErrorTest, MessagesForTheNumbers)
{
    // Number 0 has an empty text, and 31999 shows the general wording.
    const struct {
        int number;
        const char *message;
    } cases[] = {
        {0, ""},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {53, "File not found"},
        {70, "Permission denied"},
        {482, "Printer error"},
        {31999, "Application-defined or object-defined error"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RuntimeError::messageFor(c.number), QString::fromLatin1(c.message)) << c.number;
        // Zero stands for no error, so no exception is made from it.
        if (c.number != 0) {
            EXPECT_STREQ(RuntimeError(c.number).what(), c.message);
        }
    }
}

// When error is not 0 the quotient is ignored, because the division throws before there is one.
struct DivideCase {
    double numerator;
    double denominator;
    int error; // 0: no error
    double quotient;
};

class CheckedDivideTest : public ::testing::TestWithParam<DivideCase>
{
};

TEST_P(CheckedDivideTest, RaisesTheOldRunTimesErrors)
{
    const DivideCase &c = GetParam();
    try {
        const double q = checkedDivide(c.numerator, c.denominator);
        // Reached only when nothing was thrown, so a case that expects an error fails here. An
        // unexpected error fails in the handler, where its number is compared with 0.
        EXPECT_EQ(c.error, 0);
        EXPECT_DOUBLE_EQ(q, c.quotient);
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), c.error);
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 1e308 / 1e-308 would be 1e616, far above the largest double of about 1.8e308, so it overflows.
// Zero by zero and an infinite or NaN numerator give Overflow too; only a non-zero numerator over
// zero is DivisionByZero.
INSTANTIATE_TEST_SUITE_P(Cases, CheckedDivideTest,
                         ::testing::Values(DivideCase{6, 3, 0, 2}, DivideCase{-1, 4, 0, -0.25},
                                           DivideCase{1, 0, RuntimeError::DivisionByZero, 0},
                                           DivideCase{-1, 0, RuntimeError::DivisionByZero, 0},
                                           DivideCase{0, 0, RuntimeError::Overflow, 0},
                                           DivideCase{1e308, 1e-308, RuntimeError::Overflow, 0},
                                           DivideCase{kInf, 2, RuntimeError::Overflow, 0},
                                           DivideCase{kNaN, 2, RuntimeError::Overflow, 0}));

TEST(CheckedValueTest, OnlyFiniteValuesPass)
{
    EXPECT_EQ(checkedValue(-0.5), -0.5);
    for (double bad : {kInf, -kInf, kNaN}) {
        try {
            checkedValue(bad);
            // Getting here means the value was let through. The failure is not fatal, so the
            // remaining values are still tried.
            ADD_FAILURE() << bad;
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), RuntimeError::Overflow);
        }
    }
}

} // namespace
