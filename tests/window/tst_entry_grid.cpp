// The entry grid: a match day shown with its stored results, the boxes' rules
// while a user types, and the save into the results file.

#include <QDir>
#include <QFile>
#include <QtTest>

#include "app/Constants.h"
#include "entry/EntryGrid.h"
#include "entry/EntryPanel.h"
#include "entry/Journee.h"
#include "platform/Dates.h"
#include "standings/Classement.h"
#include "standings/StandingsPanel.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/FailingWrites.h"
#include "support/TestProgram.h"

namespace {

const QString Resultats = QStringLiteral("Resultats");

// Starts the window; the stale-data question, if asked, is answered No.
Main& start(testing::TestProgram& p) {
    p.dialogs.answers.push_back(platform::MsgAnswer::No);
    return p.start();
}

QString stored(const Main& m, const QString& key, const QString& section = Resultats) {
    return m.ini.LireIni(app::FichierResultats, section, key, QStringLiteral("<none>"));
}

// A click on the box, then the keys, as a user types.
void typeInto(forms::TextBox& box, const QString& text) {
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClicks(&box, text);
}

// Empties a score box as a user does: the click selects it, Backspace clears it.
void clearScore(forms::TextBox& box) {
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_Backspace);
}

void valider(Main& m) { QTest::mouseClick(&m.panelUi.BtN(1), Qt::LeftButton); }

const QByteArray SmallSeason = testing::smallSeason();

}  // namespace

class TstEntryGrid : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void showsStoredResults();
    void infoLines_data();
    void infoLines();
    void countdown_data();
    void countdown();
    void fewerFixturesThanRows();
    void favourite_data();
    void favourite();
    void fullMatchDayTypedAndSaved();
    void scoreRules_data();
    void scoreRules();
    void emptyHomeScoreKeepsRecord();
    void storedFieldsLoseBlanksOnly_data();
    void storedFieldsLoseBlanksOnly();
    void cardBoxes_data();
    void cardBoxes();
    void clickAndFocusShowCards();
    void clubModeSavesEveryRow();
    void sendingButton_data();
    void sendingButton();
    void failedWriteKeepsFile();
    void separatorTypedKeepsRecordWhole_data();
    void separatorTypedKeepsRecordWhole();
    void validerDrawsTheDaysArrows();
    void tabWalksTheBoxesToTypeInto();
};

