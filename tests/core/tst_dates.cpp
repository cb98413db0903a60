/*
 * Checks date values, which are doubles counting days from 30 December 1899 with the time of day
 * as the fraction, in their three conversions: to and from QDateTime, into formatted French text,
 * and to and from the day/month/year text. The data functions supply rows and the slot of the same
 * name without "_data" runs once per row. Many expected values are built with at(), which itself
 * relies on toDateValue, so the literal numbers in the first round trip are what anchors the rest.
 */
#include <QtTest>

#include "platform/Dates.h"

using namespace platform;

namespace {
// The time defaults to midnight, so a call with a date alone gives a whole number.
DateValue at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return toDateValue(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}
}  // namespace

class TstDates : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void dateValueRoundTrip_data();
    void dateValueRoundTrip();
    void fromDateValueRoundsToTheSecond_data();
    void fromDateValueRoundsToTheSecond();
    void formats_data();
    void formats();
    void formatsDoNotFollowTheSystemLocale();
    void textRoundTrip_data();
    void textRoundTrip();
    void rejectsWhatIsNoDate_data();
    void rejectsWhatIsNoDate();
};

// The values are written as literals, not through at(), so that a wrong origin cannot cancel
// itself out. For the row before the origin, -1.25 is day -1 plus a quarter of a day; plain
// addition would give -0.75 instead.
void TstDates::dateValueRoundTrip_data() {
    QTest::addColumn<QDateTime>("dt");
    QTest::addColumn<double>("value");
    QTest::newRow("origin") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
    // No phantom 29 February 1900: day 61 is 1 March 1900.
    QTest::newRow("after 1900") << QDateTime(QDate(1900, 3, 1), QTime(0, 0)) << 61.0;
    QTest::newRow("season date") << QDateTime(QDate(2023, 7, 29), QTime(0, 0)) << 45136.0;
    QTest::newRow("noon") << QDateTime(QDate(2023, 7, 29), QTime(12, 0)) << 45136.5;
    QTest::newRow("evening") << QDateTime(QDate(2023, 8, 4), QTime(20, 0)) << 45142.0 + 20.0 / 24;
    QTest::newRow("seconds") << QDateTime(QDate(2024, 2, 4), QTime(9, 5, 3))
                             << 45326.0 + (9 * 3600 + 5 * 60 + 3) / 86400.0;
    // Before the origin the fraction still counts forward from midnight.
    QTest::newRow("before origin") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
}

void TstDates::dateValueRoundTrip() {
    QFETCH(QDateTime, dt);
    QFETCH(double, value);
    // A billionth of a day is under a tenth of a millisecond, which absorbs rounding in the double
    // yet still catches an error of one second. The way back is compared exactly, because
    // fromDateValue rounds to the second.
    QVERIFY(qAbs(toDateValue(dt) - value) < 1e-9);
    QCOMPARE(fromDateValue(value), dt);
}

void TstDates::fromDateValueRoundsToTheSecond_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QDateTime>("expected");
    // 86399.6 seconds round up to 86400, a full day, so the carry has to reach the date and not
    // yield an hour 24.
    QTest::newRow("just before midnight")
        << 45136.0 + 86399.6 / 86400 << QDateTime(QDate(2023, 7, 30), QTime(0, 0));
    QTest::newRow("down") << 45136.0 + 10.4 / 86400
                          << QDateTime(QDate(2023, 7, 29), QTime(0, 0, 10));
    QTest::newRow("up") << 45136.0 + 10.6 / 86400 << QDateTime(QDate(2023, 7, 29), QTime(0, 0, 11));
    // 1e-10 of a day is about nine microseconds. Cutting instead of rounding would show 20:44:59.
    QTest::newRow("float error") << 45136.0 + 20.75 / 24 - 1e-10
                                 << QDateTime(QDate(2023, 7, 29), QTime(20, 45));
}

void TstDates::fromDateValueRoundsToTheSecond() {
    QFETCH(double, value);
    QFETCH(QDateTime, expected);
    QCOMPARE(fromDateValue(value), expected);
}

