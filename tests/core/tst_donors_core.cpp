// The donors list, its ticker and the community panels' addresses, without a
// window.

#include <QtTest>

#include "panel/DonateursCore.h"

namespace {

// Blue sits in the high byte and red in the low one, so 0xC0 is a red and 0xC00000 a blue.
constexpr colours::Bgr DarkRed = 0xC0;
constexpr colours::Bgr Blue = 0xC00000;

// The month is fixed at October 2023, so the first argument is the day.
QDateTime at(int d, int h, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(2023, 10, d), QTime(h, mi, s, ms));
}

}  // namespace

class TstDonorsCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void entry_data();
    void entry();
    void list_data();
    void list();
    void ticker_data();
    void ticker();
    void tickerRunsRound();
    void age_data();
    void age();
    void addresses();
};

// A line with a ">" is taken as tagged and its entry gets a "$" at the end. A plain line gets no
// mark, though it may bring its own. Positions in the row names count from 1.
void TstDonorsCore::entry_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("entry");
    // Plain lines: from the 7th character, "/n" dropped, spaces trimmed.
    QTest::newRow("eight letters") << "abcdefgh" << true << "gh";
    // Nothing is left after the first six characters, yet the line counts as read and gives an
    // empty entry. Shorter lines do the same.
    QTest::newRow("six characters") << "abcdef" << true << "";
    QTest::newRow("three characters") << "abc" << true << "";
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("line breaks marked") << "000001Jean/nDupont/n" << true << "JeanDupont";
    QTest::newRow("other case kept") << "000001Jean/NDupont" << true << "Jean/NDupont";
    // The blanks in front of the tab go, but the tab itself stops the trimming and stays.
    QTest::newRow("spaces only trimmed") << "000001  \tPaul  " << true << "\tPaul";
    QTest::newRow("own marker") << "000001 Pierre $ " << true << "Pierre $";
    // Tagged lines: between the ">" from character 15 and the next "<".
    QTest::newRow("tagged") << "<li class=\"don\"> Marie Curie </li>" << true << "Marie Curie$";
    // With no ">" from character 15 on, the entry starts at the beginning of the line, and the
    // early ">" is kept as text.
    QTest::newRow("only > before 15") << "ab>cd<ef" << true << "ab>cd$";
    // Thirteen digits put the first ">" at 14, so it is passed over and the one after "cd" opens
    // the entry.
    QTest::newRow("> at 14 skipped") << "0123456789012>ab<cd>ef<" << true << "ef$";
    QTest::newRow("> at 15") << "01234567890123>abc<" << true << "abc$";
    // The search for "<" starts at the third character after the ">". Here ">" is at 15 and the
    // first "<" at 17, one place too early, so it becomes text and the "<" at 20 ends the entry.
    // In the last row the "<" stands at 18 and is found.
    QTest::newRow("single character, further <") << "01234567890123>A<bc<d" << true << "A<bc$";
    QTest::newRow("single character, no further <") << "01234567890123>A<bc" << false << "";
    QTest::newRow("no < at all") << "x>y" << false << "";
    QTest::newRow("nothing after >") << "01234567890123>" << false << "";
    QTest::newRow("empty between") << "01234567890123>  <b>" << true << "$";
}

void TstDonorsCore::entry() {
    QFETCH(QString, line);
    QFETCH(bool, read);
    QFETCH(QString, entry);
    // The text left behind by a refused line is not checked; the rows for those lines carry an
    // empty string just to fill the column.
    QString got = QStringLiteral("untouched");
    QCOMPARE(panel::donorEntry(line, got), read);
    if (read) QCOMPARE(got, entry);
}

void TstDonorsCore::list_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("complete");
    QTest::newRow("empty file") << QByteArray() << QStringList{} << true;
    // A line end closes a line and does not open another, so the final CR LF adds no empty entry.
    QTest::newRow("CR LF") << QByteArray("000001Anne\r\n000002Marc\r\n")
                           << QStringList{"Anne", "Marc"} << true;
    QTest::newRow("LF, last line without end")
        << QByteArray("000001Anne\n000002Marc") << QStringList{"Anne", "Marc"} << true;
    QTest::newRow("CR") << QByteArray("000001Anne\r000002Marc\r") << QStringList{"Anne", "Marc"}
                        << true;
    QTest::newRow("blank lines give entries")
        << QByteArray("\r\n000001Anne\r\n\r\n") << QStringList{"", "Anne", ""} << true;
    QTest::newRow("file order, both kinds")
        << QByteArray("<p class=\"donateur\">Zoe</p>\r\n000001Adam\r\n")
        << QStringList{"Zoe$", "Adam"} << true;
    // One unreadable line stops everything after it: Paul is a good line but is not reached. The
    // entries read so far are kept, and complete turns false to tell this from a list read to its
    // end.
    QTest::newRow("tagged line without < ends the reading")
        << QByteArray("000001Anne\r\n<p class=\"donateur\">Marc\r\n000002Paul\r\n")
        << QStringList{"Anne"} << false;
    // Byte 0x80 is a euro sign in Windows-1252 but a control character in Latin-1, so this row
    // tells the two decodings apart.
    QTest::newRow("Windows-1252") << QByteArray("000001Fran\xe7ois \x80 ")
                                  << QStringList{QStringLiteral("François €")} << true;
}

