// A club's season as the entry grid shows it, over the season the program
// ships with (match day 5 on 15/09/2023 at 20:00) and results files made for
// each case.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Season.h"
#include "app/Storage.h"
#include "entry/ClubMatchesCore.h"

namespace {

// The directory is deleted when the Folder is destroyed, and storage() hands out only its path, so
// a Folder must stay alive for as long as a Storage made from it is in use. Each case builds its
// own, so no results leak from one case to the next.
struct Folder {
    QTemporaryDir dir;
    app::Season season;
    // Takes raw "key=value" lines with their CR LF. Without an argument the file still exists,
    // holding the section header alone, which is the state the cases without a record start from.
    explicit Folder(const QByteArray& results = {}) {
        app::ChargeSaison(season, QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt"));
        QFile f(dir.filePath(QStringLiteral("ResultatsQ22024.ini")));
        // The bytes are flushed when f is destroyed at the end of the constructor, so the file is
        // complete before a caller can ask for storage(). The header goes first because the lines
        // in results belong to that section.
        if (f.open(QIODevice::WriteOnly)) f.write("[Resultats]\r\n" + results);
    }
    app::Storage storage() const { return app::Storage(dir.path()); }
    // 'A' is index 0, 'K' 10 and 'T' 19. A letter below 'A' would give a negative difference and,
    // once cast, a huge index.
    QString name(char letter) const { return season.NomEQU[size_t(letter - 'A')]; }
    // The key of the club's fixture on match day J.
    QString keyOn(char letter, int J) const {
        // A fixture such as "20|05|KC" has its match day at 0, a second number at 3 and the two
        // letters at 6, home first; its key is "2005". Searching the whole text for the letter is
        // enough, since digits and bars cannot match one. A club without a fixture that day gives
        // an empty key.
        for (const QString& e : season.MatchCAL)
            if (e.contains(QLatin1Char(letter)) && e.left(2).toInt() == J)
                return e.left(2) + e.mid(3, 2);
        return {};
    }
};

// Date values count days, hence the division: 121 hours add a little over 5.04. Negative hours
// give a moment before the match day.
platform::DateValue hoursAfterDay(const app::Season& s, int J, double hours) {
    return s.DateJOU[size_t(J)] + hours / 24;
}

}  // namespace

class TstClubMatchesCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fixturesInOrder();
    void storedRecords_data();
    void storedRecords();
    void overdue_data();
    void overdue();
    void title();
};

// A, K and T stand for the first, a middle and the last of the 20 clubs. Each meets 19 others
// twice, which makes the 38 fixtures. The results file is empty here, so a row that claims a
// record is wrong.
void TstClubMatchesCore::fixturesInOrder() {
    Folder f;
    for (char club : {'A', 'K', 'T'}) {
        const entry::ClubMatches c =
            entry::clubMatches(f.season, f.storage(), f.name(club), f.season.DateJOU[1]);
        QCOMPARE(c.fixtures.size(), 38);
        QCOMPARE(c.rows.size(), size_t(38));
        for (int i = 0; i < 38; ++i) {
            const QString& e = c.fixtures[i];
            const entry::ClubMatchRow& r = c.rows[size_t(i)];
            // Row i holds match day i + 1: fixture order is match-day order.
            QCOMPARE(e.left(2).toInt(), i + 1);
            QCOMPARE(r.key, e.left(2) + e.mid(3, 2));
            QCOMPARE(r.homeLetter + r.awayLetter, e.mid(6, 2));
            QVERIFY(r.homeLetter == QLatin1Char(club) || r.awayLetter == QLatin1Char(club));
            QCOMPARE(r.homeName, f.season.NomDeLettre(r.homeLetter).value());
            QCOMPARE(r.awayName, f.season.NomDeLettre(r.awayLetter).value());
            QVERIFY(!r.stored);
        }
    }
    // Match day 1 of the shipped season: A away at R, B at home to P.
    const entry::ClubMatches a = entry::clubMatches(f.season, f.storage(), f.name('A'), 0);
    // A is the away club here, so this fails if the row puts the chosen club first instead of
    // keeping the fixture's order.
    QCOMPARE(a.rows[0].homeLetter + a.rows[0].awayLetter, QStringLiteral("RA"));
    QCOMPARE(a.rows[4].dateText, QStringLiteral("15 09 23"));
    const entry::ClubMatches b = entry::clubMatches(f.season, f.storage(), f.name('B'), 0);
    QCOMPARE(b.rows[0].homeLetter + b.rows[0].awayLetter, QStringLiteral("BP"));
}