// Upper and lower case are equal in a format: "DD MMm" works like "dd mmm". The letter m has two
// meanings. Directly after an hour it is the minutes; anywhere else it is the month, as in "hh dd
// mm", where the day in between breaks the link.
void TstDates::formats_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    const DateValue saturday = at(2023, 7, 29, 20, 45, 7);
    QTest::newRow("dd mm yy") << saturday << "dd mm yy"
                              << "29 07 23";
    // Both meanings of m in one format: mmm is the month's short name, and mm after hh is the
    // minutes.
    QTest::newRow("DD mmm hh:mm") << saturday << "DD mmm hh:mm"
                                  << "29 juil. 20:45";
    QTest::newRow("dddd DD Mmmm") << saturday << "dddd DD Mmmm"
                                  << "samedi 29 juillet";
    QTest::newRow("MMMM YYYY") << saturday << "MMMM YYYY"
                               << "juillet 2023";
    QTest::newRow("DD MMm") << saturday << "DD MMm"
                            << "29 juil.";
    QTest::newRow("DD MMM YY") << saturday << "DD MMM YY"
                               << "29 juil. 23";
    QTest::newRow("DDMMYY") << saturday << "DDMMYY"
                            << "290723";

    // Day 4, month 2, hour 9, minute 5 and second 3 are all different and all single digits, so a
    // swapped field or a missing zero shows in the text.
    const DateValue sunday = at(2024, 2, 4, 9, 5, 3);
    QTest::newRow("short forms") << sunday << "d/m/yyyy h:n:s"
                                 << "4/2/2024 9:5:3";
    QTest::newRow("padded forms") << sunday << "dd/mm/yyyy hh:nn:ss"
                                  << "04/02/2024 09:05:03";
    QTest::newRow("m after h is minutes") << sunday << "h:m"
                                          << "9:5";
    QTest::newRow("mm after hh is minutes") << sunday << "hh mm"
                                            << "09 05";
    QTest::newRow("mm before hh is month") << sunday << "mm hh"
                                           << "02 09";
    QTest::newRow("mm after a day is month") << sunday << "hh dd mm"
                                             << "09 04 02";
    QTest::newRow("short day and month") << sunday << "ddd d mmm"
                                         << "dim. 4 févr.";
    QTest::newRow("full names") << sunday << "DDDD MMMM"
                                << "dimanche février";
    // 31 days of January plus 4 make 35.
    QTest::newRow("day of year") << sunday << "y"
                                 << "35";
    // The format itself reads "le" dd \d. Quoted text and the character after a backslash are
    // copied, and the quotes and the backslash are dropped; a bare d would have given the day.
    QTest::newRow("quoted and escaped") << sunday << "\"le\" dd \\d"
                                        << "le 04 d";

    // "août" is not shortened and takes no point, unlike "juil." or "déc.".
    QTest::newRow("août") << at(2023, 8, 15) << "ddd dd mmm"
                          << "mar. 15 août";
    QTest::newRow("décembre") << at(2023, 12, 31) << "dddd dd mmmm yyyy"
                              << "dimanche 31 décembre 2023";
    QTest::newRow("déc.") << at(2023, 12, 6) << "ddd DD MMM YY"
                          << "mer. 06 déc. 23";
    // 20:44:59.6 is rounded to the second before the fields are taken, so the minute shown is 45
    // although the format has no seconds.
    QTest::newRow("seconds rounded") << at(2023, 7, 29, 20, 44) + 59.6 / 86400 << "DD mmm hh:mm"
                                     << "29 juil. 20:45";
}

void TstDates::formats() {
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(formatDate(value, format), expected);
}

void TstDates::formatsDoNotFollowTheSystemLocale() {
    // A default-constructed QLocale is a copy of the current default, so this must come before
    // setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    const QString text = formatDate(at(2023, 7, 29), QStringLiteral("dddd DD Mmmm"));
    // Restored before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leave German set for the tests that follow.
    QLocale::setDefault(saved);
    QCOMPARE(text, QStringLiteral("samedi 29 juillet"));
}

