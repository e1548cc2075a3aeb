/*
 * Checks the padding, rounding and month-bound helpers against tables of inputs and expected
 * outputs. Each loop streams the failing row's inputs, so a broken case is named in the failure.
 * The month test also calls the no-argument forms under a fixed clock.
 */
#include "framework/format/funcoesvariaveis.h"

#include <cmath>

#include <gtest/gtest.h>


namespace {

TEST(FuncoesVariaveis, SpacePadLStrZero)
{
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
    // A negative count gives an empty string, the same as zero.
    EXPECT_EQ(Space(-2), "");

    // One text and size checked through both functions. A text longer than the size keeps its
    // rightmost characters ("abc", 2 gives "bc"). A size of zero or less leaves PadL's text
    // unchanged. StrZero drops the spaces before padding: " 7 " with 2 gives "07", and with 0
    // gives "7".
    const struct {
        const char* text;
        int size;
        const char* padL;
        const char* strZero;
    } cases[] = {
        {"abc", 5, "  abc", "00abc"},
        {"abc", 2, "bc", "bc"},
        {"abc", 0, "abc", "abc"},
        {"abc", -1, "abc", "abc"},
        {" 7 ", 2, "7 ", "07"},
        {"123", 2, "23", "23"},
        {"", 3, "   ", "000"},
        {"1", 2, " 1", "01"},
        {"12", 2, "12", "12"},
        {" 7 ", 0, " 7 ", "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PadL(c.text, c.size), QString::fromLatin1(c.padL)) << c.text << " " << c.size;
        EXPECT_EQ(StrZero(c.text, c.size), QString::fromLatin1(c.strZero)) << c.text << " " << c.size;
    }
}

TEST(FuncoesVariaveis, FRound)
{
    // Halves go away from zero (2.5 to 3, -2.5 to -3). Decimal halves such as 1.005 and 2.675
    // round up even though their doubles lie just below the half. A decimals count of -1 gives the
    // same 3 for 2.5 as 0 does.
    const struct {
        int decimals;
        double value;
        double expected;
    } cases[] = {
        {2, 10.456, 10.46}, {2, -1.234, -1.23},  {0, 2.5, 3},       {0, -2.5, -3},
        {2, 0.125, 0.13},   {2, -0.125, -0.13},  {2, 1.005, 1.01},  {2, 2.675, 2.68},
        {2, 35.0, 35.0},    {2, 1234567.891, 1234567.89},          {2, 123456789.125, 123456789.13},
        {3, 2.0005, 2.001}, {2, 99.995, 100.0},  {-1, 2.5, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FRound(c.decimals, c.value), c.expected) << c.decimals << " " << c.value;

    // -0.004 rounds to zero, and signbit makes sure the result is a positive zero, not -0.0.
    const double zero = FRound(2, -0.004);
    EXPECT_EQ(zero, 0.0);
    EXPECT_FALSE(std::signbit(zero));
}

TEST(FuncoesVariaveis, MonthBounds)
{
    // Leap years are covered both ways: 2000, divisible by 400, has 29 February, and 1900,
    // divisible by 100 only, has 28.
    const struct {
        QDate today;
        const char* first;
        const char* last;
    } cases[] = {
        {QDate(2024, 2, 15), "01/02/2024", "29/02/2024"},
        {QDate(2023, 2, 1), "01/02/2023", "28/02/2023"},
        {QDate(2000, 2, 29), "01/02/2000", "29/02/2000"},
        {QDate(1900, 2, 10), "01/02/1900", "28/02/1900"},
        {QDate(2024, 4, 30), "01/04/2024", "30/04/2024"},
        {QDate(2025, 12, 31), "01/12/2025", "31/12/2025"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RetornaPrimeiroDiaMes(c.today), QString::fromLatin1(c.first));
        EXPECT_EQ(RetornaUltimoDiaMes(c.today), QString::fromLatin1(c.last));
    }

    // With the clock fixed at 15 February 2024, the forms without a date give that month's bounds.
    brfmt::FixedClock clock(QDate(2024, 2, 15));
    EXPECT_EQ(RetornaPrimeiroDiaMes(), "01/02/2024");
    EXPECT_EQ(RetornaUltimoDiaMes(), "29/02/2024");
}

} // namespace