void TstEntryGrid::showsStoredResults() {
    testing::TestProgram p;
    p.writeResults(
        "[Resultats]\r\n"
        "0100=B|1|2|3|1||1|P\r\n"
        "0101=C||1|2||||T\r\n"
        "0102=F|||-|-|||S\r\n"
        "0103=G|0|0|0|0|1|0|D\r\n"
        "0104=H||1 2|1|1|||J\r\n"
        "0105=I|x\r\n");
    Main& m = start(p);
    // Left red and bold by a club's matches: a match day shows black regular lines.
    m.entryPanel.InfoM(3).SetForeColor(0xFF);
    m.entryPanel.InfoM(3).SetFontBold(true);

    entry::AfficheJournee(m, 1);

    QCOMPARE(m.entryUi.Label1->Tag, QStringLiteral("1"));
    QVERIFY(!m.panelUi.BtN(1).Visible());
    QVERIFY(m.standingsUi.Frame7->Visible());
    QCOMPARE(m.entryUi.Label26->Caption(),
             QStringLiteral("Buts dans la journée: 8\r\nCartons Jaunes: "
                            "5\r\nCartons Rouges:2"));
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(m.entryPanel.Nm(i).Text(), QStringLiteral("01%1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(m.entryUi.T1(i).Visible() && m.entryPanel.R1(i).Visible() &&
                m.entryPanel.R2(i).Visible() && m.entryUi.T2(i).Visible());
        QVERIFY(m.entryPanel.InfoM(i).Visible());
        QCOMPARE(m.entryPanel.InfoM(i).ForeColor(), forms::Bgr(0));
        QVERIFY(!m.entryPanel.InfoM(i).Font().bold);
    }
    for (int i = 10; i < 38; ++i)
        QVERIFY(!m.entryUi.T1(i).Visible() && !m.entryPanel.R1(i).Visible());
    QCOMPARE(m.entryUi.T1(0).Text(), m.saison.NomEQU[1]);
    QCOMPARE(m.entryUi.T1(0).Tag, QStringLiteral("B"));
    QCOMPARE(m.entryUi.T2(0).Tag, QStringLiteral("P"));

    // Row 0: a home win with cards on both sides; the away yellow box is empty.
    QCOMPARE(m.entryPanel.R1(0).Text(), QStringLiteral("3"));
    QCOMPARE(m.entryPanel.R2(0).Text(), QStringLiteral("1"));
    QCOMPARE(m.entryUi.T1(0).ForeColor(), entry::NameWinner);
    QCOMPARE(m.entryUi.T2(0).ForeColor(), entry::NameLoser);
    QVERIFY(m.entryUi.T1(0).Font().bold && m.entryUi.T2(0).Font().bold);
    QVERIFY(m.entryPanel.CR1(0).Visible() && m.entryPanel.CJ1(0).Visible() &&
            !m.entryPanel.CJ2(0).Visible() && m.entryPanel.CR2(0).Visible());
    QCOMPARE(m.entryPanel.CR1(0).Left(), 15);
    QCOMPARE(m.entryPanel.CJ1(0).Left(), 180);
    QCOMPARE(m.entryPanel.CR2(0).Left(), 3270);

    // Row 1: no away score, so no card box, and the yellow box in the outer slot.
    QCOMPARE(m.entryPanel.R2(1).Text(), QString());
    QVERIFY(!m.entryPanel.CJ1(1).Visible());
    QCOMPARE(m.entryPanel.CJ1(1).Left(), 15);
    QVERIFY(m.entryUi.T1(1).Font().bold && !m.entryUi.T2(1).Font().bold);

    // Row 2: "-" on both sides shows empty boxes.
    QCOMPARE(m.entryPanel.R1(2).Text(), QString());
    QCOMPARE(m.entryPanel.R2(2).Text(), QString());
    QVERIFY(!m.entryUi.T1(2).Font().bold && !m.entryUi.T2(2).Font().bold);

    // Row 3: a draw with all four cards.
    QCOMPARE(m.entryUi.T1(3).ForeColor(), entry::NameDraw);
    QCOMPARE(m.entryUi.T2(3).ForeColor(), entry::NameDraw);
    QVERIFY(m.entryPanel.CR1(3).Visible() && m.entryPanel.CJ1(3).Visible() &&
            m.entryPanel.CJ2(3).Visible() && m.entryPanel.CR2(3).Visible());
    QCOMPARE(m.entryPanel.CJ2(3).Left(), 3105);

    // Row 4: a stored card text longer than one character keeps its first one.
    QCOMPARE(m.entryPanel.CJ1(4).Text(), QStringLiteral("1"));
    QVERIFY(m.entryPanel.CJ1(4).Visible());
    QCOMPARE(m.entryPanel.CJ1(4).Left(), 15);

    // Row 5: a record of fewer than eight fields is no record.
    QCOMPARE(m.entryPanel.CR1(5).Text(), QString());
    QCOMPARE(m.entryUi.T1(5).ForeColor(), forms::Bgr(0));
    QVERIFY(!m.entryUi.T1(5).Font().bold);

    // A second display drops what was typed and not saved.
    typeInto(m.entryPanel.R1(6), QStringLiteral("5"));
    QVERIFY(m.panelUi.BtN(1).Visible());
    entry::AfficheJournee(m, 1);
    QCOMPARE(m.entryPanel.R1(6).Text(), QString());
    QCOMPARE(m.entryUi.T1(6).ForeColor(), forms::Bgr(0));
    QVERIFY(!m.panelUi.BtN(1).Visible());
}

void TstEntryGrid::infoLines_data() {
    QTest::addColumn<int>("J");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    // Match day 20 mirrors match day 1 (row k's first leg is "010k"); match
    // day 19 comes back on match day 38, 25 May 2024.
    QTest::newRow("19: return date") << 19 << 0 << QStringLiteral("Retour le: 25 05 24");
    QTest::newRow("19: last row") << 19 << 9 << QStringLiteral("Retour le: 25 05 24");
    QTest::newRow("20: first leg won 2-1 by today's away club")
        << 20 << 0 << QStringLiteral("(1-2)");
    QTest::newRow("20: no first leg (-)") << 20 << 1 << QString();
    QTest::newRow("20: both first-leg scores - (---)") << 20 << 2 << QString();
    QTest::newRow("20: - against nothing (--)") << 20 << 3 << QStringLiteral("(--)");
    QTest::newRow("20: 0-0") << 20 << 4 << QStringLiteral("(0-0)");
    QTest::newRow("20: short first-leg record") << 20 << 5 << QString();
    QTest::newRow("20: away goals only") << 20 << 6 << QStringLiteral("(3-)");
}

