/*
 * Checks which match day and month the entry panel picks for a given moment, how the listed days
 * are coloured, and how hovering, clicking and locking change the listing. A Started prepares the
 * season and an empty results file, sets the fixed clock and only then starts the window, so that
 * start-up sees the chosen moment. Later steps call the entry handlers directly or, in the last
 * test, send mouse events, and the outcome is read from captions, tags and colours.
 */
#include <QFile>
#include <QtTest>

#include "entry/Calendar.h"
#include "entry/EntryPanel.h"
#include "entry/Journee.h"
#include "entry/JourneeCourante.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

namespace {

// Bgr values hold blue in the high byte and red in the low one, so 0xC00000 is a blue and 0x0000C0
// a red.
constexpr forms::Bgr Ahead = 0xC00000;
constexpr forms::Bgr Past = 0x008000;
constexpr forms::Bgr Today = 0x0000C0;
constexpr forms::Bgr ButtonNormal = 0x311B09;
constexpr forms::Bgr ButtonListed = 0x808000;

// No network in these tests: the Friday donors download simply fails.
class NoDownloader : public platform::Downloader {
  public:
    bool download(const QString&, const QString&, const platform::FileKind&) override {
        return false;
    }
};

using Dates = QVector<QDateTime>;

QDateTime midnight(int y, int mo, int d) { return QDateTime(QDate(y, mo, d), QTime(0, 0)); }

// The shipped season with other match-day dates (38 of them, 1 first).
QByteArray seasonWith(const Dates& dates) {
    QFile f(testing::shippedSeasonPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    int i = 0;
    for (QByteArray& line : lines) {
        // Match days are renumbered in file order, dates[0] becoming day 1. Other lines, and JOU
        // lines beyond the last date given, pass through untouched.
        if (!line.startsWith("JOU|") || i >= dates.size()) continue;
        // The split at the line feed leaves a carriage return at the end of a CRLF line, so the
        // rebuilt line adds its own.
        line = "JOU|" + QByteArray::number(i + 1) + '|' +
               dates[i].toString(QStringLiteral("dd/MM/yyyy hh:mm")).toLatin1() + '\r';
        ++i;
    }
    return lines.join('\n');
}

// Match days at midnight, a week apart, with two weeks between 10 and 11.
Dates weekly() {
    Dates d;
    // Day 10 falls 63 days after 4 August, on 6 October; day 11 gets 70 plus 7 days, 20 October;
    // day 38 is 26 April 2024.
    for (int i = 1; i <= 38; ++i)
        d << midnight(2023, 8, 4).addDays(7 * (i - 1) + (i >= 11 ? 7 : 0));
    return d;
}

// As weekly(), but match day 11 two days after match day 10.
Dates closeEleven() {
    Dates d = weekly();
    // Indexes run one behind match days: d[9] is day 10 on 6 October, so day 11 moves to 8 October
    // while day 12 stays on 27 October.
    d[10] = d[9].addDays(2);
    return d;
}

// Seven match days in September 2023, none in October, then weekly.
Dates crowded() {
    Dates d;
    for (int day : {1, 4, 8, 12, 16, 20, 24}) d << midnight(2023, 9, day);
    for (int i = 8; i <= 38; ++i) d << midnight(2023, 11, 1).addDays(7 * (i - 8));
    return d;
}

Dates seasonNamed(const QString& name) {
    if (name == QLatin1String("weekly")) return weekly();
    if (name == QLatin1String("close")) return closeEleven();
    if (name == QLatin1String("crowded")) return crowded();
    return {};
}

// A program started at now over the named season ("" for the shipped one).
struct Started {
    testing::TestProgram p;
    NoDownloader none;
    // Points into p, which owns the window, so it must not outlive this object.
    Main* m = nullptr;

    // The files, the downloader and the clock have to be in place before start() runs, because
    // start-up chooses the match day and the month from them.
    Started(const QString& season, const QDateTime& now) {
        if (!season.isEmpty())
            p.writeFile(QStringLiteral("2024.txt"), seasonWith(seasonNamed(season)));
        p.writeResults("[Resultats]\r\n");
        p.downloader = std::make_unique<NoDownloader>();
        p.clock.set(now);
        m = &p.start();
    }
};

// True when the match-day display writes the day shown into Label1's tag.
bool displayBuilt(Main& m) {
    // Shows match day 3 as a probe and puts back only the tag, so the tag can still be compared
    // afterwards while the rest of the display is left on day 3.
    const QString before = m.entryUi.Label1->Tag;
    entry::AfficheJournee(m, 3);
    const bool built = m.entryUi.Label1->Tag == QLatin1String("3");
    m.entryUi.Label1->Tag = before;
    return built;
}

// The match days listed, as their day labels' captions, "" for hidden labels.
QStringList listed(Main& m) {
    QStringList days;
    for (int j = 0; j <= 5; ++j)
        days << (m.entryPanel.Label2(j).Visible() ? m.entryPanel.Label2(j).Caption() : QString());
    return days;
}

// A label's tag is one less than its match day: day 22 carries 21. Hidden labels are passed over,
// and a day that has no label gives -1.
int dayLabelOf(Main& m, int journee) {
    for (int j = 0; j <= 5; ++j)
        if (m.entryPanel.Label2(j).Visible() &&
            m.entryPanel.Label2(j).Tag == QString::number(journee - 1))
            return j;
    return -1;
}

}  // namespace

class TstCalendar : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void currentMatchDay_data();
    void currentMatchDay();
    void dayColours_data();
    void dayColours();
    void twoButtonsForTheMonth();
    void lockSurvivesANewChoice();
    void emptyAndCrowdedMonths();
    void hoverClickAndPickADay();
};

