/*
 * Tests the day/month/four-digit-year text conversions, time-of-day parsing, date pictures with
 * Portuguese day and month names, Sunday-based weekday numbers, and the FixedClock guard that pins
 * Clock::now and Clock::today. Each TEST stands alone. The only state they share is the clock, and
 * the guard gives it back when it goes out of scope.
 */
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"

#include <gtest/gtest.h>


using namespace brfmt;

namespace {

TEST(DateText, WritesAndReadsEveryDayOfALeapYear)
{
    EXPECT_EQ(dateToStr(QDate(2024, 2, 5)), "05/02/2024");
    EXPECT_EQ(dateToStr(QDate()), "");
    // Every day of 2024, 29/02 included, must survive text and back. ASSERT stops at the first day
    // that fails, and the streamed text names that day.
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
        ASSERT_EQ(strToDate(dateToStr(d)), d) << dateToStr(d).toStdString();
}

TEST(DateText, ReadsDayMonthAndFourDigitYearOnly)
{
    EXPECT_EQ(strToDate("5/2/2024"), QDate(2024, 2, 5));
    EXPECT_EQ(strToDate(" 29/02/2024 "), QDate(2024, 2, 29));

    // Each of these must be refused: impossible days, a two-digit year, a three-digit day, a time
    // part, another separator, or ISO order.
    const char* bad[] = {"", "29/02/2023", "31/04/2024", "00/01/2024", "1/13/2024", "2024-02-05",
                         "05/02/24", "05/02/2024 10:00", "05.02.2024", "aa/bb/cccc", "5//2024", "005/02/2024"};
    for (const char* t : bad)
        EXPECT_FALSE(tryStrToDate(QString::fromLatin1(t)).has_value()) << t;
    // On bad input strToDate throws instead of returning an empty date. The quoted input in the
    // message is part of what is checked.
    try {
        strToDate("31/02/2024");
        FAIL() << "no error raised";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "'31/02/2024' não é uma data válida");
    }
}

TEST(DateText, DateAndTimeShowsTheDateAloneAtMidnight)
{
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2013, 10, 9), QTime(0, 0))), "09/10/2013");
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2013, 10, 9), QTime(14, 7, 9))), "09/10/2013 14:07:09");
}

TEST(TimeText, TimeOfDay)
{
    const struct {
        const char* text;
        QTime expected;
    } good[] = {
        {"8", QTime(8, 0)},     {"08:3", QTime(8, 3)},        {"12:30", QTime(12, 30)}, {"00:00", QTime(0, 0)},
        {"23:59", QTime(23, 59)}, {"23:59:59", QTime(23, 59, 59)}, {" 7:05 ", QTime(7, 5)},
    };
    for (const auto& c : good)
        EXPECT_EQ(strToTime(QString::fromLatin1(c.text)), c.expected) << c.text;

    // Hours run only 0 to 23, so "24:00" fails like "25:00". Lone separators and a unit letter
    // fail too.
    const char* bad[] = {"", "25:00", "24:00", "12:60", "8:", ":30", "ab", "1:2:3:4", "123:00", "8h"};
    for (const char* t : bad)
        EXPECT_THROW(strToTime(QString::fromLatin1(t)), ConversionError) << t;
}

TEST(FormatDateTime, PortugueseNamesAndPictures)
{
    const QDateTime moment(QDate(2024, 3, 4), QTime(14, 7, 9)); // a Monday
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"dd/mm/yyyy", "04/03/2024"},
        {"d/m/yy", "4/3/24"},
        {"mmmm/YYYY", "março/2024"},
        {"dddd", "segunda-feira"},
        {"ddd", "seg"},
        {"mmm", "mar"},
        {"hh:mm", "14:07"},
        {"hh:nn:ss", "14:07:09"},
        {"h:n", "14:7"},
        {"'Dia' dd", "Dia 04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDateTime(QString::fromUtf8(c.pattern), moment), QString::fromUtf8(c.expected)) << c.pattern;

    // The weekday is upper-cased before comparing, so only the accented letters are checked, not
    // the name's case.
    EXPECT_EQ(formatDateTime("dddd", QDate(2024, 3, 9)).toUpper(), QString::fromUtf8("SÁBADO"));
    EXPECT_EQ(formatDateTime("mmmm/yyyy", QDate(2013, 10, 1)), "outubro/2013");
    EXPECT_EQ(formatDateTime("dddd", QDate(2024, 3, 3)), "domingo");
}

TEST(DayOfWeek, CountsFromSunday)
{
    EXPECT_EQ(dayOfWeek(QDate(2024, 3, 3)), 1); // Sunday
    EXPECT_EQ(dayOfWeek(QDate(2024, 3, 4)), 2);
    EXPECT_EQ(dayOfWeek(QDate(2024, 3, 9)), 7); // Saturday
}

TEST(Clock, FixedForTheLifeOfTheGuard)
{
    const QDateTime fixed(QDate(2001, 5, 20), QTime(9, 30));
    {
        FixedClock clock(fixed);
        EXPECT_EQ(Clock::now(), fixed);
        EXPECT_EQ(Clock::today(), QDate(2001, 5, 20));
    }
    // Once the guard is destroyed, today is no longer the pinned date.
    EXPECT_NE(Clock::today(), QDate(2001, 5, 20));
    {
        FixedClock clock(QDate(2024, 2, 15));
        EXPECT_EQ(Clock::today(), QDate(2024, 2, 15));
    }
}

} // namespace
