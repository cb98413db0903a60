// The standings engine against cases worked out by hand: each folder of
// tests/golden holds a season data file, a results file (or none), the call's
// parameters and the expected grid.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Constants.h"
#include "app/Season.h"
#include "app/Storage.h"
#include "platform/Numbers.h"
#include "standings/StandingsCore.h"

namespace {

QString goldenDir() { return QStringLiteral(CHAMPIONNAT_TESTS_DIR "/golden"); }

// Returns the lines that carry data, without their \r, skipping empty ones and those starting with
// #. A file that cannot be opened gives an empty list, just as an empty file does, so absent
// parameters fall back to their defaults.
QStringList lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        QString line = l;
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        out << line;
    }
    return out;
}

// The equals sign is part of the prefix, so asking for Journee does not pick up a line
// "JourneeFin=23". The first matching line wins, and def is returned when there is none.
QString param(const QStringList& params, const QString& name, const QString& def) {
    for (const QString& l : params)
        if (l.startsWith(name + QLatin1Char('='))) return l.mid(name.size() + 1);
    return def;
}

// Line breaks become the visible marks \r and \n so that a text stays on one line of the expected
// file, and the brackets show leading or trailing blanks and empty texts.
QString visible(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r"), QStringLiteral("\\r"))
        .replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return QLatin1Char('[') + t + QLatin1Char(']');
}

// The result as the expected files write it.
QStringList render(const standings::Standings& c, int journeeFin, double D) {
    // The order and spelling of these lines are the format of expected.txt. Changing either means
    // changing the expected file of each case.
    QStringList out;
    out << QStringLiteral("JourneeFin=%1").arg(journeeFin);
    out << (c.clearsTitle ? QStringLiteral("Titre=efface") : QStringLiteral("Titre=garde"));
    out << QStringLiteral("Maj=") + visible(c.lastUpdate);
    out << QStringLiteral("Pseudo=") + visible(c.contributor);
    for (const standings::StandingsRow& l : c.rows) {
        QStringList f{QString::number(l.LabClass), l.CleRang, l.Tclass};
        // Columns holds pointers to members, so the cells follow the order of that table and a
        // column added there also appears here.
        for (auto m : standings::Columns) f << l.*m;
        f << l.form << (l.belowAverageMJ ? QStringLiteral("V") : QStringLiteral("B"));
        out << f.join(QLatin1Char('|'));
    }
    out << QStringLiteral("TotalMJ=%1").arg(c.TotalMJ);
    out << QStringLiteral("TotalButs=") + platform::numberText(c.TotalButs);
    out << QStringLiteral("Label19=") + visible(standings::totalsText(c));
    out << (c.showsLeader ? QStringLiteral("Premier=oui") : QStringLiteral("Premier=non"));
    // An absent status is written as "cache", which keeps it distinct from a status that is
    // present but empty, written "[]".
    const std::optional<QString> status = standings::statusText(c, D);
    out << (status ? QStringLiteral("Label28=") + visible(*status)
                   : QStringLiteral("Label28=cache"));
    return out;
}

// Works on a temporary copy of a golden folder, so tests can write results or bonus entries
// without changing the reference files.
struct Program {
    QTemporaryDir dir;
    app::Season season;
    app::BonMalTable bonusMalus{};

    explicit Program(const QString& from) {
        // The copy has to come first, since the season and the bonus table are then loaded from
        // the temporary folder.
        for (const QString& name : QDir(from).entryList(QDir::Files))
            QFile::copy(from + QLatin1Char('/') + name, dir.filePath(name));
        app::ChargeSaison(season, dir.filePath(app::FichierSaison));
        // The bonus table is read once, here. A test that writes a BonMal entry later must load
        // the table again before computing.
        app::ChargeBonMal(app::Storage(dir.path()), bonusMalus);
    }
    app::Storage storage() const { return app::Storage(dir.path()); }
};

}  // namespace

class TstStandingsCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void golden_data() {
        QTest::addColumn<QString>("folder");
        const QDir root(goldenDir());
        const QStringList cases = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // Without this check an empty or misplaced golden folder would leave the test with no case
        // to compare.
        QVERIFY(!cases.isEmpty());
        // Each subfolder becomes a data row under its own name, so adding a case takes a new
        // folder and no code.
        for (const QString& name : cases)
            QTest::newRow(name.toUtf8().constData()) << root.filePath(name);
    }

    void golden() {
        QFETCH(QString, folder);
        Program p(folder);
        const QStringList params = lines(folder + QStringLiteral("/params.txt"));
        int journeeFin = param(params, QStringLiteral("JourneeFin"), QStringLiteral("0")).toInt();
        // Journee reaches only the status text, through render. The computation itself is given
        // JourneeFin.
        const double D = param(params, QStringLiteral("Journee"), QStringLiteral("38")).toDouble();
        const standings::Standings c =
            standings::computeStandings(p.season, p.storage(), p.bonusMalus, journeeFin);
        QCOMPARE(c.JourneeFin, journeeFin);

        const QStringList got = render(c, journeeFin, D);
        const QStringList want = lines(folder + QStringLiteral("/expected.txt"));
        // Running to the longer of the two lists makes both a missing line and an extra one fail,
        // with <nothing> standing for the absent side.
        for (int i = 0; i < std::max(got.size(), want.size()); ++i) {
            const QString g = i < got.size() ? got[i] : QStringLiteral("<nothing>");
            const QString w = i < want.size() ? want[i] : QStringLiteral("<nothing>");
            // The test stops at the first difference. The number reported counts from 1 over the
            // lines kept by lines(), so comments and blank lines in expected.txt shift it from the
            // file's own numbering.
            if (g != w)
                QFAIL(qPrintable(
                    QStringLiteral("line %1\n   got: %2\n  want: %3").arg(i + 1).arg(g, w)));
        }
    }

    // Every computation rereads the file: a result written between two calls
    // shows in the second.
    void rereadsAfterWrite() {
        Program p(goldenDir() + QStringLiteral("/aucun_resultat"));
        const app::Storage storage = p.storage();
        int jf = 0;
        standings::Standings c = standings::computeStandings(p.season, storage, p.bonusMalus, jf);
        QCOMPARE(c.rows[0].Tclass, QStringLiteral("Valbrune"));
        // Day 01, match 00: Pontval (A) beats Valbrune (T) 1-0. This goes through the same storage
        // object that the first computation used.
        storage.EcrireIni(app::FichierResultats, QStringLiteral("Resultats"),
                          QStringLiteral("0100"), QStringLiteral("A|0|0|1|0|0|0|T"));
        // Set back to 0 so that both calls ask for the same last day, even if the first one
        // changed the variable.
        jf = 0;
        c = standings::computeStandings(p.season, storage, p.bonusMalus, jf);
        QCOMPARE(c.rows[0].Tclass, QStringLiteral("Pontval"));
        // The defeat takes Valbrune from the first row to the last, and the G in the form table
        // records Pontval's win at club index 0.
        QCOMPARE(c.rows[19].Tclass, QStringLiteral("Valbrune"));
        QCOMPARE(c.tables.TabForme[0], QStringLiteral("G"));
    }

    // Fields are read as the shared number reader reads them, whether plain
    // digits or not: Pontval (A) at home against Valbrune (T).
    void fieldsReadAsNumbers_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("bp");  // Pontval: goals for, against, fair play, points
        QTest::addColumn<QString>("bc");
        QTest::addColumn<QString>("fp");
        QTest::addColumn<QString>("pts");
        QTest::addColumn<QString>("delta");
        // One red and two yellows make a fair play of 5. With a single yellow worth 1, as in the
        // "digits then letters" row, a red weighs 3.
        QTest::newRow("plain digits") << "A|1|2|3|1|0|0|T"
                                      << "3"
                                      << "1"
                                      << "5"
                                      << "3"
                                      << "2";
        QTest::newRow("empty cards read 0") << "A|||2|2|||T"
                                            << "2"
                                            << "2"
                                            << "0"
                                            << "1"
                                            << "0";
        QTest::newRow("blank before a score") << "A|0|0| 2|1|0|0|T"
                                              << "2"
                                              << "1"
                                              << "0"
                                              << "3"
                                              << "1";
        QTest::newRow("digits then letters") << "A|0|1x|2a|1|0|0|T"
                                             << "2"
                                             << "1"
                                             << "1"
                                             << "3"
                                             << "1";
        // 2.5 shows as 2, but the difference is taken before rounding: 2.5 - 1 = 1.5 shows as 2,
        // where 2 - 1 would have given 1.
        QTest::newRow("half goal rounds to even") << "A|0|0|2.5|1|0|0|T"
                                                  << "2"
                                                  << "1"
                                                  << "0"
                                                  << "3"
                                                  << "2";
        // Half a red card at weight 3 is 1.5, shown as 2. Rounding the card itself to even first
        // would have given 0.
        QTest::newRow("half card") << "A|0.5|0|1|1|0|0|T"
                                   << "1"
                                   << "1"
                                   << "2"
                                   << "1"
                                   << "0";
        QTest::newRow("five digits") << "A|0|0|10000|0|0|0|T"
                                     << "10000"
                                     << "0"
                                     << "0"
                                     << "3"
                                     << "10000";
        // 40000 does not go into the cell, which keeps its earlier 0, as does the difference. The
        // match is still a win worth 3 points, so the result is judged on the scores read and not
        // on the cells.
        QTest::newRow("sum past the cell keeps it") << "A|0|0|40000|0|0|0|T"
                                                    << "0"
                                                    << "0"
                                                    << "0"
                                                    << "3"
                                                    << "0";
        // The difference of these scores is 4000000000, more than a 32-bit int can hold, so this
        // row also covers the subtraction and not just the storing.
        QTest::newRow("scores past any cell") << "A|0|0|2000000000|-2000000000|0|0|T"
                                              << "0"
                                              << "0"
                                              << "0"
                                              << "3"
                                              << "0";
        QTest::newRow("plus sign") << "A|0|0|+2|0|0|0|T"
                                   << "2"
                                   << "0"
                                   << "0"
                                   << "3"
                                   << "2";
    }

    void fieldsReadAsNumbers() {
        QFETCH(QString, record);
        Program p(goldenDir() + QStringLiteral("/aucun_resultat"));
        const app::Storage storage = p.storage();
        storage.EcrireIni(app::FichierResultats, QStringLiteral("Resultats"),
                          QStringLiteral("0100"), record);
        int jf = 0;
        const standings::Standings c =
            standings::computeStandings(p.season, storage, p.bonusMalus, jf);
        // Pontval is looked up by club index because its rank is not what this test checks.
        const auto pontval =
            std::find_if(c.rows.begin(), c.rows.end(), [](const auto& l) { return l.club == 0; });
        QVERIFY(pontval != c.rows.end());
        // QTEST compares with the named column of the current data row, which is why only the
        // record is fetched above.
        QTEST(pontval->TBP, "bp");
        QTEST(pontval->TBC, "bc");
        QTEST(pontval->FP, "fp");
        QTEST(pontval->TPTS, "pts");
        QTEST(pontval->TDelta, "delta");
    }

    // Points far outside any season's: the order still holds, the texts are
    // written, and nothing overflows (the sanitizer build checks).
    void bonusMalusOutOfRange_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("-99999999999") << "-99999999999";
        QTest::newRow("-9.3e9") << "-9300000000";
        // 1e300 fits in a double but in no 64-bit integer, so converting it unchecked would be
        // undefined behaviour.
        QTest::newRow("1e300") << "1e300";
        QTest::newRow("-1e300") << "-1e300";
    }
    void bonusMalusOutOfRange() {
        QFETCH(QString, value);
        Program p(goldenDir() + QStringLiteral("/aucun_resultat"));
        const app::Storage storage = p.storage();
        storage.EcrireIni(app::FichierResultats, QStringLiteral("BonMal"), QStringLiteral("B"),
                          value);
        // The constructor read the table before this entry was written, so it has to be loaded
        // again for the value to count.
        app::ChargeBonMal(storage, p.bonusMalus);
        int jf = 0;
        const standings::Standings c =
            standings::computeStandings(p.season, storage, p.bonusMalus, jf);
        const bool malus = value.startsWith(u'-');
        // B is club index 1. A huge malus must put it in the last row and a huge bonus in the
        // first, so a value that wrapped round its sign would show here.
        QCOMPARE(c.rows[malus ? 19 : 0].club, 1);
        for (const auto& row : c.rows) QVERIFY(!row.CleRang.isEmpty() && !row.TPTS.isEmpty());
    }

    // Ostrande (Q) and Pontval (A) tie on the first key after their 1-1 of
    // day 4; the return match of day 23, Pontval 2-0, is stored without its
    // home letter: no points in the table, but it counts in the head-to-head
    // when it is not after the last day counted.
    void headToHeadCountsEveryMutualRecord_data() {
        QTest::addColumn<int>("journeeFin");
        QTest::addColumn<bool>("pontvalAbove");
        QTest::newRow("up to the day of the return match") << 23 << true;
        QTest::newRow("up to a later day") << 30 << true;
        // At day 22 the 2-0 is still to come and the head-to-head holds only the 1-1, which leaves
        // Ostrande above.
        QTest::newRow("up to the day before") << 22 << false;
    }
    void headToHeadCountsEveryMutualRecord() {
        QFETCH(int, journeeFin);
        QFETCH(bool, pontvalAbove);
        Program p(goldenDir() + QStringLiteral("/journee_partielle"));
        const app::Storage storage = p.storage();
        // The first field, the home letter, is empty while the away letter Q is kept. The key
        // places the match on day 23.
        storage.EcrireIni(app::FichierResultats, QStringLiteral("Resultats"),
                          QStringLiteral("2300"), QStringLiteral("|0|0|2|0|0|0|Q"));
        int jf = journeeFin;
        const standings::Standings c =
            standings::computeStandings(p.season, storage, p.bonusMalus, jf);
        const auto rowOf = [&](int club) {
            for (int i = 0; i < 20; ++i)
                if (c.rows[size_t(i)].club == club) return i;
            return -1;
        };
        const int pontval = rowOf(0), ostrande = rowOf(16);
        // One point each shows that the 2-0 brought Pontval nothing in the table, so the change of
        // order can only come from the head-to-head.
        QCOMPARE(c.rows[size_t(pontval)].TPTS, QStringLiteral("1"));
        QCOMPARE(c.rows[size_t(ostrande)].TPTS, QStringLiteral("1"));
        // The index in rows is the rank, so the smaller one stands higher.
        QCOMPARE(pontval < ostrande, pontvalAbove);
    }

    // The sorter's text, fair play before matches played, ascending.
    void list2EntriesText() {
        Program p(goldenDir() + QStringLiteral("/exemple_pq"));
        int jf = 38;
        const standings::Standings c =
            standings::computeStandings(p.season, p.storage(), p.bonusMalus, jf);
        const QStringList list2 = standings::list2Entries(c);
        QCOMPARE(list2.size(), 20);
        // The key reads in threes: points + 10, difference + 200, goals for, and 999 less fair
        // play. Rochemer's 50, 12, 46 and 0 give 060 212 046 999. Pontval ties on the first two
        // and falls behind on 045 goals, and its fair play of 30 gives 969.
        QCOMPARE(list2.last(),
                 QStringLiteral("060212046999|Rochemer|50|12|46|34|0|1|46|0|34|0|3|0|1|0|0|0|0"));
        QCOMPARE(list2.at(18),
                 QStringLiteral("060212045969|Pontval|50|12|45|33|30|3|45|0|33|0|6|1|2|0|0|0|1"));
        // The added 200 keeps a negative difference sortable as text: -13 becomes 187, below the
        // 212 of the leaders.
        QCOMPARE(list2.first(),
                 QStringLiteral("010187031999|Belcourt|0|-13|31|44|0|1|0|31|0|44|0|0|0|0|0|1|0"));
    }

    // Seven results: the last five letters, the latest last.
    void recentFormIsLastFive() {
        QCOMPARE(standings::recentForm(QStringLiteral("GGNPPGN")), QStringLiteral("NPPGN"));
        QCOMPARE(standings::recentForm(QStringLiteral("GP")), QStringLiteral("GP"));
        QCOMPARE(standings::recentForm(QString()), QString());
    }

    void matchesPlayedTexts() {
        standings::Standings c;
        c.TotalMJ = 380;
        // TotalMJ adds up the matches of each club, so a match counts twice and a full season of
        // 380 matches makes 760. Here 380 / 760 gives 50%.
        QCOMPARE(standings::matchesPlayedText(c), QStringLiteral("50% des Matches joués"));
        // The replay text divides by the total it is given instead: 380 / 400 = 95%. With a total
        // of 0 it returns no text at all, which avoids the division.
        QCOMPARE(*standings::matchesPlayedReplayText(c, 400), QStringLiteral("95%"));
        QVERIFY(!standings::matchesPlayedReplayText(c, 0));
        c.TotalMJ = 0;
        QCOMPARE(standings::matchesPlayedText(c), QStringLiteral("0% des Matches joués"));
    }
};

// The guiless main creates only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TstStandingsCore)
#include "tst_standings_core.moc"