void TstCalendar::currentMatchDay_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<QDateTime>("now");
    // reached is the last match day whose date has come, 0 before the first and 40 from the last
    // date on; shown is the day the display opens on. monthListed is a month button's number, with
    // 11 in the rows where no month is expected to be listed.
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("monthListed");  // Label3

    const Dates w = weekly();
    const Dates c = closeEleven();
    // Shipped season: match day 1 on 04/08/2023 20:00, button 0 stands for August.
    QTest::newRow("before the season, same year")
        << "" << QDateTime(QDate(2023, 7, 10), QTime(12, 0)) << 0 << 1 << "0";
    // December has a button, number 4, but it stands for December 2023, so a clock in 2022 must
    // not light it.
    QTest::newRow("before the season, year before")
        << "" << QDateTime(QDate(2022, 12, 5), QTime(12, 0)) << 0 << 1 << "11";
    QTest::newRow("before the season, July the year before")
        << "" << QDateTime(QDate(2022, 7, 10), QTime(12, 0)) << 0 << 1 << "11";
    QTest::newRow("hours before match day 1")
        << "" << QDateTime(QDate(2023, 8, 4), QTime(19, 59)) << 0 << 1 << "0";
    // w[9] is match day 10, 6 October at midnight; one minute earlier only 9 is reached, though 10
    // is already the day to show.
    QTest::newRow("minute before match day 10") << "weekly" << w[9].addSecs(-60) << 9 << 10 << "2";
    QTest::newRow("on the date of match day 10") << "weekly" << w[9] << 10 << 10 << "2";
    // 4 * 86400 - 3600 seconds is 95 hours: day 10 remains shown until four full days have gone
    // by.
    QTest::newRow("match day 10 plus 3 days 23 h")
        << "weekly" << w[9].addSecs(4 * 86400 - 3600) << 10 << 10 << "2";
    QTest::newRow("match day 10 plus 4 days: 11 far ahead")
        << "weekly" << w[9].addDays(4) << 10 << 11 << "2";
    // Day 11 comes two days after day 10 here, so it is already reached while day 10 still has two
    // of its four days left.
    QTest::newRow("on the date of a close match day 11") << "close" << c[10] << 11 << 10 << "2";
    QTest::newRow("close match day 10 plus 4 days")
        << "close" << c[9].addDays(4) << 11 << 11 << "2";
    QTest::newRow("minute before the last date")
        << "weekly" << w[37].addSecs(-60) << 37 << 38 << "9";
    // The last date is the exception: reached jumps from 37 to 40, while the day shown stays at
    // 38.
    QTest::newRow("on the last date") << "weekly" << w[37] << 40 << 38 << "9";
    QTest::newRow("two days after the last date")
        << "weekly" << w[37].addDays(2) << 40 << 38 << "9";
    QTest::newRow("long after the season") << "weekly" << midnight(2024, 9, 1) << 40 << 38 << "11";
}

void TstCalendar::currentMatchDay() {
    QFETCH(QString, season);
    QFETCH(QDateTime, now);
    QFETCH(int, reached);
    QFETCH(int, shown);
    QFETCH(QString, monthListed);

    Started s(season, now);
    Main& m = *s.m;
    QCOMPARE(m.entryUi.Label25->Caption(), QString::number(reached));
    QCOMPARE(entry::matchDayToShow(m.saison, platform::toDateValue(now)), shown);
    if (displayBuilt(m)) QCOMPARE(m.entryUi.Label1->Tag, QString::number(shown));
    QCOMPARE(m.entryPanel.Label3->Caption(), monthListed);
    const int k = monthListed.toInt();
    for (auto& [index, button] : m.entryPanel.LabMois)
        QCOMPARE(button->BackColor(), index == k ? ButtonListed : ButtonNormal);
    if (k <= 10) QVERIFY(m.entryPanel.Label2(0).Visible());
}