void TstEntryGrid::infoLines() {
    QFETCH(int, J);
    QFETCH(int, row);
    QFETCH(QString, caption);
    testing::TestProgram p;
    p.writeResults(
        "[Resultats]\r\n"
        "0100=B|||2|1|||P\r\n"
        "0102=F|||-|-|||S\r\n"
        "0103=G|||-||||D\r\n"
        "0104=H|||0|0|||J\r\n"
        "0105=I|||1|1\r\n"
        "0106=K||||3|||Q\r\n");
    Main& m = start(p);
    entry::AfficheJournee(m, J);
    QVERIFY(m.entryPanel.InfoM(row).Visible());
    QCOMPARE(m.entryPanel.InfoM(row).Caption(), caption);
}

void TstEntryGrid::countdown_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("colour");
    // Match day 2 is Friday 15 March 2024 at midnight.
    const QDate day(2024, 3, 15);
    QTest::newRow("day before, 20:00")
        << QDateTime(day.addDays(-1), QTime(20, 0)) << QStringLiteral(" Dans 0 jour") << 0xC00000;
    QTest::newRow("day before, 11:00")
        << QDateTime(day.addDays(-1), QTime(11, 0)) << QStringLiteral(" Dans 1 jour") << 0xC00000;
    QTest::newRow("three days ahead, 11:00")
        << QDateTime(day.addDays(-3), QTime(11, 0)) << QStringLiteral(" Dans 3 jours") << 0xC00000;
    QTest::newRow("three days ahead, noon: half to even")
        << QDateTime(day.addDays(-3), QTime(12, 0)) << QStringLiteral(" Dans 2 jours") << 0xC00000;
    QTest::newRow("on the day, midnight")
        << QDateTime(day, QTime(0, 0)) << QStringLiteral(" Aujourd'hui !") << 0xC0;
    QTest::newRow("on the day, 23:59")
        << QDateTime(day, QTime(23, 59)) << QStringLiteral(" Aujourd'hui !") << 0xC0;
    QTest::newRow("day after") << QDateTime(day.addDays(1), QTime(0, 0)) << QString() << 0x8000;
}

void TstEntryGrid::countdown() {
    QFETCH(QDateTime, now);
    QFETCH(QString, suffix);
    QFETCH(int, colour);
    testing::TestProgram p(false);
    p.writeFile(QStringLiteral("2024.txt"), SmallSeason);
    p.writeResults("[Resultats]\r\n");
    p.clock.set(now);
    Main& m = start(p);
    entry::AfficheJournee(m, 2);
    QCOMPARE(m.entryUi.Label1->Caption(),
             QStringLiteral("Journée N°2: Vendredi 15 Mars. ") + suffix);
    QCOMPARE(m.entryUi.Label1->ForeColor(), forms::Bgr(colour));
    QCOMPARE(m.entryUi.Label1->Tag, QStringLiteral("2"));
}

