// The window-free rules of the online update.

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "panel/UpdateCore.h"
#include "platform/Dates.h"
#include "platform/HttpDownloader.h"
#include "support/HttpServer.h"

using testing::HttpServer;

namespace {

const QString kIni = QStringLiteral("ResultatsQ22024.ini");
// Same base name as the results file with another extension; the backup tests expect the copy
// under this name beside the original.
const QString kBU = QStringLiteral("ResultatsQ22024.BU");

// "" stands for no file.
void put(const QString& path, const QByteArray& content) {
    // The old file goes first, so an empty content really ends with no file at the path, even
    // where one stood before.
    QFile::remove(path);
    if (content.isEmpty()) return;
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), content.size());
}

// Gives an empty array for a missing file and for an empty one alike. Tests that must tell the two
// apart also ask QFile::exists.
QByteArray get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists hidden entries too, so a leftover temporary file cannot go unnoticed, and sorts by name so
// that the list can be compared directly.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A downloader that does what the row says.
class ScriptedDownloader : public platform::Downloader {
  public:
    // The answer and the file written are set independently, which allows the contradictory cases:
    // success without a file, and failure that leaves one.
    bool result = false;
    QByteArray writes;  // written to the path when not empty
    // Ignores the address and the kind of file: what is tested is how Telecharge judges the
    // outcome, not the transfer.
    bool download(const QString&, const QString& path, const platform::FileKind&) override {
        if (!writes.isEmpty()) put(path, writes);
        return result;
    }
};

// Builds a local date and time; rows in which the hour does not matter get noon.
QDateTime at(int y, int mo, int d, int h = 12, int mi = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

enum class Step { Sauve, Restaure, Supprime };

}  // namespace