// The third column is the text dateText writes back: two-digit days, months and hours, a
// four-digit year and seconds. A time of midnight is left out, so "29/07/2023 00:00:00" comes back
// as the date alone.
void TstDates::textRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("date only") << "29/07/2023" << 45136.0 << "29/07/2023";
    QTest::newRow("hours and minutes")
        << "29/07/2023 20:45" << 45136.0 + 20.75 / 24 << "29/07/2023 20:45:00";
    QTest::newRow("seconds") << "29/07/2023 20:45:10" << at(2023, 7, 29, 20, 45, 10)
                             << "29/07/2023 20:45:10";
    QTest::newRow("one digit fields")
        << "4/8/2023 9:05" << at(2023, 8, 4, 9, 5) << "04/08/2023 09:05:00";
    QTest::newRow("two digit year 23") << "4/8/23" << at(2023, 8, 4) << "04/08/2023";
    // Two-digit years turn over between 29 and 30: 29 is 2029 and 30 is 1930.
    QTest::newRow("two digit year 29") << "01/01/29" << at(2029, 1, 1) << "01/01/2029";
    QTest::newRow("two digit year 30") << "01/01/30" << at(1930, 1, 1) << "01/01/1930";
    QTest::newRow("two digit year 99") << "31/12/99" << at(1999, 12, 31) << "31/12/1999";
    QTest::newRow("blanks around")
        << "  29/07/2023  20:45 " << 45136.0 + 20.75 / 24 << "29/07/2023 20:45:00";
    QTest::newRow("leap day") << "29/02/2024" << at(2024, 2, 29) << "29/02/2024";
    QTest::newRow("tab before the time")
        << "29/07/2023\t20:45" << 45136.0 + 20.75 / 24 << "29/07/2023 20:45:00";
    QTest::newRow("midnight written as a date") << "29/07/2023 00:00:00" << 45136.0 << "29/07/2023";
}

void TstDates::textRoundTrip() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, written);
    // No row expects -1, so a toDate that returns true without setting its target fails the next
    // check.
    DateValue read = -1;
    QVERIFY(toDate(text, read));
    QVERIFY(qAbs(read - value) < 1e-9);
    QCOMPARE(dateText(read), written);
    DateValue again = -1;
    // The written text may differ from the one given, but it has to read back to the same value.
    QVERIFY(toDate(written, again));
    QVERIFY(qAbs(again - value) < 1e-9);
}

// The whole text must be a date, optionally followed by a blank and a time with at least hours and
// minutes. What can be read of a longer text is not accepted.
void TstDates::rejectsWhatIsNoDate_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("word") << "pas une date";
    QTest::newRow("31 February") << "31/02/2024";
    // 2023 is no leap year. The same day in 2024 is accepted in textRoundTrip_data(), so the check
    // has to follow the calendar and not a fixed length per month.
    QTest::newRow("29 February of a common year") << "29/02/2023";
    QTest::newRow("month 13") << "29/13/2023";
    QTest::newRow("day 0") << "00/07/2023";
    QTest::newRow("no year") << "29/07";
    QTest::newRow("ISO order") << "2023-07-29";
    QTest::newRow("dashes") << "29-07-2023";
    // A year has two or four digits; three here and five further down are refused, not cut or
    // padded.
    QTest::newRow("three digit year") << "29/07/023";
    QTest::newRow("hour 24") << "29/07/2023 24:00";
    QTest::newRow("minute 60") << "29/07/2023 20:60";
    QTest::newRow("hour alone") << "29/07/2023 20";
    QTest::newRow("trailing text") << "29/07/2023x";
    QTest::newRow("time alone") << "20:45";
    // These are the Arabic-Indic digits 2 and 9. Unicode counts them as digits, so a test such as
    // QChar::isDigit would let them through.
    QTest::newRow("other digits") << QString::fromUtf8("\u0662\u0669/07/2023");
    QTest::newRow("five digit year") << "29/07/20234";
    QTest::newRow("three digit day") << "100/07/2023";
    QTest::newRow("three digit hour") << "29/07/2023 200:45";
    QTest::newRow("colon without seconds") << "29/07/2023 20:45:";
    QTest::newRow("text after the time") << "29/07/2023 20:45 x";
    QTest::newRow("time without a blank") << "29/07/23x20:45";
}

void TstDates::rejectsWhatIsNoDate() {
    QFETCH(QString, text);
    // An arbitrary value that must survive: a refused text leaves the caller's date as it was.
    DateValue value = 123.0;
    QVERIFY(!toDate(text, value));
    QCOMPARE(value, 123.0);
}

QTEST_GUILESS_MAIN(TstDates)
#include "tst_dates.moc"
