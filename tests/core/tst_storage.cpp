// The results file's routines and the small text routines, on real files.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "app/Constants.h"
#include "app/Storage.h"

using namespace app;

namespace {
// Writes the given bytes as the whole results file, so a test decides every byte, malformed lines
// included. The checks inside return from this helper only: when one fails, the calling test runs
// on but is already marked as failed.
void writeResults(const QString& folder, const QByteArray& bytes) {
    QFile f(folder + "/" + FichierResultats + ".ini");
    // Without the Text flag the "\r\n" in the test data reaches the disk unchanged on every
    // platform. Truncate drops what an earlier call wrote, which chargeBonMal relies on when it
    // writes one file after another.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}
}  // namespace

class TstStorage : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each attempt starts the saver in the same folder, kills it after a random delay, then reads
    // the file back with a new Storage. A half-finished save would show as a record whose number
    // differs from the stamp.
    void killedDuringASave() {
        // Killed at any moment, the saver leaves the old match day or the
        // new one, whole: the stamp and the ten records of one round.
        QTemporaryDir dir;
        // A fixed seed gives the same series of delays in every run; only the scheduling of the
        // processes still varies.
        QRandomGenerator random(20240101);
        int seen = 0;
        for (int attempt = 0; attempt < 40; ++attempt) {
            QProcess child;
            child.start(QStringLiteral(SAVE_CHILD), {dir.path()});
            // The delay below counts from a process that runs, not from the request to start it.
            QVERIFY(child.waitForStarted());
            // In microseconds, upper bound excluded: from 2 ms to just under 30 ms.
            QThread::usleep(random.bounded(2000, 30000));
            child.kill();
            // The child must be gone before the file is read, or it could still be writing during
            // the checks.
            QVERIFY(child.waitForFinished());
            const app::Storage storage(dir.path());
            const QString round = storage.LireIni(app::FichierResultats, QStringLiteral("Maj"),
                                                  QStringLiteral("Maj"));
            if (round.isEmpty()) continue;  // killed before its first save
            // Counts the attempts that found a stamp, hence those in which the records were really
            // compared.
            ++seen;
            // The stamp holds the number of the round, and arg() puts it in all four %1 places:
            // with the stamp "7", each of the ten records must read "A|0|7|7|7|7|0|B".
            for (int M = 0; M < 10; ++M)
                QCOMPARE(storage.LireIni(app::FichierResultats, QStringLiteral("Resultats"),
                                         app::CleMatch(1, M)),
                         QStringLiteral("A|0|%1|%1|%1|%1|0|B").arg(round));
        }
        // Guards against an empty success: if the child never got as far as a save, every attempt
        // would be skipped and nothing compared. At least 11 of the 40 must have found one.
        QVERIFY(seen > 10);
    }

    void lireIni_data() {
        QTest::addColumn<QByteArray>("content");  // null: no file
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("def");
        QTest::addColumn<QString>("expected");

        // Three cases in one file: 0703 is there with an empty value, 0704 has a value, and 0705
        // is absent. An empty value is an answer of its own and must not be replaced by the
        // default.
        const QByteArray file = "[Resultats]\r\n0703=\r\n0704=B|0|1|-|-|0|0|E\r\n";
        QTest::newRow("empty value beats the default") << file << "0703"
                                                       << "|||||||"
                                                       << "";
        QTest::newRow("missing key gives the default") << file << "0705"
                                                       << "|||||||"
                                                       << "|||||||";
        QTest::newRow("missing key without default") << file << "0705"
                                                     << ""
                                                     << "";
        QTest::newRow("present") << file << "0704"
                                 << "|||||||"
                                 << "B|0|1|-|-|0|0|E";
        QTest::newRow("missing file") << QByteArray() << "0704"
                                      << "|||||||"
                                      << "|||||||";
    }