void TstEntryGrid::fewerFixturesThanRows() {
    testing::TestProgram p(false);
    p.writeFile(QStringLiteral("2024.txt"), SmallSeason);
    p.writeResults("[Resultats]\r\n0200=B|||2|0|||A\r\n0101=C|||1|1|||D\r\n");
    Main& m = start(p);

    entry::AfficheJournee(m, 1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(m.entryUi.T1(i).Visible() && m.entryPanel.InfoM(i).Visible());
    QVERIFY(!m.entryUi.T1(3).Visible() && !m.entryPanel.R1(3).Visible() &&
            !m.entryPanel.InfoM(3).Visible());
    QCOMPARE(m.entryUi.T2(2).Text(), QStringLiteral("Foxtrot"));

    // One fixture after three: the rows left over are emptied and hidden.
    entry::AfficheJournee(m, 2);
    QCOMPARE(m.entryUi.T1(0).Text(), QStringLiteral("Bravo"));
    QCOMPARE(m.entryPanel.R1(0).Text(), QStringLiteral("2"));
    QCOMPARE(m.entryPanel.InfoM(0).Caption(), QStringLiteral("Retour le: 01 03 24"));
    for (int i = 1; i < 38; ++i) {
        QVERIFY(!m.entryUi.T1(i).Visible() && !m.entryPanel.R1(i).Visible() &&
                !m.entryPanel.R2(i).Visible());
        QVERIFY(!m.entryUi.T2(i).Visible() && !m.entryPanel.InfoM(i).Visible());
    }
    QCOMPARE(m.entryPanel.R1(1).Text(), QString());
    QCOMPARE(m.entryUi.Label26->Caption(),
             QStringLiteral("Buts dans la journée: 2\r\nCartons Jaunes: 0\r\nCartons Rouges:0"));

    // Saving writes the one fixture; the hidden row of match day 1 writes nothing.
    QByteArray before = p.readFile(QStringLiteral("ResultatsQ22024.ini"));
    typeInto(m.entryPanel.R1(0), QStringLiteral("3"));
    valider(m);
    QCOMPARE(stored(m, QStringLiteral("0200")), QStringLiteral("B|||3|0|||A"));
    QCOMPARE(stored(m, QStringLiteral("0101")), QStringLiteral("C|||1|1|||D"));
    QVERIFY(before.contains("0101=C|||1|1|||D"));
}

void TstEntryGrid::favourite_data() {
    QTest::addColumn<QString>("favourite");
    QTest::addColumn<QString>("yellow");  // the name box expected yellow, "" for none
    // Match day 1, row 0: B at home against P.
    QTest::newRow("home club") << QStringLiteral("FC Brémont") << QStringLiteral("T1");
    QTest::newRow("away club") << QStringLiteral("AC Esterlac") << QStringLiteral("T2");
    QTest::newRow("no favourite") << QString() << QString();
    QTest::newRow("case differs") << QStringLiteral("fc brémont") << QString();
}

void TstEntryGrid::favourite() {
    QFETCH(QString, favourite);
    QFETCH(QString, yellow);
    testing::TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = start(p);
    QCOMPARE(m.saison.NomEQU[15], QStringLiteral("AC Esterlac"));
    m.EqPref = favourite;
    entry::AfficheJournee(m, 1);
    for (int i = 0; i < 10; ++i) {
        const bool home = i == 0 && yellow == u"T1";
        const bool away = i == 0 && yellow == u"T2";
        QCOMPARE(m.entryUi.T1(i).BackColor(), forms::Bgr(home ? 0xFFFF : 0xFFFFFF));
        QCOMPARE(m.entryUi.T2(i).BackColor(), forms::Bgr(away ? 0xFFFF : 0xFFFFFF));
    }
    // The next display without that favourite whitens the box again.
    m.EqPref.clear();
    entry::AfficheJournee(m, 1);
    QCOMPARE(m.entryUi.T1(0).BackColor(), forms::Bgr(0xFFFFFF));
    QCOMPARE(m.entryUi.T2(0).BackColor(), forms::Bgr(0xFFFFFF));
}

void TstEntryGrid::fullMatchDayTypedAndSaved() {
    testing::TestProgram p;
    p.clock.set(QDateTime(QDate(2023, 8, 5), QTime(9, 7)));
    p.writeResults("[Resultats]\r\n1000=A|||1|0|||B\r\n");
    Main& m = start(p);
    entry::AfficheJournee(m, 1);
    QVERIFY(!m.panelUi.BtN(1).Visible());

    for (int i = 0; i < 10; ++i) {
        typeInto(m.entryPanel.R1(i), QString::number(i % 4));
        QVERIFY(m.panelUi.BtN(1).Visible());
        typeInto(m.entryPanel.R2(i), QString::number((i + 1) % 3));
        // The click on a score box shows the card boxes of its row.
        QVERIFY(m.entryPanel.CJ1(i).Visible() && m.entryPanel.CR2(i).Visible());
        if (i % 2 == 0) typeInto(m.entryPanel.CJ1(i), QString::number(i / 2));
        if (i == 3) typeInto(m.entryPanel.CR2(i), QStringLiteral("1"));
    }
    valider(m);

    QVERIFY(!m.panelUi.BtN(1).Visible());
    QCOMPARE(stored(m, QStringLiteral("Maj"), QStringLiteral("Maj")),
             QStringLiteral("05 août 09:07"));
    for (int i = 0; i < 10; ++i) {
        const QString pair = m.saison.LiMatch[1][i];
        const QString record = QStringList{pair.left(1),
                                           QString(),
                                           i % 2 == 0 ? QString::number(i / 2) : QString(),
                                           QString::number(i % 4),
                                           QString::number((i + 1) % 3),
                                           QString(),
                                           i == 3 ? QStringLiteral("1") : QString(),
                                           pair.mid(1, 1)}
                                   .join(u'|');
        QCOMPARE(stored(m, QStringLiteral("01%1").arg(i, 2, 10, QLatin1Char('0'))), record);
        // Re-laid: only boxes with text show, a yellow box without a red one outermost.
        QCOMPARE(m.entryPanel.CJ1(i).Visible(), i % 2 == 0);
        QVERIFY(!m.entryPanel.CR1(i).Visible() && !m.entryPanel.CJ2(i).Visible());
        QCOMPARE(m.entryPanel.CR2(i).Visible(), i == 3);
        QCOMPARE(m.entryPanel.CJ1(i).Left(), 15);
    }
    // Another match day's record is untouched.
    QCOMPARE(stored(m, QStringLiteral("1000")), QStringLiteral("A|||1|0|||B"));

    // Shown again, the day reads back what was typed.
    entry::AfficheJournee(m, 1);
    QCOMPARE(m.entryPanel.R1(3).Text(), QStringLiteral("3"));
    QCOMPARE(m.entryPanel.R2(3).Text(), QStringLiteral("1"));
    QCOMPARE(m.entryPanel.CR2(3).Text(), QStringLiteral("1"));
    QVERIFY(m.entryPanel.CR2(3).Visible());
}

void TstEntryGrid::scoreRules_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<int>("homeColour");
    QTest::addColumn<int>("awayColour");
    QTest::addColumn<bool>("homeBold");
    QTest::addColumn<bool>("awayBold");
    QTest::addColumn<QString>("record");
    QTest::newRow("1 and nothing") << "1"
                                   << "" << 0xC0 << 0xAAAAAA << true << false << "B|||1||||P";
    QTest::newRow("0-0") << "0"
                         << "0" << 0x808000 << 0x808000 << true << true << "B|||0|0|||P";
    QTest::newRow("0 and nothing") << "0"
                                   << "" << 0x400000 << 0x400000 << true << false << "B|||0||||P";
    QTest::newRow("away win") << "1"
                              << "12" << 0xAAAAAA << 0xC0 << true << true << "B|||1|12|||P";
    QTest::newRow("- as home score") << "-"
                                     << "" << 0x400000 << 0x400000 << true << false << "B|||-||||P";
}