// A value has eight fields parted by bars. The six compared are the second to the seventh:
// "R|1|2|3|0|0||A" gives 1, 2, 3, 0, 0 and an empty text. The first and last fields are not
// checked.
void TstClubMatchesCore::storedRecords_data() {
    QTest::addColumn<QString>("value");  // stored under A's match-day-1 key
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("fields");  // CR1, CJ1, R1, R2, CJ2, CR2
    QTest::newRow("a record") << "R|1|2|3|0|0||A" << true
                              << QStringList{"1", "2", "3", "0", "0", ""};
    // Blanks inside the record are kept; only the ends of the value go.
    QTest::newRow("blanks kept") << "R| 1 |2 | 3|0 ||  |A" << true
                                 << QStringList{" 1 ", "2 ", " 3", "0 ", "", "  "};
    QTest::newRow("dashes as stored")
        << "R|||-|-|||A" << true << QStringList{"", "", "-", "-", "", ""};
    // A record counts as stored by its shape, not by having a score.
    QTest::newRow("cards without a score")
        << "R||2||||1|A" << true << QStringList{"", "2", "", "", "", "1"};
    // One field short refuses the value as a whole: the 1, 2 and 3 it holds must not show up in
    // the row.
    QTest::newRow("seven fields: no record")
        << "R|1|2|3|0|0|" << false << QStringList{"", "", "", "", "", ""};
    QTest::newRow("empty value: no record") << "" << false << QStringList{"", "", "", "", "", ""};
}

void TstClubMatchesCore::storedRecords() {
    QFETCH(QString, value);
    QFETCH(bool, stored);
    QFETCH(QStringList, fields);
    // The results file is written in the constructor, so the key has to be known before the Folder
    // under test exists. This first one serves to look it up; both load the same season, so the
    // key fits the second.
    Folder probe;
    Folder f((probe.keyOn('A', 1) + u'=' + value + QStringLiteral("\r\n")).toLatin1());
    const entry::ClubMatches c = entry::clubMatches(f.season, f.storage(), f.name('A'), 0);
    const entry::ClubMatchRow& r = c.rows[0];
    QCOMPARE(r.stored, stored);
    // Listed in the order of the stored fields, so two members filled the wrong way round fail the
    // comparison.
    QCOMPARE((QStringList{r.record.CRDom, r.record.CJDom, r.record.ButsDom, r.record.ButsExt,
                          r.record.CJExt, r.record.CRExt}),
             fields);
    // The other 37 rows have no record.
    for (size_t i = 1; i < c.rows.size(); ++i) QVERIFY(!c.rows[i].stored);
}

// The limit is 120 hours, five days, and must be passed: 120 is not overdue, 121 is. Past it, what
// counts is whether either side has a score. Empty and "-" both mean none, while a single score on
// one side is enough to clear the row, and "0" is a score.
void TstClubMatchesCore::overdue_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<bool>("record");   // store a record at all
    QTest::addColumn<double>("hours");  // after match day 5's date
    QTest::addColumn<bool>("overdue");
    QTest::newRow("no record, 119 hours") << ""
                                          << "" << false << 119.0 << false;
    QTest::newRow("no record, 120 hours") << ""
                                          << "" << false << 120.0 << false;
    QTest::newRow("no record, 121 hours") << ""
                                          << "" << false << 121.0 << true;
    QTest::newRow("empty scores, 121 hours") << ""
                                             << "" << true << 121.0 << true;
    QTest::newRow("both dashes, 121 hours") << "-"
                                            << "-" << true << 121.0 << true;
    QTest::newRow("dash and empty, 121 hours") << "-"
                                               << "" << true << 121.0 << true;
    QTest::newRow("home score only, 121 hours") << "2"
                                                << "" << true << 121.0 << false;
    QTest::newRow("away score only, 121 hours") << ""
                                                << "0" << true << 121.0 << false;
    QTest::newRow("played, 121 hours") << "1"
                                       << "1" << true << 121.0 << false;
    QTest::newRow("before the match") << ""
                                      << "" << false << -24.0 << false;
}

void TstClubMatchesCore::overdue() {
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(bool, record);
    QFETCH(double, hours);
    QFETCH(bool, overdue);
    Folder probe;
    const QString key = probe.keyOn('A', 5);
    // With home "2" and away empty the value is "M|||2||||A": eight fields, so it is read as a
    // record even when both scores are empty. Without a record the file keeps its header alone.
    Folder f(record
                 ? (key + QStringLiteral("=M|||") + home + u'|' + away + QStringLiteral("|||A\r\n"))
                       .toLatin1()
                 : QByteArray());
    const entry::ClubMatches c =
        entry::clubMatches(f.season, f.storage(), f.name('A'), hoursAfterDay(f.season, 5, hours));
    // Makes sure row 4 is the fixture the record was stored under; otherwise the flag checked next
    // could belong to another match.
    QCOMPARE(c.rows[4].key, key);
    QCOMPARE(c.rows[4].overdue, overdue);
}

void TstClubMatchesCore::title() {
    // The second argument counts from 0 and the number shown from 1, so 19 gives N°20. The leading
    // blank is part of the title.
    QCOMPARE(entry::clubModeTitle(QStringLiteral("AS Corvelle"), 0),
             QStringLiteral(" Vexlo 2 (2023 - 2024) AS Corvelle N°1"));
    QCOMPARE(entry::clubModeTitle(QStringLiteral("FC Grandvaux"), 19),
             QStringLiteral(" Vexlo 2 (2023 - 2024) FC Grandvaux N°20"));
}

// Runs the cases under a QCoreApplication, without a GUI. The moc file has to be included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstClubMatchesCore)
#include "tst_club_matches_core.moc"