void TstCalendar::dayColours_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("journee");
    QTest::addColumn<forms::Bgr>("colour");

    const Dates w = weekly();  // match day 10 on Friday 06/10/2023 at midnight
    QTest::newRow("today, at its midnight") << "weekly" << w[9] << 10 << Today;
    // 86400 - 60 seconds after midnight is 23:59 on the same date, and the colour goes by the
    // date, not the time.
    QTest::newRow("today, late evening") << "weekly" << w[9].addSecs(86400 - 60) << 10 << Today;
    QTest::newRow("yesterday") << "weekly" << w[9].addDays(1) << 10 << Past;
    QTest::newRow("tomorrow") << "weekly" << w[9].addSecs(-60) << 10 << Ahead;
    // The shipped season: match day 9 on Friday 06/10/2023 at 20:00.
    QTest::newRow("today, hours before kick-off")
        << "" << QDateTime(QDate(2023, 10, 6), QTime(8, 0)) << 9 << Today;
    QTest::newRow("later in the month")
        << "" << QDateTime(QDate(2023, 10, 6), QTime(8, 0)) << 10 << Ahead;
}

void TstCalendar::dayColours() {
    QFETCH(QString, season);
    QFETCH(QDateTime, now);
    QFETCH(int, journee);
    QFETCH(forms::Bgr, colour);

    Started s(season, now);
    Main& m = *s.m;
    const int j = dayLabelOf(m, journee);
    QVERIFY(j >= 0);
    QCOMPARE(m.entryPanel.Label2(j).ForeColor(), colour);
}

void TstCalendar::twoButtonsForTheMonth() {
    // From 04/08/2023 in 30-day steps, buttons 5 (01/01) and 6 (31/01) are January.
    Started s(QStringLiteral("weekly"), QDateTime(QDate(2024, 1, 15), QTime(12, 0)));
    Main& m = *s.m;
    // Both buttons carry the same caption, and the later one takes the highlight, although 15
    // January lies before its own date.
    QCOMPARE(m.entryPanel.LabMois(5).Caption(), m.entryPanel.LabMois(6).Caption());
    QCOMPARE(m.entryPanel.Label3->Caption(), QStringLiteral("6"));
    QCOMPARE(m.entryPanel.LabMois(6).BackColor(), ButtonListed);
    QCOMPARE(m.entryPanel.LabMois(5).BackColor(), ButtonNormal);
    // Day 22 is 4 August plus 154 days, 5 January; four Fridays fit in the month and the last two
    // labels stay hidden.
    QCOMPARE(listed(m), (QStringList{"Journée 22 : 05 janv.", "Journée 23 : 12 janv.",
                                     "Journée 24 : 19 janv.", "Journée 25 : 26 janv.", "", ""}));
    QCOMPARE(m.entryPanel.Label2(0).Tag, QStringLiteral("21"));
}

void TstCalendar::lockSurvivesANewChoice() {
    Started s(QString(), QDateTime(QDate(2023, 10, 8), QTime(12, 0)));
    Main& m = *s.m;
    QCOMPARE(m.entryPanel.Label3->Caption(), QStringLiteral("2"));
    const QStringList october = listed(m);

    entry::LabMois_MouseMove(m, 4);  // December
    // The click names no button: it locks the month that the hover before it listed, and Check1 at
    // 1 holds that lock.
    entry::LabMois_Click(m);
    QCOMPARE(m.entryPanel.Check1->Value(), 1);
    const QStringList december = listed(m);
    QVERIFY(december != october);

    // An update a month later picks a new current match day.
    s.p.clock.set(QDateTime(QDate(2023, 11, 8), QTime(12, 0)));
    entry::AfficheJourneeCourante(m);
    QCOMPARE(m.entryUi.Label25->Caption(), QStringLiteral("12"));
    if (displayBuilt(m)) QCOMPARE(m.entryUi.Label1->Tag, QStringLiteral("13"));
    // November's button would be 3, but the locked December keeps both its listing and its
    // highlight.
    QCOMPARE(m.entryPanel.Label3->Caption(), QStringLiteral("4"));
    QCOMPARE(listed(m), december);
    QCOMPARE(m.entryPanel.LabMois(4).BackColor(), ButtonListed);
    QCOMPARE(m.entryPanel.LabMois(3).BackColor(), ButtonNormal);

    // Hovering other months changes nothing while locked.
    entry::LabMois_MouseMove(m, 0);
    QCOMPARE(listed(m), december);
    QCOMPARE(m.entryPanel.LabMois(0).BackColor(), ButtonNormal);
    QCOMPARE(m.entryPanel.Check1->Value(), 1);

    // Reaching a day label unlocks.
    entry::Label2_MouseMove(m);
    QCOMPARE(m.entryPanel.Check1->Value(), 0);
    entry::LabMois_MouseMove(m, 0);
    QCOMPARE(m.entryPanel.Label3->Caption(), QStringLiteral("0"));
    QCOMPARE(m.entryPanel.LabMois(0).BackColor(), ButtonListed);
    QCOMPARE(m.entryPanel.LabMois(4).BackColor(), ButtonNormal);
}