void TstDonorsCore::list() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(bool, complete);
    const panel::DonorsList l = panel::readDonors(bytes);
    QCOMPARE(l.entries, entries);
    QCOMPARE(l.complete, complete);
}

void TstDonorsCore::ticker_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<colours::Bgr>("colour");
    QTest::addColumn<int>("next");
    QTest::newRow("empty list") << QStringList{} << 0 << "" << Blue << 0;
    QTest::newRow("plain entry") << QStringList{"Anne", "Marc$"} << 0 << "Anne" << Blue << 1;
    // Both "$" signs go from the caption, not just the last one. As this is the last entry, next
    // returns to 0.
    QTest::newRow("marked entry, last")
        << QStringList{"Anne", "M$arc$"} << 1 << "Marc" << DarkRed << 0;
    QTest::newRow("empty entry") << QStringList{"", "Anne"} << 0 << "" << Blue << 1;
    // A position past the end shows an empty caption for one step and starts again at 0, so a
    // caller may keep its position when the list gets shorter.
    QTest::newRow("past a shorter list") << QStringList{"Anne", "Marc"} << 5 << "" << Blue << 0;
    QTest::newRow("at the end of a shorter list")
        << QStringList{"Anne", "Marc"} << 2 << "" << Blue << 0;
}

void TstDonorsCore::ticker() {
    QFETCH(QStringList, entries);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(colours::Bgr, colour);
    QFETCH(int, next);
    const panel::TickerStep s = panel::tickerStep(entries, position);
    QCOMPARE(s.caption, caption);
    QCOMPARE(s.colour, colour);
    QCOMPARE(s.next, next);
}

// The position is carried from step to step through next alone. Seven steps over three entries
// pass the end twice.
void TstDonorsCore::tickerRunsRound() {
    const QStringList entries{"Anne", "Marc$", "Paul"};
    QStringList shown;
    int p = 0;
    for (int k = 0; k < 7; ++k) {
        const panel::TickerStep s = panel::tickerStep(entries, p);
        shown << s.caption;
        p = s.next;
    }
    QCOMPARE(shown, (QStringList{"Anne", "Marc", "Paul", "Anne", "Marc", "Paul", "Anne"}));
}

void TstDonorsCore::age_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<bool>("stale");
    // The time equals the moment age() uses as now, so only the missing file can make the list
    // stale.
    QTest::newRow("missing") << false << at(10, 12) << true;
    QTest::newRow("11 hours") << true << at(10, 1) << false;
    // At noon on the 10th this file is 11:59:59.999 old. One millisecond more, in the next row,
    // reaches the limit of 12 hours, which already counts as stale.
    QTest::newRow("just under 12 hours") << true << at(10, 0, 0, 0, 1) << false;
    QTest::newRow("12 hours") << true << at(10, 0) << true;
    QTest::newRow("two days") << true << at(8, 12) << true;
    // A time ahead of the clock gives a negative age, which is below the limit.
    QTest::newRow("later than now") << true << at(10, 13) << false;
}

void TstDonorsCore::age() {
    QFETCH(bool, exists);
    QFETCH(QDateTime, modified);
    QFETCH(bool, stale);
    QCOMPARE(panel::donorsListStale(exists, modified, at(10, 12)), stale);
}

void TstDonorsCore::addresses() {
    // The paths are joined straight on, so the server address carries the slash.
    const QString server = QStringLiteral("http://serveur.test/");
    QCOMPARE(panel::donorsAddress(server), QStringLiteral("http://serveur.test/Vexlo2024/don.Q1"));
    QCOMPARE(panel::donationAddress(server),
             QStringLiteral("http://serveur.test/Vexlo2024/donation.php"));
    QCOMPARE(panel::contactAddress(server, QStringLiteral(" Vexlo 2 (2023 - 2024)"), 1, 2),
             QStringLiteral("http://serveur.test/contacter.php?sub="
                            "%20Vexlo%202%20%282023%20-%202024%29%20Version%201.2"));
    // What would end the value or start another is encoded with the rest.
    const QUrl url(panel::contactAddress(server, QStringLiteral("A&b=c#d?é"), 3, 0));
    // Exactly one pair means that neither "&" nor "=" split the value. The "#" is covered by the
    // fragment check below, since it would otherwise cut the query short.
    QCOMPARE(
        QUrlQuery(url).queryItems(QUrl::FullyDecoded),
        (QList<std::pair<QString, QString>>{{"sub", QStringLiteral("A&b=c#d?é Version 3.0")}}));
    QVERIFY(url.fragment().isEmpty());
}

QTEST_GUILESS_MAIN(TstDonorsCore)
#include "tst_donors_core.moc"
