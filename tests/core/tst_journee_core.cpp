// The entry grid's texts without a window: the match day's title and its
// countdown, a fixture's return date and first-leg score, the blanks trimmed.
#include <QtTest>

#include "app/Season.h"
#include "entry/JourneeCore.h"

using namespace entry;

namespace {

// Match day 3 on Friday 25 August 2023 at midnight, match day 20 on Saturday
// 6 January 2024.
app::Season season() {
    // DateJOU is indexed by the match day itself, so 3 and 20 are the days' own numbers. No data
    // file is loaded and the other days keep their default, so a test here may ask for these two
    // alone.
    app::Season s;
    s.DateJOU[3] = platform::toDateValue(QDateTime(QDate(2023, 8, 25), QTime(0, 0)));
    s.DateJOU[20] = platform::toDateValue(QDateTime(QDate(2024, 1, 6), QTime(0, 0)));
    return s;
}

}  // namespace

class TstJourneeCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void countdown_data();
    void countdown();
    void returnDate();
    void firstLeg_data();
    void firstLeg();
    void trimmed_data();
    void trimmed();
};

void TstJourneeCore::countdown_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("colour");
    const QDate day(2023, 8, 25);
    // Rounded to the nearest day, a half to the even one.
    QTest::newRow("eve at 20:00") << QDateTime(day.addDays(-1), QTime(20, 0))
                                  << QStringLiteral(" Dans 0 jour") << 0xC00000;
    QTest::newRow("eve at 11:00") << QDateTime(day.addDays(-1), QTime(11, 0))
                                  << QStringLiteral(" Dans 1 jour") << 0xC00000;
    QTest::newRow("three days at 11:00")
        << QDateTime(day.addDays(-3), QTime(11, 0)) << QStringLiteral(" Dans 3 jours") << 0xC00000;
    QTest::newRow("two and a half days")
        << QDateTime(day.addDays(-3), QTime(12, 0)) << QStringLiteral(" Dans 2 jours") << 0xC00000;
    QTest::newRow("the day at midnight")
        << QDateTime(day, QTime(0, 0)) << QStringLiteral(" Aujourd'hui !") << 0xC0;
    // The whole calendar day counts as today. Rounding alone would put 23:59 a day past the match.
    QTest::newRow("the day at 23:59")
        << QDateTime(day, QTime(23, 59)) << QStringLiteral(" Aujourd'hui !") << 0xC0;
    // Once the day is over there is no countdown, just a third colour.
    QTest::newRow("the next midnight")
        << QDateTime(day.addDays(1), QTime(0, 0)) << QString() << 0x8000;
}

void TstJourneeCore::countdown() {
    QFETCH(QDateTime, now);
    QFETCH(QString, suffix);
    QFETCH(int, colour);
    const DayTitle t = dayTitle(season(), 3, platform::toDateValue(now));
    // The fixed part ends in a blank and the countdown starts with one, so two stand between them.
    // With no countdown the closing blank remains.
    QCOMPARE(t.caption, QStringLiteral("Journée N°3: Vendredi 25 Août. ") + suffix);
    QCOMPARE(int(t.colour), colour);
}

void TstJourneeCore::returnDate() {
    // The reverse fixture's first two characters are its match day.
    QCOMPARE(returnDateText(season(), QStringLiteral("20|05|KC")),
             QStringLiteral("Retour le: 06 01 24"));
}

// A first leg stored as 3 at home and 1 away reads "(1-3)" from the other ground. Dashes count as
// no score, like empty texts.
void TstJourneeCore::firstLeg_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("caption");
    // Today's home club was away in the first leg: its goals come first.
    QTest::newRow("score") << "3"
                           << "1"
                           << "(1-3)";
    QTest::newRow("no score") << ""
                              << ""
                              << "";
    QTest::newRow("dashes") << "-"
                            << "-"
                            << "";
    // The away goals are missing, so the text is an empty side, the dash and 2; it is not a minus
    // sign.
    QTest::newRow("home only") << "2"
                               << ""
                               << "(-2)";
}

void TstJourneeCore::firstLeg() {
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QString, caption);
    app::ResMatch leg;
    leg.ButsDom = home;
    leg.ButsExt = away;
    QCOMPARE(firstLegText(leg), caption);
}

// Spaces at both ends go; tabs and the double space inside the name stay. QString::trimmed() would
// drop the tab, and simplified() would also close the gap.
void TstJourneeCore::trimmed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("both ends") << "  FC  Mirecombe "
                               << "FC  Mirecombe";
    QTest::newRow("tabs stay") << "\tA "
                               << "\tA";
    QTest::newRow("blanks only") << "   "
                                 << "";
}

void TstJourneeCore::trimmed() {
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimBlanks(text), trimmed);
}

QTEST_GUILESS_MAIN(TstJourneeCore)
#include "tst_journee_core.moc"