void TstEntryGrid::scoreRules() {
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(int, homeColour);
    QFETCH(int, awayColour);
    QFETCH(bool, homeBold);
    QFETCH(bool, awayBold);
    QFETCH(QString, record);
    testing::TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = start(p);
    entry::AfficheJournee(m, 1);

    typeInto(m.entryPanel.R1(0), home);
    if (!away.isEmpty()) typeInto(m.entryPanel.R2(0), away);
    QCOMPARE(m.entryUi.T1(0).ForeColor(), forms::Bgr(homeColour));
    QCOMPARE(m.entryUi.T2(0).ForeColor(), forms::Bgr(awayColour));
    QCOMPARE(m.entryUi.T1(0).Font().bold, homeBold);
    QCOMPARE(m.entryUi.T2(0).Font().bold, awayBold);

    valider(m);
    QCOMPARE(stored(m, QStringLiteral("0100")), record);
    // Rows left empty are not written.
    QCOMPARE(stored(m, QStringLiteral("0101")), QStringLiteral("<none>"));

    // A stored "-" shows as an empty box.
    entry::AfficheJournee(m, 1);
    QCOMPARE(m.entryPanel.R1(0).Text(), home == u"-" ? QString() : home);
}

void TstEntryGrid::emptyHomeScoreKeepsRecord() {
    testing::TestProgram p;
    p.writeResults("[Resultats]\r\n0100=B|1||2|1|||P\r\n");
    Main& m = start(p);
    entry::AfficheJournee(m, 1);
    QCOMPARE(m.entryPanel.R1(0).Text(), QStringLiteral("2"));

    // The stored home score cleared, an away score typed on another row.
    clearScore(m.entryPanel.R1(0));
    QCOMPARE(m.entryPanel.R1(0).Text(), QString());
    QVERIFY(!m.entryUi.T1(0).Font().bold);
    typeInto(m.entryPanel.R2(1), QStringLiteral("4"));
    valider(m);

    QCOMPARE(stored(m, QStringLiteral("0100")), QStringLiteral("B|1||2|1|||P"));
    QCOMPARE(stored(m, QStringLiteral("0101")), QStringLiteral("<none>"));
    QVERIFY(p.readFile(QStringLiteral("ResultatsQ22024.ini")).contains("0100=B|1||2|1|||P"));
}

void TstEntryGrid::storedFieldsLoseBlanksOnly_data() {
    // Fields as stored (Windows-1252), what the boxes show: blanks around a
    // field go, a tab or a no-break space is text like any other, so a card
    // field of two characters keeps its first one.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("score");
    QTest::newRow("blanks") << QByteArray(" 2 ") << "2"
                            << "2";
    QTest::newRow("tab") << QByteArray("\t2") << "\t"
                         << "\t2";
    QTest::newRow("no-break space") << QByteArray(
                                           "\xA0"
                                           "2")
                                    << QString(QChar(0xA0)) << QString(QChar(0xA0)) + u'2';
}

