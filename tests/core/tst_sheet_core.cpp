// The club sheet's figures over the shipped season and results files made for
// each case: the discs, the quadrant counters, the totals and the texts.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Season.h"
#include "app/Storage.h"
#include "clubs/SheetCore.h"

using namespace clubs;

namespace {

// The key joins the first two fields of a calendar line and is also the name of the fixture's
// entry in the results file.
struct Fixture {
    QString key;
    QChar home, away;
    int day;
};

// A temporary folder that holds only the results file, beside a season loaded from the shipped
// 2024 data. Each test builds its own, so no results pass from one test to another.
struct Folder {
    QTemporaryDir dir;
    app::Season season;
    Folder() { app::ChargeSaison(season, QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt")); }
    // Opening with WriteOnly truncates, so a second call replaces the earlier results instead of
    // adding to them. The file is opened without text mode, so the \r\n line ends reach the disk
    // unchanged.
    void write(const QByteArray& results) {
        QFile f(dir.filePath(QStringLiteral("ResultatsQ22024.ini")));
        if (f.open(QIODevice::WriteOnly)) f.write("[Resultats]\r\n" + results);
    }
    ClubSheet sheet(const QString& letter) const {
        return clubSheet(season, app::Storage(dir.path()), letter);
    }
    // The club's fixtures of one half at one venue, in calendar order.
    QList<Fixture> fixtures(QChar club, bool home, bool secondHalf) const {
        QList<Fixture> out;
        // The calendar is read from index 1 to 380. Day 19 still belongs to the first half and day
        // 20 opens the second.
        for (int k = 1; k <= 380; ++k) {
            const QStringList f = season.MatchCAL[size_t(k)].split(u'|');
            const Fixture x{f[0] + f[1], f[2][0], f[2][1], f[0].toInt()};
            if ((home ? x.home : x.away) == club && (x.day > 19) == secondHalf) out << x;
        }
        return out;
    }
};

// "key=home|CR|CJ|goals|goals|CJ|CR|away" for the fixture.
QByteArray record(const Fixture& f, const char* middle) {
    // The middle must hold six fields, hence five bars, to make a full record of eight. For A at
    // home to B, "||0|1||" gives key=A|||0|1|||B, a 0-1 defeat with no cards.
    return (f.key + u'=' + f.home + u'|' + QString::fromLatin1(middle) + u'|' + f.away +
            QStringLiteral("\r\n"))
        .toLatin1();
}

}  // namespace

class TstSheetCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void disc_data();
    void disc();
    void beforeTheSeason();
    void countsByDisc();
    void recordBoxes();
    void segments_data();
    void segments();
    void perMatch_data();
    void perMatch();
};

void TstSheetCore::disc_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<bool>("atHome");
    QTest::addColumn<colours::Bgr>("colour");
    QTest::addColumn<bool>("shown");

    QTest::newRow("no home score: unplayed") << ""
                                             << "2" << true << disc::Unplayed << false;
    // Blanks count as no score at all, whereas the empty away score in the rows below still leaves
    // the disc shown.
    QTest::newRow("blanks only: unplayed") << "  "
                                           << "" << false << disc::Unplayed << false;
    QTest::newRow("home win, club at home") << "2"
                                            << "1" << true << disc::Win << true;
    QTest::newRow("home win, club away") << "2"
                                         << "1" << false << disc::Loss << true;
    QTest::newRow("away win, club away") << "0"
                                         << "3" << false << disc::Win << true;
    QTest::newRow("away win, club at home") << "0"
                                            << "3" << true << disc::Loss << true;
    QTest::newRow("draw") << "1"
                          << "1" << true << disc::Draw << true;
    // The empty test comes after the win tests, the equality test after it.
    QTest::newRow("empty away score: white") << "2"
                                             << "" << true << disc::NoResult << true;
    QTest::newRow("empty away score, club away") << "1"
                                                 << "" << false << disc::NoResult << true;
    // An empty score reads as 0, so the equality test sees 0 against 0 and its Draw replaces the
    // white of the empty test.
    QTest::newRow("0 and an empty away score: grey") << "0"
                                                     << "" << true << disc::Draw << true;
    QTest::newRow("scores read as numbers") << "2 buts"
                                            << "1" << true << disc::Win << true;
}

void TstSheetCore::disc() {
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(bool, atHome);
    QFETCH(colours::Bgr, colour);
    QFETCH(bool, shown);
    const Disc d = discOf(home, away, atHome);
    QCOMPARE(d.colour, colour);
    QCOMPARE(d.shown, shown);
}

