/*
 * Checks brfmt's number text against Brazilian conventions: formatFloat's picture patterns and
 * money, the general form of floatToStr, positionToStr's whole pixels, and the strict parsers
 * strToInt, tryStrToInt, strToIntDef and strToFloat. Output uses '.' for thousands and ',' for
 * decimals. One test runs the calls under German and US locales to show that neither the Qt
 * default nor the C locale changes the result. Parse failures raise ConversionError, a
 * std::exception whose message quotes the rejected text in Portuguese.
 */
#include "framework/format/numberformat.h"

#include <clocale>
#include <cmath>
#include <limits>

#include <QLocale>

#include <gtest/gtest.h>


using namespace brfmt;

namespace {

// One row of the picture table: the pattern, the value, and the exact text expected.
struct PictureCase {
    const char* pattern;
    double value;
    const char* expected;
};

TEST(FormatFloat, PictureTable)
{
    // A comma anywhere in the integer part turns on groups of three. "#,###0.00" and
    // "###,###,##0.00" group 1234.5 the same way, and grouping goes on past the pattern's width
    // for large values.
    const PictureCase cases[] = {
        // thousands and the Brazilian separators
        {"#,###0.00", 0, "0,00"},
        {"#,###0.00", 0.5, "0,50"},
        {"#,###0.00", 999.5, "999,50"},
        {"#,###0.00", 1000, "1.000,00"},
        {"#,###0.00", 1234.5, "1.234,50"},
        {"#,###0.00", 1234567890.12, "1.234.567.890,12"},
        {"###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,###,##0.00", 1234.5, "1.234,50"},
        {"###,###,##0.00", 12.0, "12,00"},
        // negatives, and values that round to zero lose their sign
        {"#,###0.00", -1234.5, "-1.234,50"},
        {"###,###,##0.00", -5, "-5,00"},
        {"#,###0.00", -0.004, "0,00"},
        {"#,###0.00", -0.0, "0,00"},
        {"##0.00", -0.0049999, "0,00"},
        {"#,###0.00", -0.005, "-0,01"},
        // halves, on the decimal form the user sees
        {"#,###0.00", 1234.565, "1.234,57"},
        {"#,###0.00", 1.005, "1,01"},
        {"#,###0.00", 2.675, "2,68"},
        {"#0.00", 0.125, "0,13"},
        {"#0.00", -0.125, "-0,13"},
        {"#,###0.00", 0.005, "0,01"},
        {"#,###0.00", 0.0049, "0,00"},
        {"###0.00", 100.125, "100,13"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.49, "0"},
        // rounding that reaches the next power of ten
        {"#,###0.00", 9.995, "10,00"},
        {"#,###0.00", 999.995, "1.000,00"},
        {"#,###0.00", -999.995, "-1.000,00"},
        {"#,###0.00", 999999.999, "1.000.000,00"},
        {"##0.00", 99.999, "100,00"},
        {"0", 9.5, "10"},
        // large amounts: every digit shown, grouped
        {"#,###0.00", 12345678901234.5, "12.345.678.901.234,50"},
        {"#,###0.00", -987654321.987, "-987.654.321,99"},
        {"#,###0.00", 1e15, "1.000.000.000.000.000,00"},
        {"#,###0.00", 1e20, "100.000.000.000.000.000.000,00"},
        // no grouping without a comma, however long the integer part
        {"##0.00", 1234.5, "1234,50"},
        {"#0.00", 1234.5, "1234,50"},
        {"###0.00", 42.96875, "42,97"},
        {"########0.00", 1234567.891, "1234567,89"},
        // leading zeros, optional digits, the point without decimals
        {"00", 7, "07"},
        {"00", 123, "123"},
        {"000000", 42, "000042"},
        {"########0.", 2.5, "3"},
        {"########0.", 0, "0"},
        {"0.##", 1.5, "1,5"},
        {"0.##", 2, "2"},
        {"0.0#", 2, "2,0"},
        {"#.00", 0.5, ",50"},
        {"#", 0, ""},
        // literal text
        {"0%", 45.6, "46%"},
        {"'R$ '#,###0.00", 3, "R$ 3,00"},
        {"\"x\"0", 1, "x1"},
    };
    // The pattern and value are streamed so a failing row can be found in the table.
    for (const PictureCase& c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.value;
}

TEST(FormatFloat, NonFiniteAndEmptyPattern)
{
    // Non-finite values ignore the pattern and print as upper-case words.
    EXPECT_EQ(formatFloat("#,###0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(formatFloat("#,###0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(formatFloat("#,###0.00", -std::numeric_limits<double>::infinity()), "-INF");
    // An empty pattern falls back to the general form, as floatToStr gives 12,5.
    EXPECT_EQ(formatFloat("", 12.5), "12,5");
}

TEST(FormatFloat, Money)
{
    // The "R$ " prefix comes before the sign. -0.001 rounds to zero and loses its sign.
    EXPECT_EQ(money(1234.5), "R$ 1.234,50");
    EXPECT_EQ(money(0), "R$ 0,00");
    EXPECT_EQ(money(-250.5), "R$ -250,50");
    EXPECT_EQ(money(-0.001), "R$ 0,00");
}

// Nothing may follow the machine's locale: a German or English process formats the same.
TEST(FormatFloat, IgnoresTheProcessLocale)
{
    // The Qt default locale and the C locale's name are saved. The name is copied into a
    // std::string because the next setlocale call may overwrite the returned buffer. A null return
    // falls back to "C".
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const QString formatted = formatFloat("#,###0.00", 1234.5);
    const QString general = floatToStr(12.5);
    const double parsed = strToFloat("1234,56");
    // Every value is computed first and checked only after the locales are restored, so later
    // tests never run under the German settings.
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(before);
    // A second pass runs with the Qt default restored and a US C locale, whose separators are the
    // reverse of the expected ones.
    std::setlocale(LC_ALL, "en_US.UTF-8");
    const QString formattedUs = formatFloat("#,###0.00", 1234.5);
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(formatted, "1.234,50");
    EXPECT_EQ(formattedUs, "1.234,50");
    EXPECT_EQ(general, "12,5");
    EXPECT_DOUBLE_EQ(parsed, 1234.56);
}

TEST(FloatToStr, GeneralFormat)
{
    // At most 15 significant digits are kept: 1/3 shows fifteen threes, 2/3 rounds its last digit
    // to 7, and 0.1 + 0.2 shows 0,3. The exponent form with "E" starts at 1e15 and below 1e-5, and
    // 999999999999999.9 rounds up into it.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {918, "918"},
        {-182, "-182"},
        {100, "100"},
        {12.5, "12,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {1234.5678, "1234,5678"},
        {123456789012345, "123456789012345"},
        {999999999999999.9, "1E15"},
        {1e15, "1E15"},
        {-2.5e20, "-2,5E20"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {1.5e-7, "1,5E-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floatToStr(c.value), QString::fromLatin1(c.expected)) << c.value;
    EXPECT_EQ(floatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

TEST(FloatToStr, ReadsBackThroughStrToFloat)
{
    // Each of these values has at most 15 significant digits, so reading back its text must return
    // exactly the same double.
    for (double v : {0.0, 12.5, -0.125, 1234.56, 1e-5, 3.25e-9, 6.02e23, 123456789012345.0})
        EXPECT_EQ(strToFloat(floatToStr(v)), v) << v;
}

TEST(PositionToStr, WholePixelsThatStrToIntReads)
{
    // Halves go to the even neighbour (12.5 to 12, 13.5 to 14). -0.4 shows no sign, and values
    // beyond int range are clamped to 2147483647. The no-throw check makes sure every result
    // parses back.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {918, "918"}, {-182, "-182"}, {12.4, "12"}, {12.5, "12"}, {13.5, "14"}, {-0.4, "0"}, {1e12, "2147483647"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(positionToStr(c.value), QString::fromLatin1(c.expected)) << c.value;
        EXPECT_NO_THROW(strToInt(positionToStr(c.value)));
    }
}

TEST(StrToInt, AcceptsDecimalWholeNumbersOnly)
{
    // Accepted forms are an optional sign, leading spaces and leading zeros, over the full int
    // range. The lowest value is written as -2147483647 - 1 so that the expression stays an int.
    const struct {
        const char* text;
        int expected;
    } good[] = {
        {"0", 0}, {"42", 42}, {"-7", -7}, {"+5", 5}, {"  12", 12}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : good)
        EXPECT_EQ(strToInt(QString::fromLatin1(c.text)), c.expected) << c.text;

    // Rejected forms are trailing spaces, any separator, hex, a bare or doubled sign, values one
    // past either end of the range, and digits outside ASCII.
    const char* bad[] = {"", " ", "abc", "12a", "1,5", "1.5", "$1A", "0x10", "12 ", "- 1", "--1", "+",
                         "2147483648", "-2147483649", "99999999999999999999", "١٢"};
    for (const char* t : bad) {
        // Both forms must agree on each text: an empty optional where strToInt throws.
        EXPECT_FALSE(tryStrToInt(QString::fromUtf8(t)).has_value()) << t;
        EXPECT_THROW(strToInt(QString::fromUtf8(t)), ConversionError) << t;
    }
    // The default is returned only when the text fails to parse.
    EXPECT_EQ(strToIntDef("abc", 100), 100);
    EXPECT_EQ(strToIntDef("40", 100), 40);
}

TEST(StrToInt, ErrorIsAStdExceptionWithAPortugueseMessage)
{
    // The error is caught as a plain std::exception to show that what() carries the message. The
    // empty text is quoted as ''.
    try {
        strToInt("abc");
        FAIL() << "no error raised";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "'abc' não é um valor inteiro válido");
    }
    try {
        strToInt("");
        FAIL() << "no error raised";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("'' não é um valor inteiro válido"));
    }
}

TEST(StrToFloat, BrazilianDecimalText)
{
    const struct {
        const char* text;
        double expected;
    } good[] = {
        {"1234,56", 1234.56}, {"-0,5", -0.5}, {" 3 ", 3}, {"+2,25", 2.25}, {",5", 0.5},
        {"1,", 1}, {"1E3", 1000}, {"1,5e-2", 0.015}, {"0,00", 0}, {"15,00", 15},
    };
    for (const auto& c : good)
        EXPECT_DOUBLE_EQ(strToFloat(QString::fromLatin1(c.text)), c.expected) << c.text;

    // Rejected forms are a dot in any role, thousands separators, currency or percent signs, a
    // lone separator or sign, an incomplete exponent, the words inf and nan, overflow, and hex
    // floats.
    const char* bad[] = {"", " ", "1.234,56", "1.5", "abc", "1,2,3", "R$ 5", "5%", "1e", "e5", ",", "-",
                         "inf", "nan", "1e999", "0x1p3"};
    for (const char* t : bad)
        EXPECT_THROW(strToFloat(QString::fromLatin1(t)), ConversionError) << t;

    try {
        // "1.5" is rejected even though a C-locale parser would read it.
        strToFloat("1.5");
        FAIL() << "no error raised";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "'1.5' não é um valor de ponto flutuante válido");
    }
}

} // namespace
