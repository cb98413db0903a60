// The records panel and the cards report on the window: the buttons that open
// and close them, and what they show.
#include <QtTest>

#include "forms/Runtime.h"
#include "standings/StandingsPanel.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using testing::TestProgram;

class TstRecordsWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void recordsPanelToggles();
    void cardsReportOpensAndCloses();
};

namespace {

// Match 0100 is club B against club P, 4 to 1; the 1 and 2 ahead of the score come back in the
// report as CR 1 and Cj 2, and the zeros after it add nothing. Match 0105 has no score and no
// cards, so it must not count.
const QByteArray Results = "[Resultats]\r\n0100=B|1|2|4|1|0|0|P\r\n0105=C|||-|-|||D\r\n";

Main& started(TestProgram& p) {
    p.writeResults(Results);
    Main& m = p.start();
    m.standingsUi.Frame8->SetVisible(true);  // the rankings menu holds the button
    return m;
}

}  // namespace

void TstRecordsWindow::recordsPanelToggles() {
    TestProgram p;
    Main& m = started(p);
    // Hidden first, so that the click on button 25 has to show it again.
    m.standingsUi.Frame12->SetVisible(false);
    QVERIFY(!m.standingsUi.FraPlus->Visible());

    QTest::mouseClick(&m.panelUi.BtN(25), Qt::LeftButton);
    QVERIFY(m.standingsUi.FraPlus->Visible());
    QVERIFY(m.standingsUi.Frame12->Visible());
    // The total is the two scores added, 4 + 1 = 5, with the score itself in brackets.
    QVERIFY(m.standingsPanel.LesPlus(0).Caption().endsWith(QStringLiteral(": 5 (4 à 1)")));
    // The letters in the file are club indexes counted from A: B is 1 and P is 15.
    QVERIFY(m.standingsPanel.LesPlus(0).Caption().startsWith(m.saison.NomEQU[1] + u'-' +
                                                             m.saison.NomEQU[15]));
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);

    // A second click closes it; the grid's title stays as it was.
    m.standingsUi.Frame12->SetVisible(false);
    // Kept to check that closing the panel does not compute or rename the standings.
    const QString title = m.standingsPanel.Label12->Caption();
    QTest::mouseClick(&m.panelUi.BtN(25), Qt::LeftButton);
    QVERIFY(!m.standingsUi.FraPlus->Visible());
    QVERIFY(m.standingsUi.Frame12->Visible());
    QCOMPARE(m.standingsPanel.Label12->Caption(), title);

    // The panel's own "Fermer".
    QTest::mouseClick(&m.panelUi.BtN(25), Qt::LeftButton);
    QVERIFY(m.standingsUi.FraPlus->Visible());
    QTest::mouseClick(&m.panelUi.BtN(24), Qt::LeftButton);
    QVERIFY(!m.standingsUi.FraPlus->Visible());
}

void TstRecordsWindow::cardsReportOpensAndCloses() {
    TestProgram p;
    Main& m = started(p);
    QVERIFY(!m.standingsPanel.Text4->Visible());
    // An old text that must be gone after the click, so the report is shown to replace the content
    // and not add to it.
    m.standingsPanel.Text4->SetText(QStringLiteral("ancien"));
    QTest::mouseClick(m.standingsPanel.Label19, Qt::LeftButton);
    QVERIFY(m.standingsPanel.Text4->Visible());
    QCOMPARE(m.standingsPanel.Text4->Text(),
             QStringLiteral("Jour 01: Cj:2. CR:1\nCumul CJ 2\nCumul CR 1"));
    // A scrolling text box gets its mouse events on its viewport, so the click is sent there and
    // not to the box.
    QTest::mouseClick(m.standingsPanel.Text4->viewport(), Qt::LeftButton);
    QVERIFY(!m.standingsPanel.Text4->Visible());
}

QTEST_MAIN(TstRecordsWindow)
#include "tst_records_window.moc"