// A test column and QFETCH need a type known to Qt's meta-type system. The macro has to stand at
// global scope, hence outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class TstUpdateCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // --- Telecharge

    void telecharge_data() {
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("writes");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("expected");
        QTest::newRow("produced") << true << QByteArray("new") << QByteArray() << true;
        QTest::newRow("produced over a file")
            << true << QByteArray("new") << QByteArray("old") << true;
        // The downloader's word is not enough: it says true, but no file stands at the path, so
        // the answer is false.
        QTest::newRow("claims a file it did not make")
            << true << QByteArray() << QByteArray() << false;
        // The reverse case: the file at the path is the old one, and its presence must not turn a
        // failed download into a success.
        QTest::newRow("failed, file before") << false << QByteArray() << QByteArray("old") << false;
        QTest::newRow("failed, left a file")
            << false << QByteArray("part") << QByteArray() << false;
    }
    void telecharge() {
        QFETCH(bool, result);
        QFETCH(QByteArray, writes);
        QFETCH(QByteArray, before);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(kIni);
        // The earlier file must be in place before the download, since the rows differ in whether
        // one was there.
        put(path, before);
        ScriptedDownloader d;
        d.result = result;
        d.writes = writes;
        QCOMPARE(panel::Telecharge(d, QStringLiteral("http://127.0.0.1/x"), path,
                                   panel::resultsFileKind()),
                 expected);
    }

    // Over the real downloader: an address that produces no file gives false
    // and leaves the file that stood at the path.
    void telechargeOverHttp_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
        // Status 0 is no HTTP code but a marker of this test: the server breaks off the body.
        QTest::newRow("cut") << 0;
    }
    // Two folders play the two sides: one is what the server publishes, the other is the program's
    // own. The two files carry different stamps, so the content left at the end tells which one
    // won.
    void telechargeOverHttp() {
        QFETCH(int, status);
        QTemporaryDir served, program;
        // put() does not create folders, so the one in the address must exist before the file is
        // written.
        QVERIFY(QDir(served.path()).mkpath(QStringLiteral("Vexlo2024")));
        put(served.filePath(QStringLiteral("Vexlo2024/") + kIni), "[Maj]\r\nMaj=12 oct. 20:05\r\n");
        HttpServer server(served.path());
        const QString path = QStringLiteral("/Vexlo2024/") + kIni;
        if (status == 0)
            server.setCutShort(path);
        else if (status != 200)
            server.setStatus(path, status, "<html>erreur</html>");
        put(program.filePath(kIni), "[Maj]\r\nMaj=01 oct. 18:00\r\n");

        platform::HttpDownloader downloader;
        const QString address = panel::resultsAddress(server.url(QString()));
        // Checked before use: with a wrong address the failure rows would pass for the wrong
        // reason.
        QCOMPARE(address, server.url(QStringLiteral("Vexlo2024/ResultatsQ22024.ini")));
        QCOMPARE(panel::Telecharge(downloader, address, program.filePath(kIni),
                                   panel::resultsFileKind()),
                 status == 200);
        // A failed transfer leaves the old file byte for byte, not just some file at the path.
        QCOMPARE(get(program.filePath(kIni)), status == 200
                                                  ? QByteArray("[Maj]\r\nMaj=12 oct. 20:05\r\n")
                                                  : QByteArray("[Maj]\r\nMaj=01 oct. 18:00\r\n"));
        // No partial or temporary file may stay behind in the program's folder, whatever the
        // outcome.
        QCOMPARE(entries(program.path()), QStringList{kIni});
    }

    void adresses() {
        // The base address ends with a slash, and the paths are appended to it without another
        // one.
        const QString url = QStringLiteral("http://serveur.example/");
        QCOMPARE(panel::resultsAddress(url),
                 QStringLiteral("http://serveur.example/Vexlo2024/ResultatsQ22024.ini"));
        QCOMPARE(panel::seasonAddress(url, QStringLiteral(" Vexlo 2 (2023 - 2024)")),
                 QStringLiteral("http://serveur.example/Vexlo2024/Q22024.txt"));
        QCOMPARE(panel::seasonAddress(url, QStringLiteral(" Vexlo 1 (2023 - 2024)")),
                 QStringLiteral("http://serveur.example/Vexlo2024/Q12024.txt"));
        // The name is compared with its case: "vexlo 2" is not recognised as the second division
        // and gets the Q1 address, the one used when nothing matches.
        QCOMPARE(panel::seasonAddress(url, QStringLiteral(" vexlo 2 (2023 - 2024)")),
                 QStringLiteral("http://serveur.example/Vexlo2024/Q12024.txt"));
        QCOMPARE(panel::homeAddress(url),
                 QStringLiteral("http://serveur.example/Vexlo2024/index.php"));
    }

    // --- What a downloaded file must be to replace the local one

    void resultsFileRule_data() {
        // A body is accepted if its first line that is not blank is a named, closed section, it
        // holds no NUL byte and it stays under the size limit. Each refused row breaks one of
        // these conditions or is no such file at all.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        const QByteArray own =
            "[Maj]\r\nMaj=12 oct. 20:05\r\n[Resultats]\r\n0101=A|0|1|2|1|0|0|B\r\n";
        QTest::newRow("as the program writes it") << own << true;
        QTest::newRow("blank lines first") << "\r\n  \r\n\t\n" + own << true;
        // Adding the empty QByteArray gives the expression the type of the column; a bare literal
        // would be streamed as text and not match it.
        QTest::newRow("blanks around the section") << "  [Maj] \nMaj=x\n" + QByteArray() << true;
        QTest::newRow("LF line ends") << QByteArray(own).replace("\r\n", "\n") << true;
        // Neither a key nor a line end is required after the section.
        QTest::newRow("a section alone") << QByteArray("[Texte]") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("blanks only") << QByteArray(" \r\n\r\n\t") << false;
        QTest::newRow("HTML page")
            << QByteArray("<!DOCTYPE html>\n<html><body>Erreur</body></html>\n") << false;
        QTest::newRow("a key first") << "Maj=12 oct. 20:05\r\n" + own << false;
        QTest::newRow("section not closed") << QByteArray("[Maj\r\nMaj=1\r\n") << false;
        QTest::newRow("section without a name") << QByteArray("[ ]\r\nMaj=1\r\n") << false;
        // The NUL is added as a counted byte because a plain literal would end there. Text follows
        // it, so the check must look past the first NUL instead of taking it as the end.
        QTest::newRow("NUL byte") << own + QByteArray(1, '\0') + "0102=C\r\n" << false;
        QByteArray random(4096, Qt::Uninitialized);
        // Fills the buffer as 1024 words of 32 bits, which covers all 4096 bytes. The fixed seed
        // keeps the row the same in every run.
        QRandomGenerator(20240315).fillRange(reinterpret_cast<quint32*>(random.data()),
                                             random.size() / 4);
        QTest::newRow("random bytes") << random << false;
        // The first line alone would pass, so this row shows that the rest of the body is examined
        // as well.
        QTest::newRow("random bytes after a section") << "[Maj]\r\n" + random << false;
        QByteArray big = "[Resultats]\r\n";
        // The header takes 13 bytes and the filler MaxResultsBytes - 14, so the body is one byte
        // short of the limit. The next row adds one byte and is refused: the limit itself is
        // already too much.
        big += QByteArray(panel::MaxResultsBytes - big.size() - 1, 'x');
        QTest::newRow("one byte under 1 MB") << big << true;
        QTest::newRow("1 MB") << big + 'x' << false;
    }
    void resultsFileRule() {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QCOMPARE(panel::isResultsFile(body), accepted);
    }

    void seasonFileRule_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        // The rows start from the real season file, so each refused body differs from an accepted
        // one in a single respect.
        const QByteArray shipped = get(QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt"));
        // get() returns an empty array when the file cannot be read; without this check the rows
        // below would be built from nothing.
        QVERIFY(!shipped.isEmpty());
        // Returns the season without the first line that contains the marker, line break included.
        // The length is the position just after the next '\n' minus the start. The marker must
        // occur in the file.
        const auto without = [&](const QByteArray& line) {
            QByteArray s = shipped;
            const qsizetype at = s.indexOf(line);
            return s.remove(at, s.indexOf('\n', at) + 1 - at);
        };
        QTest::newRow("the shipped season") << shipped << true;
        QTest::newRow("LF line ends") << QByteArray(shipped).replace("\r\n", "\n") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("HTML page") << QByteArray("<html><body>Erreur 500</body></html>") << false;
        QTest::newRow("cut short") << shipped.left(shipped.size() - 200) << false;
        // Removes the first club line only, which leaves 19 of the 20 clubs.
        QTest::newRow("19 clubs") << without("EQU|") << false;
        // The blank that replaces the name does not count as one.
        QTest::newRow("a club without a name")
            << QByteArray(shipped).replace("EQU|AS Corvelle", "EQU| ") << false;
        QTest::newRow("a match day without a date") << without("JOU|17|") << false;
        QTest::newRow("a date that is no date")
            << QByteArray(shipped).replace("JOU|17|", "JOU|17|x") << false;
        // One line of the last match day goes, leaving 379 of the 380 fixtures: the season must be
        // complete, not merely well formed.
        QTest::newRow("379 fixtures") << without("CAL|38|") << false;
        // The line keeps its form but names a code that belongs to no club, so fixtures are
        // checked against the list of clubs.
        QTest::newRow("a fixture with no club")
            << QByteArray(shipped).replace("CAL|1|BP", "CAL|1|BU") << false;
        QTest::newRow("a results file") << QByteArray("[Maj]\r\nMaj=12 oct. 20:05\r\n") << false;
    }
    void seasonFileRule() {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QCOMPARE(panel::isSeasonFile(body), accepted);
    }

    // The shipped season ends with its last fixture: a cut at the end of any
    // earlier line lacks a fixture, so the season check refuses the cuts that
    // a body sent without a length cannot show by its line breaks.
    void seasonCutAtALineEndIsRefused() {
        const QByteArray shipped = get(QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt"));
        // The loop below depends on this: it ends when it reaches a line break that is the last
        // byte. Without one there, indexOf would return -1 and the search would start again from
        // the top.
        QVERIFY(shipped.endsWith('\n'));
        // Tries a cut after every line break but the last, where the body would be the whole
        // season and rightly accepted.
        for (qsizetype at = shipped.indexOf('\n'); at + 1 < shipped.size();
             at = shipped.indexOf('\n', at + 1))
            QVERIFY2(!panel::isSeasonFile(shipped.left(at + 1)), qPrintable(QString::number(at)));
    }

    // --- Published program version, against this build's 1.2

    void version_data() {
        // A published version has a number only in the form of one character, a separator and one
        // character. Without a number it is never newer.
        QTest::addColumn<QString>("cv");
        QTest::addColumn<bool>("hasNumber");
        QTest::addColumn<double>("number");
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.3") << "1.3" << true << 1.3 << true;
        QTest::newRow("2.0") << "2.0" << true << 2.0 << true;
        // An equal version is not newer, so nothing is announced to someone who is up to date.
        QTest::newRow("1.2") << "1.2" << true << 1.2 << false;
        QTest::newRow("1.1") << "1.1" << true << 1.1 << false;
        // Four characters, so no number at all: it is not taken for 1.1, nor for a tenth step
        // after 1.9.
        QTest::newRow("1.10") << "1.10" << false << 0.0 << false;
        QTest::newRow("1") << "1" << false << 0.0 << false;
        QTest::newRow("empty") << "" << false << 0.0 << false;
        QTest::newRow("-") << "-" << false << 0.0 << false;
        // The comma works like the point.
        QTest::newRow("1,3") << "1,3" << true << 1.3 << true;
        QTest::newRow("0.9") << "0.9" << true << 0.9 << false;
        // A character that is no digit counts as 0, so this gives 0 + 5/10 = 0.5 and the next row
        // 1 + 0/10 = 1.0.
        QTest::newRow("x.5") << "x.5" << true << 0.5 << false;
        QTest::newRow("1.x") << "1.x" << true << 1.0 << false;
    }
    void version() {
        QFETCH(QString, cv);
        QFETCH(bool, hasNumber);
        QFETCH(double, number);
        QFETCH(bool, newer);
        // Dividing by 10.0 keeps the tenths; with integers 2 / 10 would be 0 and the sum 1.
        QCOMPARE(panel::programVersion(), 1 + 2 / 10.0);
        const std::optional<double> n = panel::versionNumber(cv);
        QCOMPARE(n.has_value(), hasNumber);
        // The number is compared only when there is one; the 0.0 in the other rows just fills the
        // column.
        if (n) QCOMPARE(*n, number);
        QCOMPARE(panel::isNewerVersion(cv), newer);
    }

    // --- Stamps read back

    void tampon_data() {
        // A stamp carries no year, so the reader derives it from the clock: the latest year in
        // which the date exists and lies at most one day ahead of now.
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");  // invalid: no date
        const QDateTime none;
        QTest::newRow("this year")
            << "12 oct. 20:05" << at(2023, 10, 15) << at(2023, 10, 12, 20, 5);
        QTest::newRow("last year, before the new year")
            << "20 déc. 18:00" << at(2024, 1, 10) << at(2023, 12, 20, 18, 0);
        // Six and a half hours ahead of now, within the one-day margin, so the current year
        // stands.
        QTest::newRow("a little ahead of the clock")
            << "10 janv. 18:30" << at(2024, 1, 10) << at(2024, 1, 10, 18, 30);
        // Two days and half an hour ahead, beyond the margin, so the date goes back to 2023.
        QTest::newRow("more than a day ahead is last year")
            << "12 janv. 12:30" << at(2024, 1, 10) << at(2023, 1, 12, 12, 30);
        // 2025 has no 29 February, so the search moves on to 2024 instead of shifting the date to
        // 1 March.
        QTest::newRow("29 February, last leap year")
            << "29 févr. 10:00" << at(2025, 3, 1) << at(2024, 2, 29, 10, 0);
        // Exactly 24 hours ahead of now: the margin includes its end.
        QTest::newRow("the last minute of the year, as late as the clock allows")
            << "31 déc 23:59" << at(2023, 12, 30, 23, 59) << at(2023, 12, 31, 23, 59);
        // In 2028 the day exists but is still weeks ahead, and 2027, 2026 and 2025 do not have it.
        // The search must therefore reach back four years, to 2024.
        QTest::newRow("29 February, four years back")
            << "29 févr 10:00" << at(2028, 1, 15) << at(2024, 2, 29, 10, 0);
        QTest::newRow("no point, capitals")
            << "05 MAI 09:07" << at(2024, 6, 1) << at(2024, 5, 5, 9, 7);
        QTest::newRow("without the point")
            << "12 oct 20:05" << at(2023, 10, 15) << at(2023, 10, 12, 20, 5);
        QTest::newRow("extra blanks")
            << " 12  oct.  20:05 " << at(2023, 10, 15) << at(2023, 10, 12, 20, 5);
        // A day that exists in no year must end the search with no date.
        QTest::newRow("31 April") << "31 avr. 10:00" << at(2024, 6, 1) << none;
        QTest::newRow("empty") << "" << at(2024, 6, 1) << none;
        QTest::newRow("other layout") << "12/10/2023 20:05" << at(2024, 6, 1) << none;
        QTest::newRow("with a year") << "12 oct. 2023 20:05" << at(2024, 6, 1) << none;
        // Only the French month names are known; this one is "janv.".
        QTest::newRow("English month") << "12 Jan 20:05" << at(2024, 6, 1) << none;
        // The time has to exist on the clock: 24:00 is refused, not turned into midnight of the
        // next day.
        QTest::newRow("hour 24") << "12 oct. 24:00" << at(2024, 6, 1) << none;
        QTest::newRow("minute 60") << "12 oct. 20:60" << at(2024, 6, 1) << none;
        QTest::newRow("day 0") << "00 oct. 20:00" << at(2024, 6, 1) << none;
        QTest::newRow("no minutes") << "12 oct. 20" << at(2024, 6, 1) << none;
    }
    void tampon() {
        QFETCH(QString, stamp);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> read = panel::readStamp(stamp, now);
        // An invalid expected date stands for "no date", so its validity must agree with whether a
        // value came back.
        QCOMPARE(read.has_value(), expected.isValid());
        if (read) QCOMPARE(*read, expected);
    }

    // Every month as the saves write it.
    void tamponMonths() {
        const char* const names[] = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                     "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
        // This late in the year the 3rd of every month is already past, so all twelve stamps must
        // read as 2024.
        const QDateTime now = at(2024, 12, 31, 23, 0);
        for (int m = 1; m <= 12; ++m) {
            const QString stamp =
                QStringLiteral("03 %1 07:45").arg(QString::fromUtf8(names[m - 1]));
            const std::optional<QDateTime> read = panel::readStamp(stamp, now);
            QVERIFY2(read.has_value(), qPrintable(stamp));
            QCOMPARE(*read, at(2024, m, 3, 7, 45));
        }
    }

    // What the saves write reads back as the same minute.
    void tamponRoundTrip() {
        const QDateTime now = at(2024, 5, 20, 9, 0);
        for (int m = 1; m <= 12; ++m) {
            // With the clock at 20 May 2024, June to December belong to 2023 and January to May to
            // 2024. Day, hour and minute all follow from the month and stay in range: May gives 14
            // May 13:20, December 21 December 20:48.
            const QDateTime when = at(m >= 6 ? 2023 : 2024, m, m + 9, m + 8, m * 4);
            // Uses the program's own formatter, so a change in the month names or the layout on
            // one side only makes this test fail.
            const QString stamp =
                platform::formatDate(platform::toDateValue(when), QStringLiteral("DD mmm hh:mm"));
            const std::optional<QDateTime> read = panel::readStamp(stamp, now);
            QVERIFY2(read.has_value(), qPrintable(stamp));
            QCOMPARE(*read, when);
        }
    }

    // --- Stamp colour

    void couleur_data() {
        // The first stamp is the local one and the second the downloaded one. The colour tells how
        // the second stands to the first, except when the two pseudos are equal, which alone
        // decides for green.
        QTest::addColumn<QString>("ancien");
        QTest::addColumn<QString>("nouveau");
        QTest::addColumn<QString>("pseudo");
        QTest::addColumn<QString>("expediteur");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<uint>("colour");
        const QDateTime oct = at(2023, 10, 15);
        const uint green = panel::stampColours::Later, red = panel::stampColours::Earlier,
                   grey = panel::stampColours::Same;
        // Pins the numbers behind the names. Red is 0x0000FF, so the red part sits in the lowest
        // byte and blue in the highest, the reverse of the usual RRGGBB.
        QCOMPARE(green, 0x00C000u);
        QCOMPARE(red, 0x0000FFu);
        QCOMPARE(grey, 0x646464u);
        QTest::newRow("later") << "01 oct. 18:00"
                               << "12 oct. 20:05"
                               << "moi"
                               << "Paul" << oct << green;
        QTest::newRow("earlier") << "12 oct. 20:05"
                                 << "01 oct. 18:00"
                                 << "moi"
                                 << "Paul" << oct << red;
        // One minute is the smallest step a stamp can show, and it already changes the colour.
        QTest::newRow("one minute earlier") << "12 oct. 20:05"
                                            << "12 oct. 20:04"
                                            << "moi"
                                            << "Paul" << oct << red;
        QTest::newRow("equal") << "12 oct. 20:05"
                               << "12 oct. 20:05"
                               << "moi"
                               << "Paul" << oct << grey;
        // Without a readable downloaded stamp there is nothing to compare, so the neutral colour
        // is given, not the one for earlier.
        QTest::newRow("downloaded missing") << "12 oct. 20:05"
                                            << ""
                                            << "moi"
                                            << "Paul" << oct << grey;
        QTest::newRow("downloaded no date") << "12 oct. 20:05"
                                            << "hier"
                                            << "moi"
                                            << "Paul" << oct << grey;
        QTest::newRow("both missing") << ""
                                      << ""
                                      << "moi"
                                      << "Paul" << oct << grey;
        // Any readable downloaded stamp counts as later than a local one that is missing; the next
        // row shows the same for a local text that is no date.
        QTest::newRow("local missing, downloaded present") << ""
                                                           << "01 oct. 18:00"
                                                           << "moi"
                                                           << "Paul" << oct << green;
        QTest::newRow("local no date, downloaded present") << "demain"
                                                           << "01 oct. 18:00"
                                                           << "moi"
                                                           << "Paul" << oct << green;
        // The stamps alone would give red here, as in the "earlier" row. Equal pseudos take
        // precedence.
        QTest::newRow("own publication, earlier") << "12 oct. 20:05"
                                                  << "01 oct. 18:00"
                                                  << "Paul"
                                                  << "Paul" << oct << green;
        QTest::newRow("own publication, missing stamp") << "12 oct. 20:05"
                                                        << ""
                                                        << "Paul"
                                                        << "Paul" << oct << green;
        // Two empty pseudos are equal as well, so this is green where equal stamps would give
        // grey.
        QTest::newRow("both pseudos empty, equal") << "12 oct. 20:05"
                                                   << "12 oct. 20:05"
                                                   << ""
                                                   << "" << oct << green;
        // The pseudos are compared with their case, so "paul" is someone else and the stamps
        // decide.
        QTest::newRow("pseudo differs in case") << "12 oct. 20:05"
                                                << "01 oct. 18:00"
                                                << "paul"
                                                << "Paul" << oct << red;
        // With the clock at 5 January 2024 the first stamp reads as December 2023 and the second
        // as January 2024. Comparing day and month without the derived years would give the
        // opposite result.
        QTest::newRow("across the new year") << "28 déc. 20:00"
                                             << "03 janv. 10:00"
                                             << "moi"
                                             << "Paul" << at(2024, 1, 5) << green;
        QTest::newRow("back across the new year") << "03 janv. 10:00"
                                                  << "28 déc. 20:00"
                                                  << "moi"
                                                  << "Paul" << at(2024, 1, 5) << red;
        // The downloaded stamp is half an hour ahead of the clock. Without the one-day margin it
        // would be read as October 2022 and come out red.
        QTest::newRow("sender's clock ahead of ours") << "14 oct. 20:00"
                                                      << "15 oct. 12:30"
                                                      << "moi"
                                                      << "Paul" << oct << green;
    }
    void couleur() {
        QFETCH(QString, ancien);
        QFETCH(QString, nouveau);
        QFETCH(QString, pseudo);
        QFETCH(QString, expediteur);
        QFETCH(QDateTime, now);
        QFETCH(uint, colour);
        // The cast gives both sides of QCOMPARE the same type and makes a failure print plain
        // numbers.
        QCOMPARE(uint(panel::stampColour(ancien, nouveau, pseudo, expediteur, now)), colour);
    }

    // --- The ".BU" copy, one step at a time

    void backup_data() {
        // An empty content means no file, before and after. Across the rows one rule holds: if a
        // results file or a copy exists before the step, at least one of them exists after it.
        QTest::addColumn<Step>("step");
        QTest::addColumn<QByteArray>("iniBefore");
        QTest::addColumn<QByteArray>("buBefore");
        QTest::addColumn<QByteArray>("iniAfter");
        QTest::addColumn<QByteArray>("buAfter");
        QTest::addColumn<bool>("saved");  // saveBackup's answer
        // Saving moves the file: afterwards the results file is gone and its content is in the
        // copy.
        QTest::newRow("save") << Step::Sauve << QByteArray("local") << QByteArray() << QByteArray()
                              << QByteArray("local") << true;
        QTest::newRow("save over an old .BU, results file there")
            << Step::Sauve << QByteArray("local") << QByteArray("crash") << QByteArray()
            << QByteArray("local") << true;
        // With no results file the old copy is the only data left, so it stays, and the answer is
        // still true: it says that a copy stands, not that one was just made.
        QTest::newRow("save keeps an old .BU, no results file")
            << Step::Sauve << QByteArray() << QByteArray("crash") << QByteArray()
            << QByteArray("crash") << true;
        QTest::newRow("save, nothing")
            << Step::Sauve << QByteArray() << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("restore") << Step::Restaure << QByteArray() << QByteArray("local")
                                 << QByteArray("local") << QByteArray() << false;
        // A results file in place wins over the copy. It stays as it is and the copy is dropped.
        QTest::newRow("restore, results file there")
            << Step::Restaure << QByteArray("local") << QByteArray("crash") << QByteArray("local")
            << QByteArray() << false;
        QTest::newRow("restore, no .BU") << Step::Restaure << QByteArray("local") << QByteArray()
                                         << QByteArray("local") << QByteArray() << false;
        QTest::newRow("restore, nothing") << Step::Restaure << QByteArray() << QByteArray()
                                          << QByteArray() << QByteArray() << false;
        QTest::newRow("delete") << Step::Supprime << QByteArray("new") << QByteArray("local")
                                << QByteArray("new") << QByteArray() << false;
        // Without a results file the copy is the last one, so the deletion is not carried out.
        QTest::newRow("delete keeps the last copy")
            << Step::Supprime << QByteArray() << QByteArray("local") << QByteArray()
            << QByteArray("local") << false;
        QTest::newRow("delete, nothing") << Step::Supprime << QByteArray() << QByteArray()
                                         << QByteArray() << QByteArray() << false;
    }
    void backup() {
        QFETCH(Step, step);
        QFETCH(QByteArray, iniBefore);
        QFETCH(QByteArray, buBefore);
        QFETCH(QByteArray, iniAfter);
        QFETCH(QByteArray, buAfter);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        put(dir.filePath(kIni), iniBefore);
        put(dir.filePath(kBU), buBefore);
        switch (step) {
            case Step::Sauve:
                // Only the save gives an answer to check; the false in the rows of the other two
                // steps just fills the column.
                QCOMPARE(panel::saveBackup(dir.path()), saved);
                break;
            case Step::Restaure:
                panel::restoreBackup(dir.path());
                break;
            case Step::Supprime:
                panel::removeBackup(dir.path());
                break;
        }
        // Existence is checked apart from the content because get() returns the same empty array
        // for a missing and an empty file.
        QCOMPARE(QFile::exists(dir.filePath(kIni)), !iniAfter.isEmpty());
        QCOMPARE(get(dir.filePath(kIni)), iniAfter);
        QCOMPARE(QFile::exists(dir.filePath(kBU)), !buAfter.isEmpty());
        QCOMPARE(get(dir.filePath(kBU)), buAfter);
    }

    // --- The whole file path of an update: save, download, then restore or
    // delete, against the server.

    void updateFiles_data() {
        QTest::addColumn<QByteArray>("iniBefore");
        QTest::addColumn<QByteArray>("buBefore");
        QTest::addColumn<int>("status");  // 0: cut halfway
        QTest::addColumn<QByteArray>("iniAfter");
        const QByteArray published =
            "[Maj]\r\nMaj=12 oct. 20:05\r\n[Resultats]\r\n0101=A|0|1|2|1|0|0|B\r\n";
        const QByteArray local = "[Maj]\r\nMaj=01 oct. 18:00\r\n";
        const QByteArray crash = "[Maj]\r\nMaj=20 sept. 18:00\r\n";
        // Four outcomes of the transfer times four starting states make sixteen rows. On success
        // the published file stands whatever was there before; on failure the state before
        // decides.
        for (int status : {200, 404, 500, 0}) {
            const QByteArray name = status == 0 ? QByteArray("cut") : QByteArray::number(status);
            const bool ok = status == 200;
            QTest::newRow((name + ", local file").constData())
                << local << QByteArray() << status << (ok ? published : local);
            QTest::newRow((name + ", no local file").constData())
                << QByteArray() << QByteArray() << status << (ok ? published : QByteArray());
            QTest::newRow((name + ", local file and old .BU").constData())
                << local << crash << status << (ok ? published : local);
            // The copy left by an earlier run is the only data. When the transfer fails it becomes
            // the results file again, so crash is expected, not an empty folder.
            QTest::newRow((name + ", only an old .BU").constData())
                << QByteArray() << crash << status << (ok ? published : crash);
        }
    }
    // Plays the update in its required order. For "404, local file": the save moves the local file
    // to the copy, the download leaves nothing at the path, and the restore moves the copy back.
    void updateFiles() {
        QFETCH(QByteArray, iniBefore);
        QFETCH(QByteArray, buBefore);
        QFETCH(int, status);
        QFETCH(QByteArray, iniAfter);
        QTemporaryDir served, program;
        QVERIFY(QDir(served.path()).mkpath(QStringLiteral("Vexlo2024")));
        put(served.filePath(QStringLiteral("Vexlo2024/") + kIni),
            "[Maj]\r\nMaj=12 oct. 20:05\r\n[Resultats]\r\n0101=A|0|1|2|1|0|0|B\r\n");
        HttpServer server(served.path());
        const QString path = QStringLiteral("/Vexlo2024/") + kIni;
        if (status == 0)
            server.setCutShort(path);
        else if (status != 200)
            server.setStatus(path, status, "<html>erreur</html>");
        put(program.filePath(kIni), iniBefore);
        put(program.filePath(kBU), buBefore);

        platform::HttpDownloader downloader;
        // Must come before the download, which writes to the path of the results file. The answer
        // is not needed here, since having no file to save is one of the starting states.
        panel::saveBackup(program.path());
        // Exactly one of the two follows: the copy is deleted once the new file stands, or put
        // back when the download gave none.
        if (panel::Telecharge(downloader, panel::resultsAddress(server.url(QString())),
                              panel::resultsPath(program.path()), panel::resultsFileKind()))
            panel::removeBackup(program.path());
        else
            panel::restoreBackup(program.path());

        QCOMPARE(get(program.filePath(kIni)), iniAfter);
        // Neither a copy nor a partial download may remain: the folder holds the results file
        // alone, or nothing when there was nothing before and the transfer failed.
        QCOMPARE(entries(program.path()), iniAfter.isEmpty() ? QStringList() : QStringList{kIni});
    }
};

QTEST_GUILESS_MAIN(TstUpdateCore)
#include "tst_update_core.moc"