    void lireIni() {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, def);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Tests for null, not for empty: the "missing file" row passes a null QByteArray, while an
        // empty one that is not null would create an empty file.
        if (!content.isNull()) writeResults(dir.path(), content);
        const Storage storage(dir.path());
        QCOMPARE(storage.LireIni(FichierResultats, "Resultats", key, def), expected);
    }

    // Writes two sections through the same Storage and reads both back, so the second write must
    // leave the first section in place.
    void ecrireIniThenLireIni() {
        QTemporaryDir dir;
        const Storage storage(dir.path());
        QString value;
        // The digits repeat every ten characters, so a shift or a gap in the text read back would
        // change the comparison.
        for (int i = 0; i < 1500; ++i) value += QChar(u'0' + i % 10);
        storage.EcrireIni(FichierResultats, "Texte", "Texte", value);
        storage.EcrireIni(FichierResultats, "Resultats", "0101", "A|0|2|1|0|3|0|B");
        // Spells the name out instead of using the constant, so a change of the constant shows up
        // here.
        QVERIFY(QFile::exists(dir.path() + "/ResultatsQ22024.ini"));
        // A read gives at most 1023 characters: of the 1500 written, those at index 0 to 1022 come
        // back, the last one being '2'.
        QCOMPARE(storage.LireIni(FichierResultats, "Texte", "Texte"), value.left(1023));
        QCOMPARE(storage.LireIni(FichierResultats, "Resultats", "0101"),
                 QStringLiteral("A|0|2|1|0|3|0|B"));
        // Another base in the same folder is another file.
        QCOMPARE(storage.LireIni("Autre", "Resultats", "0101", "-"), QStringLiteral("-"));
        // Read again after the other base, to show that asking for "Autre" leaves reads of the
        // first base as they were.
        QCOMPARE(storage.LireIni(FichierResultats, "Resultats", "0101"),
                 QStringLiteral("A|0|2|1|0|3|0|B"));
    }

    // A write into a folder that does not exist must neither fail loudly nor create the folder,
    // and a later read falls back to its default.
    void ecrireIniIntoMissingFolderIsIgnored() {
        QTemporaryDir dir;
        const Storage storage(dir.filePath("absent"));
        storage.EcrireIni(FichierResultats, "S", "k", "v");
        QCOMPARE(storage.LireIni(FichierResultats, "S", "k", "d"), QStringLiteral("d"));
        QVERIFY(!QFileInfo::exists(dir.filePath("absent")));
    }

    // Only a file counts as existing: a folder, an empty path and a path that goes on below a file
    // all give false. The file here has no content, so the size plays no part.
    void fichierExiste() {
        QTemporaryDir dir;
        QFile f(dir.filePath("don.Q1"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(FichierExiste(dir.filePath("don.Q1")));
        QVERIFY(!FichierExiste(dir.filePath("absent.txt")));
        QVERIFY(!FichierExiste(dir.path()));
        QVERIFY(!FichierExiste(QString()));
        QVERIFY(!FichierExiste(dir.filePath("don.Q1/x")));
    }

    void majusculeMots_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A slash gets a blank on each side and starts a new word; the other letters of each word
        // become lower case.
        QTest::newRow("slash") << "DEUX/trois"
                               << "Deux / Trois";
        QTest::newRow("blanks inside kept, ends dropped") << "  juillet  2023 "
                                                          << "Juillet  2023";
        QTest::newRow("a/b") << "a/b"
                             << "A / B";
        QTest::newRow("accents") << QString::fromUtf8("ÉTÉ") << QString::fromUtf8("Été");
        // Each slash is widened on its own: "a" + " / " + " / " + "b", which leaves two blanks
        // between the slashes.
        QTest::newRow("two slashes") << "a//b"
                                     << "A /  / B";
        QTest::newRow("match-day title")
            << QString::fromUtf8("samedi 12 AOÛT") << QString::fromUtf8("Samedi 12 Août");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks only") << "   "
                                     << "";
        // Only the blank and the slash start a word in these rows. After a tab the word goes on,
        // so the capital B is lowered.
        QTest::newRow("tab is no blank") << "a\tB"
                                         << "A\tb";
    }

    void majusculeMots() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(MajusculeMots(text), expected);
    }

    void resMatch_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("record");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("full") << "A|0|2|1|0|3|0|B" << true
                              << QStringList{"A", "0", "2", "1", "0", "3", "0", "B"};
        QTest::newRow("scores missing")
            << "B|0|1|-|-|0|0|E" << true << QStringList{"B", "0", "1", "-", "-", "0", "0", "E"};
        // Seven separators make eight fields. Empty fields still count, so this is a record.
        QTest::newRow("eight empty fields") << "|||||||" << true << QStringList(8, QString());
        // Fields past the eighth are dropped, not refused.
        QTest::newRow("more than eight")
            << "A|1|2|3|4|5|6|B|x|y" << true << QStringList{"A", "1", "2", "3", "4", "5", "6", "B"};
        QTest::newRow("empty ninth field")
            << "A|1|2|3|4|5|6|B|" << true << QStringList{"A", "1", "2", "3", "4", "5", "6", "B"};
        // Six separators give seven fields, one too few, and the value is refused as a whole.
        QTest::newRow("seven fields") << "A|0|2|1|0|3|0" << false << QStringList();
        QTest::newRow("empty") << "" << false << QStringList();
    }

    // Runs the copying parser and the splitter into views on the same value, so the two cannot
    // drift apart on what counts as a record or on where the fields lie.
    void resMatch() {
        QFETCH(QString, value);
        QFETCH(bool, record);
        QFETCH(QStringList, fields);
        ResMatch r;
        // A marker in both outputs: a refused value must leave them as they were, which the checks
        // under !record confirm.
        r.EquDom = "untouched";
        QCOMPARE(ResMatch::parse(value, r), record);
        ResultFields v;
        v.EquDom = u"untouched";
        QCOMPARE(ResultFields::split(value, v), record);
        if (!record) {
            QCOMPARE(r.EquDom, QStringLiteral("untouched"));
            QCOMPARE(v.EquDom.toString(), QStringLiteral("untouched"));
            return;
        }
        QCOMPARE((QStringList{r.EquDom, r.CRDom, r.CJDom, r.ButsDom, r.ButsExt, r.CJExt, r.CRExt,
                              r.EquExt}),
                 fields);
        // Writing back gives the eight fields only: "A|1|2|3|4|5|6|B|x|y" comes out as
        // "A|1|2|3|4|5|6|B".
        QCOMPARE(r.toString(), fields.join('|'));
        // The views the standings read through split the same way.
        QCOMPARE((QStringList{v.EquDom.toString(), v.CRDom.toString(), v.CJDom.toString(),
                              v.ButsDom.toString(), v.ButsExt.toString(), v.CJExt.toString(),
                              v.CRExt.toString(), v.EquExt.toString()}),
                 fields);
    }

    void isScorePresent_data() {
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("present");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dash") << "-" << false;
        // A zero is a score like any other; only the empty text and the dash mean that none is
        // known.
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("three") << "3" << true;
    }

    void isScorePresent() {
        QFETCH(QString, score);
        QFETCH(bool, present);
        // The namespace is needed: inside this class the plain name finds the test slot, which
        // takes no argument.
        QCOMPARE(app::isScorePresent(score), present);
    }

    // Loads four states of the file into one table, which is never reset between them. Each step
    // therefore also shows which values of the step before survive.
    void chargeBonMal() {
        QTemporaryDir dir;
        const Storage storage(dir.path());
        BonMalTable table;
        // A value that no file below contains, so an entry still at 1.5 was not written to.
        table.fill(1.5f);

        ChargeBonMal(storage, table);  // no file: nothing changes
        for (float v : table) QCOMPARE(v, 1.5f);

        writeResults(dir.path(), "[BonMal]\r\nC=-3\r\n");
        ChargeBonMal(storage, table);
        // The key's letter gives the index, counted from A = 0, so C is entry 2.
        QCOMPARE(table[2], -3.0f);
        for (int i = 0; i < 21; ++i)
            if (i != 2) QCOMPARE(table[size_t(i)], 1.5f);

        // C is now absent and D is there but empty. Neither changes the table: C keeps the -3 of
        // the previous load and D keeps 1.5.
        writeResults(dir.path(), "[BonMal]\r\nD=\r\n");  // a later file without the key
        ChargeBonMal(storage, table);
        QCOMPARE(table[2], -3.0f);
        QCOMPARE(table[3], 1.5f);

        // Section and key match in any case, "2 pts" is read up to the end of its number, and an
        // explicit 0 replaces the earlier -3.
        writeResults(dir.path(), "[bonmal]\r\nc=0\r\nE=2 pts\r\nT=4.5\r\nU=9\r\nA=abc\r\n");
        ChargeBonMal(storage, table);
        QCOMPARE(table[2], 0.0f);
        QCOMPARE(table[4], 2.0f);
        QCOMPARE(table[19], 4.5f);
        QCOMPARE(table[20], 1.5f);  // only the twenty clubs are read
        QCOMPARE(table[0], 0.0f);   // no number at the start reads 0
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstStorage)
#include "tst_storage.moc"