void TstCalendar::emptyAndCrowdedMonths() {
    Started s(QStringLiteral("crowded"), midnight(2023, 9, 10));
    Main& m = *s.m;
    // September holds seven match days: the six labels take the first six.
    QCOMPARE(m.entryPanel.Label3->Caption(), QStringLiteral("0"));
    QCOMPARE(listed(m),
             (QStringList{"Journée 1 : 01 sept.", "Journée 2 : 04 sept.", "Journée 3 : 08 sept.",
                          "Journée 4 : 12 sept.", "Journée 5 : 16 sept.", "Journée 6 : 20 sept."}));
    QCOMPARE(m.entryPanel.Label2(5).Tag, QStringLiteral("5"));
    QCOMPARE(dayLabelOf(m, 7), -1);
    // The clock stands at 10 September: index 2 is the 8th, already past, and index 3 the 12th,
    // still ahead.
    QCOMPARE(m.entryPanel.Label2(2).ForeColor(), Past);
    QCOMPARE(m.entryPanel.Label2(3).ForeColor(), Ahead);

    // Button 1 (01/10/2023) stands for October, without match days.
    entry::LabMois_MouseMove(m, 1);
    QCOMPARE(listed(m), QStringList(6, QString()));
    QCOMPARE(m.entryPanel.LabMois(1).BackColor(), ButtonListed);
    QCOMPARE(m.entryPanel.LabMois(0).BackColor(), ButtonNormal);

    // Back on September, its days are listed again.
    entry::LabMois_MouseMove(m, 0);
    QCOMPARE(m.entryPanel.Label2(0).Caption(), QStringLiteral("Journée 1 : 01 sept."));
    QVERIFY(m.entryPanel.Label2(5).Visible());
}

void TstCalendar::hoverClickAndPickADay() {
    Started s(QString(), QDateTime(QDate(2023, 10, 8), QTime(12, 0)));
    Main& m = *s.m;
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    const QPoint middle(20, 5);

    // Hover December (button 4) and click it: the listing locks on it.
    QTest::mouseMove(&m.entryPanel.LabMois(4), middle);
    // The move arrives through the event loop, so the caption is polled instead of read at once.
    QTRY_COMPARE(m.entryPanel.Label3->Caption(), QStringLiteral("4"));
    QCOMPARE(m.entryPanel.LabMois(4).BackColor(), ButtonListed);
    QTest::mouseClick(&m.entryPanel.LabMois(4), Qt::LeftButton, {}, middle);
    QCOMPARE(m.entryPanel.Check1->Value(), 1);

    // On the way to the day labels the mouse crosses January (button 5).
    QTest::mouseMove(&m.entryPanel.LabMois(5), middle);
    // Here nothing should change, and polling would succeed at once, so pending events are
    // delivered first to make the comparisons come after the move.
    QCoreApplication::processEvents();
    QCOMPARE(m.entryPanel.Label3->Caption(), QStringLiteral("4"));
    QCOMPARE(m.entryPanel.LabMois(5).BackColor(), ButtonNormal);
    QCOMPARE(m.entryPanel.Label2(1).Caption(), QStringLiteral("Journée 17 : 08 déc."));

    QTest::mouseMove(&m.entryPanel.Label2(1), middle);
    QTRY_COMPARE(m.entryPanel.Check1->Value(), 0);

    // Set beforehand so that the 0 below has to come from the click on the day label.
    m.standingsUi.Check2->SetValue(1);
    QTest::mouseClick(&m.entryPanel.Label2(1), Qt::LeftButton, {}, middle);
    QCOMPARE(m.standingsUi.Check2->Value(), 0);
    if (displayBuilt(m)) QCOMPARE(m.entryUi.Label1->Tag, QStringLiteral("17"));
}

QTEST_MAIN(TstCalendar)
#include "tst_calendar.moc"