void TstEntryGrid::storedFieldsLoseBlanksOnly() {
    QFETCH(QByteArray, field);
    QFETCH(QString, card);
    QFETCH(QString, score);
    testing::TestProgram p;
    p.writeResults("[Resultats]\r\n0100=B|" + field + "||" + field + "|1|||P\r\n");
    Main& m = start(p);
    entry::AfficheJournee(m, 1);
    QCOMPARE(m.entryPanel.CR1(0).Text(), card);
    QCOMPARE(m.entryPanel.R1(0).Text(), score);
}

void TstEntryGrid::cardBoxes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("two digits") << "12"
                                << "1";
    QTest::newRow("one character between blanks") << " 1 "
                                                  << " 1 ";
    QTest::newRow("two characters after a blank") << " 12"
                                                  << " ";
    QTest::newRow("one digit") << "3"
                               << "3";
}

void TstEntryGrid::cardBoxes() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    testing::TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = start(p);
    entry::AfficheJournee(m, 1);

    typeInto(m.entryPanel.R1(2), QStringLiteral("1"));
    typeInto(m.entryPanel.R2(2), QStringLiteral("1"));
    typeInto(m.entryPanel.CR1(2), typed);
    typeInto(m.entryPanel.CJ2(2), typed);
    QCOMPARE(m.entryPanel.CR1(2).Text(), kept);
    QCOMPARE(m.entryPanel.CJ2(2).Text(), kept);

    valider(m);
    // Stored whole, blanks included.
    QCOMPARE(stored(m, QStringLiteral("0102")), QStringLiteral("F|%1||1|1|%1||S").arg(kept));
    QVERIFY(m.entryPanel.CR1(2).Visible() && m.entryPanel.CJ2(2).Visible());
    QVERIFY(!m.entryPanel.CJ1(2).Visible() && !m.entryPanel.CR2(2).Visible());
    QCOMPARE(m.entryPanel.CJ2(2).Left(), 3270);
}

void TstEntryGrid::clickAndFocusShowCards() {
    testing::TestProgram p;
    p.writeResults(
        "[Resultats]\r\n"
        "0100=B||2|1|0||1|P\r\n"
        "0101=C||2|1|0|||T\r\n");
    Main& m = start(p);
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    // With the focus in the grid, the display's hiding of boxes must not pass
    // it on to card boxes (their GotFocus would show a whole row of them).
    entry::AfficheJournee(m, 1);

    // Row 0: the away red box shows, so focus on the home yellow box changes nothing.
    QVERIFY(m.entryPanel.CJ1(0).Visible() && m.entryPanel.CR2(0).Visible() &&
            !m.entryPanel.CR1(0).Visible());
    QTest::mouseClick(&m.entryPanel.CJ1(0), Qt::LeftButton);
    QVERIFY(m.entryPanel.CJ1(0).hasFocus());
    QVERIFY(!m.entryPanel.CR1(0).Visible() && !m.entryPanel.CJ2(0).Visible());

    // The away red box itself shows the row's four boxes.
    QTest::mouseClick(&m.entryPanel.CR2(0), Qt::LeftButton);
    QVERIFY(m.entryPanel.CR1(0).Visible() && m.entryPanel.CJ1(0).Visible() &&
            m.entryPanel.CJ2(0).Visible() && m.entryPanel.CR2(0).Visible());

    // Row 1: without an away red box, it shows all four.
    QVERIFY(m.entryPanel.CJ1(1).Visible() && !m.entryPanel.CR2(1).Visible());
    QTest::mouseClick(&m.entryPanel.CJ1(1), Qt::LeftButton);
    QVERIFY(m.entryPanel.CR1(1).Visible() && m.entryPanel.CJ2(1).Visible() &&
            m.entryPanel.CR2(1).Visible());

    // A click on a score box puts the card boxes in their standard places,
    // shows them and selects the score, which typing replaces.
    QCOMPARE(m.entryPanel.CJ1(2).Left(), 15);
    QTest::mouseClick(&m.entryPanel.R1(2), Qt::LeftButton);
    QVERIFY(m.entryPanel.CR1(2).Visible() && m.entryPanel.CJ1(2).Visible() &&
            m.entryPanel.CJ2(2).Visible() && m.entryPanel.CR2(2).Visible());
    QCOMPARE(m.entryPanel.CJ1(2).Left(), 180);
    QCOMPARE(m.entryPanel.CJ2(2).Left(), 3105);
    typeInto(m.entryPanel.R1(1), QStringLiteral("3"));
    QCOMPARE(m.entryPanel.R1(1).Text(), QStringLiteral("3"));

    // After the save, card boxes with text show on rows without scores too.
    clearScore(m.entryPanel.R2(0));
    clearScore(m.entryPanel.R1(0));
    valider(m);
    QVERIFY(m.entryPanel.CJ1(0).Visible() && m.entryPanel.CR2(0).Visible());
    QVERIFY(!m.entryPanel.CR1(2).Visible());
}