void TstSheetCore::beforeTheSeason() {
    Folder f;
    // Only the section header is written, so no fixture has a record and all 38 must come out
    // unplayed.
    f.write(QByteArray());
    const ClubSheet s = f.sheet(QStringLiteral("K"));
    QCOMPARE(int(s.rows.size()), 38);
    // The order follows the quadrant numbers: home then away for the first half, then home and
    // away for the second.
    const int counts[] = {
        int(f.fixtures(u'K', true, false).size()), int(f.fixtures(u'K', false, false).size()),
        int(f.fixtures(u'K', true, true).size()), int(f.fixtures(u'K', false, true).size())};
    for (int n = 0; n < 4; ++n) {
        const Quadrant& q = s.quadrants[size_t(n)];
        QCOMPARE(q.U, counts[n]);
        // With U already equal to the total, this shows that wins, draws and losses add nothing.
        QCOMPARE(q.total(), counts[n]);
    }
    QCOMPARE(s.played(), 0);
    QCOMPARE(s.goalsFor, 0.0);
    QCOMPARE(perMatchText(s.goalsFor, s.played()), QStringLiteral("% par match"));

    // Home fixtures first, then away ones, each column in calendar order.
    for (int i = 0; i < 38; ++i) {
        const SheetRow& r = s.rows[size_t(i)];
        QCOMPARE(r.clubAtHome, i < 19);
        // Index 10 is the club K, counting letters from A as 0.
        QCOMPARE(i < 19 ? *r.home : *r.away, f.season.NomEQU[10]);
        QVERIFY(!r.result.shown);
        // The half gives 0 or 2 and the venue adds 0 or 1: an away fixture on day 25 falls in
        // quadrant 2 + 1 = 3.
        QCOMPARE(r.quadrant, (r.day > 19 ? 2 : 0) + (i < 19 ? 0 : 1));
        // Rows 0 and 19 open the two columns and are skipped: row 0 has no row before it, and the
        // key before row 19 belongs to the end of the home column.
        if (i % 19) QVERIFY(r.key > s.rows[size_t(i - 1)].key);
        QCOMPARE(*r.date,
                 platform::formatDate(f.season.DateJOU[size_t(r.day)], QStringLiteral("dd mm yy")));
    }
    QCOMPARE(s.rows[0].date->size(), 8);  // "11 08 23"
}

void TstSheetCore::countsByDisc() {
    Folder f;
    const QList<Fixture> h1 = f.fixtures(u'A', true, false), h2 = f.fixtures(u'A', true, true);
    const QList<Fixture> a1 = f.fixtures(u'A', false, false), a2 = f.fixtures(u'A', false, true);
    // The records below index up to h1[6]. QVERIFY leaves the test on failure, before a shorter
    // list could be read out of range.
    QVERIFY(h1.size() >= 7);
    f.write(record(h1[0], "1|2|2|1|3|1") + record(h1[1], "||0|1||") + record(h1[2], "||1|1||") +
            record(h1[3], "||2|||") +   // white: counted nowhere, its goals count
            record(h1[4], "||0|||") +   // grey: a draw
            record(h1[5], "|| |3||") +  // a blank home score: unplayed, goals still count
            record(h1[6], "1|||||") +   // cards of a fixture not played
            record(a1[0], "1|1|0|2|2|0") + record(a1[1], "||-|-||") + record(h2[0], "||3|0||") +
            record(a2[0], "9|9|1|0||"));  // the other side's cards do not count
    const ClubSheet s = f.sheet(QStringLiteral("A"));

    const Quadrant& q0 = s.quadrants[0];
    QCOMPARE(q0.W, 1);
    QCOMPARE(q0.L, 1);
    QCOMPARE(q0.D, 2);
    // The first five home fixtures have a disc other than unplayed. The blank score and the
    // cards-only record stay in U, and the total lacks just the white one, h1[3].
    QCOMPARE(q0.U, int(h1.size()) - 5);
    QCOMPARE(q0.total(), int(h1.size()) - 1);
    QCOMPARE(s.rows[3].result.colour, disc::NoResult);
    QVERIFY(s.rows[3].result.shown);
    QCOMPARE(s.quadrants[1].W, 1);
    QCOMPARE(s.quadrants[1].U, int(a1.size()) - 1);
    QCOMPARE(s.quadrants[2].W, 1);
    QCOMPARE(s.quadrants[3].L, 1);
    QCOMPARE(s.quadrants[3].U, int(a2.size()) - 1);

    QCOMPARE(s.wins(), 3);
    QCOMPARE(s.draws(), 2);
    QCOMPARE(s.losses(), 2);
    // Three wins, two draws and two losses make 7. The white fixture is left out although its
    // goals are counted.
    QCOMPARE(s.played(), 7);
    // 3 wins at 3 points and 2 draws at 1 give 11.
    QCOMPARE(pointsText(s), QStringLiteral("Points: 11"));
    // Goals for are 2+0+1+2+0 in the first five home records, then 2 away, 3 at home and 0 away:
    // 10. Goals against are 1+1+1, the 3 beside the blank home score, and 1 in the last record: 7.
    QCOMPARE(goalsForText(s), QStringLiteral("Buts Marqués: 10"));
    QCOMPARE(goalsAgainstText(s), QStringLiteral("Buts Encaissés: 7"));
    // One red comes from h1[0] and one from the unplayed h1[6]. The yellows are 2 from h1[0] and 2
    // from a1[0], where the club is the away side.
    QCOMPARE(redCardsText(s), QStringLiteral("Cartons Rouges: 2"));
    QCOMPARE(yellowCardsText(s), QStringLiteral("Cartons Jaunes: 4"));
    QCOMPARE(perMatchText(s.goalsFor, s.played()), QStringLiteral("1,43 par match."));
    QCOMPARE(perMatchText(s.goalsAgainst, s.played()), QStringLiteral("1,0 par match."));
}