void TstEntryGrid::clubModeSavesEveryRow() {
    testing::TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = start(p);
    // The grid as a club's matches leave it: no match day in the tag, 38 rows.
    m.entryUi.Label1->Tag.clear();
    for (int i = 0; i < 38; ++i) {
        m.entryUi.T1(i).Tag = QStringLiteral("A");
        m.entryUi.T2(i).Tag = QStringLiteral("B");
        m.entryPanel.Nm(i).SetText(QStringLiteral("%1%2")
                                       .arg(i + 1, 2, 10, QLatin1Char('0'))
                                       .arg(i % 10, 2, 10, QLatin1Char('0')));
        m.entryPanel.R1(i).SetText(i % 3 == 0 ? QString() : QString::number(i % 5));
        m.entryPanel.R2(i).SetText(QStringLiteral("1"));
    }
    valider(m);
    for (int i = 0; i < 38; ++i) {
        const QString key = QStringLiteral("%1%2")
                                .arg(i + 1, 2, 10, QLatin1Char('0'))
                                .arg(i % 10, 2, 10, QLatin1Char('0'));
        QCOMPARE(stored(m, key),
                 i % 3 == 0 ? QStringLiteral("<none>") : QStringLiteral("A|||%1|1|||B").arg(i % 5));
    }
}

void TstEntryGrid::sendingButton_data() {
    QTest::addColumn<QString>("file");  // "none", "old" or "fresh"
    QTest::addColumn<bool>("code");
    QTest::addColumn<bool>("afterFirst");
    QTest::addColumn<bool>("afterSecond");
    QTest::newRow("untouched file, access code") << "old" << true << false << true;
    QTest::newRow("no results file yet") << "none" << true << true << true;
    QTest::newRow("untouched file, wrong code") << "old" << false << false << false;
    QTest::newRow("file changed since the start") << "fresh" << true << true << true;
}

void TstEntryGrid::sendingButton() {
    QFETCH(QString, file);
    QFETCH(bool, code);
    QFETCH(bool, afterFirst);
    QFETCH(bool, afterSecond);
    testing::TestProgram p;
    const QDateTime startOfRun(QDate(2023, 10, 1), QTime(12, 0));
    p.clock.set(startOfRun);
    if (file != u"none") {
        p.writeResults("[Resultats]\r\n");
        QFile f(p.resultsPath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(file == u"old" ? startOfRun.addDays(-20) : startOfRun.addSecs(60),
                              QFileDevice::FileModificationTime));
    }
    Main& m = start(p);
    m.panelUi.MDP->SetText(code ? m.config.CodeAcces : m.config.CodeAcces + QStringLiteral("x"));
    entry::AfficheJournee(m, 1);
    QVERIFY(!m.panelUi.BtN(13).Visible());

    typeInto(m.entryPanel.R1(0), QStringLiteral("1"));
    valider(m);
    QCOMPARE(m.panelUi.BtN(13).Visible(), afterFirst);
    typeInto(m.entryPanel.R1(0), QStringLiteral("2"));
    valider(m);
    QCOMPARE(m.panelUi.BtN(13).Visible(), afterSecond);
    QCOMPARE(stored(m, QStringLiteral("0100")), QStringLiteral("B|||2||||P"));
}

void TstEntryGrid::failedWriteKeepsFile() {
    testing::TestProgram p;
    const QByteArray before =
        "[Maj]\r\nMaj=01 sept. 10:00\r\n[Resultats]\r\n0100=B|||1|1|||P\r\n0101=C|||0|2|||T\r\n";
    p.writeResults(before);
    Main& m = start(p);
    entry::AfficheJournee(m, 1);
    typeInto(m.entryPanel.R1(0), QStringLiteral("4"));
    typeInto(m.entryPanel.R1(5), QStringLiteral("2"));
    typeInto(m.entryPanel.R2(5), QStringLiteral("2"));

    {
        const testing::FailingWrites failing;  // the disk refuses the new file
        if (!failing.active()) QSKIP("no file-size limit on this system");
        valider(m);
    }

    QCOMPARE(p.readFile(QStringLiteral("ResultatsQ22024.ini")), before);
    // No half-written copy is left beside it.
    const QStringList files = QDir(p.folder()).entryList(QDir::Files);
    QCOMPARE(files,
             (QStringList{QStringLiteral("2024.txt"), QStringLiteral("championnat.ini"),
                          QStringLiteral("ResultatsQ22024.ini")}));
    // The grid is re-laid all the same; a later save writes what it shows.
    QVERIFY(!m.panelUi.BtN(1).Visible());
    valider(m);
    QCOMPARE(stored(m, QStringLiteral("0100")), QStringLiteral("B|||4|1|||P"));
    QCOMPARE(stored(m, QStringLiteral("0105")), QStringLiteral("I|||2|2|||N"));
    QCOMPARE(stored(m, QStringLiteral("0101")), QStringLiteral("C|||0|2|||T"));
}

void TstEntryGrid::separatorTypedKeepsRecordWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("record");
    QTest::newRow("card box") << "CJ1"
                              << "|"
                              << "B|||2|1|||P";
    QTest::newRow("home score") << "R1"
                                << "2|0"
                                << "B|||20|1|||P";
    QTest::newRow("away score") << "R2"
                                << "|1"
                                << "B|||2|1|||P";
}

// The record's separator cannot land inside a field: the record would gain a
// field and every later one would be read one place off (here the home win
// would turn into a score for the away side).
void TstEntryGrid::separatorTypedKeepsRecordWhole() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, record);
    testing::TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = start(p);
    entry::AfficheJournee(m, 1);
    typeInto(m.entryPanel.R1(0), QStringLiteral("2"));
    typeInto(m.entryPanel.R2(0), QStringLiteral("1"));
    forms::TextBox& target = box == u"CJ1"  ? m.entryPanel.CJ1(0)
                             : box == u"R1" ? m.entryPanel.R1(0)
                                            : m.entryPanel.R2(0);
    target.SetText(QString());
    typeInto(target, typed);
    valider(m);
    QCOMPARE(stored(m, QStringLiteral("0100")), record);
    QCOMPARE(stored(m, QStringLiteral("0100")).count(u'|'), 7);
}

QTEST_MAIN(TstEntryGrid)
void TstEntryGrid::validerDrawsTheDaysArrows() {
    testing::TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = start(p);
    entry::AfficheJournee(m, 2);
    for (int i = 0; i < 20; ++i) m.standingsUi.ImEvol(i).SetToolTipText(QString());

    typeInto(m.entryPanel.R1(0), QStringLiteral("3"));
    typeInto(m.entryPanel.R2(0), QStringLiteral("0"));
    valider(m);

    // The arrows from match day 1 to match day 2: the winner has moved up.
    QStringList shown;
    for (int i = 0; i < 20; ++i) shown << m.standingsUi.ImEvol(i).ToolTipText();
    QVERIFY(!shown.contains(QString()));
    QVERIFY(shown.filter(QRegularExpression(QStringLiteral("^[+-]"))).size() > 0);
    standings::AfficheEvol(m, 2);
    for (int i = 0; i < 20; ++i) QCOMPARE(m.standingsUi.ImEvol(i).ToolTipText(), shown[i]);
}

void TstEntryGrid::tabWalksTheBoxesToTypeInto() {
    testing::TestProgram p;
    p.writeResults("[Resultats]\r\n0101=C|1||2|0|||T\r\n");
    Main& m = start(p);
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    entry::AfficheJournee(m, 1);
    m.entryPanel.R1(0).setFocus();
    QStringList walked;
    const auto nameOf = [&m](QWidget* w) -> QString {
        for (int i = 0; i < 38; ++i)
            for (auto [name, array] :
                 {std::pair{"R1", &m.entryPanel.R1}, std::pair{"R2", &m.entryPanel.R2},
                  std::pair{"CR1", &m.entryPanel.CR1}, std::pair{"CJ1", &m.entryPanel.CJ1},
                  std::pair{"CJ2", &m.entryPanel.CJ2}, std::pair{"CR2", &m.entryPanel.CR2}})
                if (array->at(i) == w)
                    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
        return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("none");
    };
    for (int n = 0; n < 9; ++n) {
        walked << nameOf(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Row 1 shows its home red card, whose focus shows the row's four card
    // boxes; names and the tables' cells are passed by.
    QCOMPARE(walked, (QStringList{"R1(0)", "R2(0)", "R1(1)", "R2(1)", "CR1(1)", "CJ1(1)", "CJ2(1)",
                                  "CR2(1)", "R1(2)"}));
    QCOMPARE(m.entryUi.T1(0).focusPolicy(), Qt::ClickFocus);
    QCOMPARE(m.standingsPanel.TPTS(0).focusPolicy(), Qt::ClickFocus);
}

#include "tst_entry_grid.moc"