void TstSheetCore::recordBoxes() {
    Folder f;
    const QList<Fixture> a1 = f.fixtures(u'C', false, false);
    f.write(record(a1[0], "0|2|-|-|1|") + record(a1[1], "1|2|3") +  // too few fields
            a1[2].key.toLatin1() + "=\r\n");
    const ClubSheet s = f.sheet(QStringLiteral("C"));
    // Away fixtures start at row 19, so a1[0], a1[1] and a1[2] are rows 19, 20 and 21.
    const SheetRow& r = s.rows[19];
    QCOMPARE(r.key, a1[0].key);
    QCOMPARE(r.CR1, QStringLiteral("0"));  // a stored "0" shows
    QCOMPARE(r.CJ1, QStringLiteral("2"));
    QCOMPARE(r.R1, QString());  // "-" shows as an empty box
    QCOMPARE(r.R2, QString());
    QCOMPARE(r.CJ2, QStringLiteral("1"));
    QCOMPARE(r.CR2, QString());
    QCOMPARE(r.result.colour, disc::Unplayed);
    // The short record does hold a 2 in the place of CJ1, yet its boxes stay empty: a record with
    // too few fields is dropped whole, like the one with no value.
    for (size_t i : {20u, 21u}) {
        QCOMPARE(s.rows[i].CJ1, QString());
        QCOMPARE(s.rows[i].R1, QString());
        QVERIFY(!s.rows[i].result.shown);
    }
    QCOMPARE(s.red, 0.0);
    // C plays away here, so its yellow is the 1 of CJ2 and not the home side's 2.
    QCOMPARE(s.yellow, 1.0);
    // U follows T, the letter of the twentieth club, so there is no club to show and the sheet has
    // no rows.
    QVERIFY(f.sheet(QStringLiteral("U")).rows.empty());
}

void TstSheetCore::segments_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("counts");    // wins, draws, losses, total
    QTest::addColumn<QList<int>>("expected");  // vic width, nul left, width, def left, width

    // 3435 × 5/10 = 1717.5 gives 1718 and 3435 × 3/10 = 1030.5 gives 1031, so halves go up. Each
    // later segment starts 15 before the previous one ends: 1718 - 15 = 1703, then 1703 + 1031 -
    // 15 = 2719.
    QTest::newRow("all played") << 3435 << QList<int>{5, 3, 2, 10}
                                << QList<int>{1718, 1703, 1031, 2719, 687};
    // The unplayed matches leave the right end empty.
    QTest::newRow("some unplayed")
        << 3435 << QList<int>{2, 0, 1, 9} << QList<int>{763, 748, 0, 733, 382};
    // A segment of zero width still moves the next one back by 15, which puts the draws at -15 and
    // the losses at -15 + 4035 - 15 = 4005.
    QTest::newRow("no win") << 8070 << QList<int>{0, 1, 1, 2}
                            << QList<int>{0, -15, 4035, 4005, 4035};
    // A total of 0 cannot be divided by. The left edges are then 0 too, not the -15 of the row
    // above.
    QTest::newRow("nothing counted") << 3435 << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0};
}

void TstSheetCore::segments() {
    QFETCH(int, width);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, expected);
    const Segments g = segmentsOf(width, counts[0], counts[1], counts[2], counts[3]);
    QCOMPARE(g.vicLeft, -10);
    // The extra parentheses are needed: the preprocessor does not group by braces, so the commas
    // of the list would otherwise split the macro's arguments.
    QCOMPARE((QList<int>{g.vicWidth, g.nulLeft, g.nulWidth, g.defLeft, g.defWidth}), expected);
}

void TstSheetCore::perMatch_data() {
    QTest::addColumn<double>("goals");
    QTest::addColumn<int>("played");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << 48.0 << 38 << "1,26 par match.";
    QTest::newRow("one decimal at least") << 38.0 << 38 << "1,0 par match.";
    QTest::newRow("one decimal") << 5.0 << 2 << "2,5 par match.";
    // With no match played there is no quotient, and the text drops both the number and the final
    // full stop.
    QTest::newRow("none played") << 3.0 << 0 << "% par match";
}

void TstSheetCore::perMatch() {
    QFETCH(double, goals);
    QFETCH(int, played);
    QFETCH(QString, expected);
    QCOMPARE(perMatchText(goals, played), expected);
}

QTEST_MAIN(TstSheetCore)
#include "tst_sheet_core.moc"
