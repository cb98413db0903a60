// The club summary box and the crest strip on the real window. The strip's
// ticks are driven by the test (TestProgram's timer never fires by itself).
#include <QtTest>

#include "app/Season.h"
#include "clubs/Blasons.h"
#include "clubs/ClubsPanel.h"
#include "clubs/Resume.h"
#include "entry/EntryPanel.h"
#include "panel/Dispatcher.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using testing::TestProgram;

namespace {

// The shipped fixtures of the club of letter, as "key=home|away" pairs.
struct Fixture {
    QString key;
    QChar home, away;
};

QList<Fixture> fixturesOf(QChar club) {
    app::Season s;
    app::ChargeSaison(s, testing::shippedSeasonPath());
    QList<Fixture> out;
    for (int k = 1; k <= 380; ++k) {
        const QStringList f = s.MatchCAL[k].split(u'|');
        if (f[2].contains(club)) out << Fixture{f[0] + f[1], f[2][0], f[2][1]};
    }
    return out;
}

QByteArray record(const Fixture& f, const QString& home, const QString& away) {
    return (f.key + u'=' + f.home + QStringLiteral("|||") + home + u'|' + away +
            QStringLiteral("|||") + f.away + QStringLiteral("\r\n"))
        .toLatin1();
}

// The test program's strip moves only when the test ticks it.
Main& started(TestProgram& p) { return p.start(); }

// Ticks until the strip stops; the clubs the box showed, in order.
QStringList runStrip(Main& m) {
    QStringList shown{m.clubsUi.Label11(5).Caption()};
    for (int n = 0; n < 10000 && m.clubsPanel.Timer2->Enabled(); ++n) {
        clubs::Timer2_Timer(m);
        if (shown.last() != m.clubsUi.Label11(5).Caption()) shown << m.clubsUi.Label11(5).Caption();
    }
    return shown;
}

QStringList rows(Main& m) {
    QStringList names;
    for (int i = 0; i < 20; ++i) names << m.standingsUi.Tclass(i).Text();
    return names;
}

}  // namespace

class TstClubsWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void summaryBox();
    void summaryWithoutResults();
    void leaderAndRefreshClicks();
    void crestsPassInStandingsOrder();
    void hoverPausesAndBackgroundResumes();
    void commandEndsARunningStripOnly();
    void entryGridHovers();
    void restartFollowsTheRows();
    void dotsHiddenByACommandStayHidden();
};

void TstClubsWindow::summaryBox() {
    // Club A: a home win, a home loss, two away wins, an away loss, a draw;
    // a home "0" without away score is a draw, "-" against "-" and a record
    // of cards alone count nowhere.
    const QList<Fixture> f = fixturesOf(u'A');
    QList<Fixture> home, away;
    for (const Fixture& x : f) (x.home == u'A' ? home : away) << x;
    QByteArray results = "[Resultats]\r\n";
    results += record(home[0], "2", "0") + record(home[1], "0", "1") + record(home[2], "0", "") +
               record(home[3], "-", "-") + record(away[0], "0", "3") + record(away[1], "1", "2") +
               record(away[2], "4", "1") + record(away[3], "1", "1");
    results += (home[4].key + QStringLiteral("=A|1||||||") + home[4].away + "\r\n").toLatin1();
    TestProgram p;
    p.writeResults(results);
    Main& m = started(p);
    const QString club = m.saison.NomEQU[0];
    clubs::AfficheResumeEquipe(m, club);

    QCOMPARE(m.clubsUi.Label11(5).Caption(), club);
    QCOMPARE(m.clubsUi.Label11(2).Caption(), QStringLiteral("Matches Gagnés: 3 (Dom:1) (Ext:2)"));
    QCOMPARE(m.clubsUi.Label11(3).Caption(), QStringLiteral("Matches Perdus: 2 (Dom:1) (Ext:1)"));
    QCOMPARE(m.clubsUi.Label11(4).Caption(), QStringLiteral("Matches Nuls: 2"));
    QCOMPARE(m.clubsUi.Label11(6).Caption(), QStringLiteral("Matches Joués: 7"));
    int r = 0;
    while (m.standingsUi.Tclass(r).Text() != club) ++r;
    QCOMPARE(m.clubsUi.Label11(1).Caption(),
             QStringLiteral("Classement: ") + m.standingsUi.LabClass(r).Caption());
    const QString tip = m.standingsUi.ImEvol(r).ToolTipText();
    QCOMPARE(m.clubsUi.Label11(7).Caption(), tip.isEmpty() ? QString() : " (" + tip + ")");
    QCOMPARE(m.clubsPanel.Image12->Picture().cacheKey(),
             m.standingsUi.ImEvol(r).Picture().cacheKey());
    QCOMPARE(m.clubsPanel.Image3->Picture().cacheKey(), m.clubsUi.ImBlas(0).Picture().cacheKey());
    QCOMPARE(m.clubsPanel.Image3->Left(), m.clubsPanel.Frame3->Width() -
                                              m.clubsPanel.Image3->Width() -
                                              (1500 - m.clubsPanel.Image3->Width()) / 2);
    for (int k : {1, 2, 3, 4, 6}) QVERIFY(m.clubsUi.Label11(k).Visible());

    // An arrow's tip shows in brackets.
    m.standingsUi.ImEvol(r).SetToolTipText(QStringLiteral("+2"));
    clubs::AfficheResumeEquipe(m, club);
    QCOMPARE(m.clubsUi.Label11(7).Caption(), QStringLiteral(" (+2)"));
    // The rankings menu's "Fermer" brings the rows back without arrows.
    panel::BtN_Click(m, 19);
    clubs::AfficheResumeEquipe(m, club);
    QCOMPARE(m.clubsUi.Label11(7).Caption(), QString());
}

void TstClubsWindow::summaryWithoutResults() {
    TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = started(p);
    clubs::AfficheResumeEquipe(m, m.saison.NomEQU[7]);
    QCOMPARE(m.clubsUi.Label11(2).Caption(), QStringLiteral("Matches Gagnés: 0 (Dom:0) (Ext:0)"));
    QCOMPARE(m.clubsUi.Label11(3).Caption(), QStringLiteral("Matches Perdus: 0 (Dom:0) (Ext:0)"));
    QCOMPARE(m.clubsUi.Label11(4).Caption(), QStringLiteral("Matches Nuls: 0"));
    QCOMPARE(m.clubsUi.Label11(6).Caption(), QStringLiteral("Matches Joués: 0"));
}

void TstClubsWindow::leaderAndRefreshClicks() {
    TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = started(p);
    clubs::AfficheResumeEquipe(m, m.standingsUi.Tclass(5).Text());
    QTest::mouseClick(m.standingsUi.Label9, Qt::LeftButton);
    QCOMPARE(m.clubsUi.Label11(5).Caption(), m.standingsUi.Tclass(0).Text());

    clubs::AfficheResumeEquipe(m, m.standingsUi.Tclass(5).Text());
    QTest::mouseClick(m.standingsUi.Image1, Qt::LeftButton);
    QCOMPARE(m.clubsUi.Label11(5).Caption(), m.standingsUi.Tclass(0).Text());

    // A click in the box refreshes the club shown.
    m.clubsUi.Label11(2).SetCaption(QStringLiteral("?"));
    QTest::mouseClick(&m.clubsUi.Label11(0), Qt::LeftButton);
    QCOMPARE(m.clubsUi.Label11(2).Caption(), QStringLiteral("Matches Gagnés: 0 (Dom:0) (Ext:0)"));
    m.clubsUi.Label11(2).SetCaption(QStringLiteral("?"));
    QTest::mouseClick(m.clubsPanel.Image3, Qt::LeftButton);
    QCOMPARE(m.clubsUi.Label11(2).Caption(), QStringLiteral("Matches Gagnés: 0 (Dom:0) (Ext:0)"));
}

void TstClubsWindow::crestsPassInStandingsOrder() {
    TestProgram p;
    p.writeResults("[Resultats]\r\n0100=B|||3|0|||P\r\n");
    Main& m = started(p);
    clubs::AfficheBlasons(m);
    QVERIFY(m.clubsPanel.Timer2->Enabled());
    QCOMPARE(m.clubsPanel.Frame9->Left(), 3000);
    QVERIFY(!m.standingsUi.Frame12->Visible() || m.clubsPanel.Frame10->Visible());
    QCOMPARE(runStrip(m), rows(m));
    QVERIFY(!m.clubsPanel.Timer2->Enabled());
    QVERIFY(!m.clubsPanel.Frame10->Visible());
    QVERIFY(m.standingsUi.Frame12->Visible());
}

void TstClubsWindow::hoverPausesAndBackgroundResumes() {
    TestProgram p;
    Main& m = started(p);
    clubs::AfficheBlasons(m);
    for (int n = 0; n < 10; ++n) clubs::Timer2_Timer(m);
    const int left = m.clubsPanel.Frame9->Left();
    Q_EMIT m.clubsUi.ImBlas(4).mouseMoved(0, 0, 75, 75);  // the crest may lie outside the window
    QCOMPARE(m.clubsUi.Label11(5).Caption(), m.saison.NomEQU[4]);
    // From here the strip keeps its own pace: paused, the crests stay where
    // they are while time passes.
    m.clubsPanel.Timer2->SetInterval(15);
    QTest::qWait(200);
    QCOMPARE(m.clubsPanel.Frame9->Left(), left);
    QCOMPARE(m.clubsUi.Label11(5).Caption(), m.saison.NomEQU[4]);

    Q_EMIT m.mouseMoved(0, 0, 100, 100);  // the window's background: they move on
    QTRY_VERIFY(m.clubsPanel.Frame9->Left() < left);
}

void TstClubsWindow::commandEndsARunningStripOnly() {
    TestProgram p;
    Main& m = started(p);
    clubs::AfficheBlasons(m);
    clubs::Timer2_Timer(m);
    panel::BtN_Click(m, 7);  // any label-button
    QCOMPARE(m.clubsPanel.Frame9->Left(), -30000);
    QVERIFY(m.clubsPanel.Frame10->Visible());
    clubs::Timer2_Timer(m);
    QVERIFY(!m.clubsPanel.Timer2->Enabled());
    QVERIFY(!m.clubsPanel.Frame10->Visible());
    QVERIFY(m.standingsUi.Frame12->Visible());

    // Paused, it stays in view.
    clubs::AfficheBlasons(m);
    m.clubsPanel.Frame10->SetVisible(true);
    clubs::ImBlas_MouseMove(m, 2);
    const int left = m.clubsPanel.Frame9->Left();
    panel::BtN_Click(m, 7);
    QVERIFY(!m.clubsPanel.Timer2->Enabled());
    QCOMPARE(m.clubsPanel.Frame9->Left(), left);
    QVERIFY(m.clubsPanel.Frame10->Visible());
}

void TstClubsWindow::entryGridHovers() {
    TestProgram p;
    Main& m = started(p);
    clubs::AfficheBlasons(m);
    QTest::mouseMove(&m.entryPanel.R1(0), QPoint(3, 3));
    QCOMPARE(m.clubsUi.Label11(5).Caption(), m.entryUi.T1(0).Text());
    QCOMPARE(m.clubsPanel.Frame9->Left(), 3000);  // a score box leaves the strip running
    QTest::mouseMove(&m.entryPanel.R2(0), QPoint(3, 3));
    QCOMPARE(m.clubsUi.Label11(5).Caption(), m.entryUi.T2(0).Text());
    QCOMPARE(m.clubsPanel.Frame9->Left(), 3000);

    QTest::mouseMove(&m.entryUi.T1(1), QPoint(3, 3));
    QCOMPARE(m.clubsUi.Label11(5).Caption(), m.entryUi.T1(1).Text());
    QCOMPARE(m.clubsPanel.Frame9->Left(), -30000);  // a club name ends it
}

void TstClubsWindow::restartFollowsTheRows() {
    TestProgram p;
    p.writeResults("[Resultats]\r\n0100=B|||3|0|||P\r\n0101=C|||0|2|||D\r\n");
    Main& m = started(p);
    m.standingsUi.Frame8->SetVisible(true);
    QTest::mouseClick(&m.panelUi.BtN(5), Qt::LeftButton);  // "Fair Play" reorders the rows
    const QStringList order = rows(m);
    QTest::mouseClick(m.panelUi.LabMaj, Qt::LeftButton);
    QVERIFY(m.clubsPanel.Frame10->Visible());
    QVERIFY(!m.standingsUi.Frame12->Visible());
    // Each crest 200 twips after the one before; the strip ends 10 twips
    // after the last.
    QCOMPARE(m.clubsUi.ImBlas(m.saison.IndexEquipe(order[0])).Left(), 0);
    for (int i = 1; i < 20; ++i) {
        const forms::Image& before = m.clubsUi.ImBlas(m.saison.IndexEquipe(order[i - 1]));
        const int now = m.saison.IndexEquipe(order[i]);
        QCOMPARE(m.clubsUi.ImBlas(now).Left(), before.Left() + before.Width() + 200);
    }
    const forms::Image& last = m.clubsUi.ImBlas(m.saison.IndexEquipe(order[19]));
    QCOMPARE(m.clubsPanel.Frame9->Width(), last.Left() + last.Width() + 10);
    QCOMPARE(runStrip(m), order);
}

void TstClubsWindow::dotsHiddenByACommandStayHidden() {
    TestProgram p;
    Main& m = started(p);
    clubs::AfficheBlasons(m);
    clubs::Timer2_Timer(m);
    // A command ends the strip and hides the dots itself.
    m.clubsPanel.Frame9->SetLeft(-30000);
    clubs::hideFormDots(m);
    clubs::Timer2_Timer(m);
    QVERIFY(!m.clubsPanel.Timer2->Enabled());
    QVERIFY(!m.clubsPanel.Frame10->Visible());
    QVERIFY(!m.standingsUi.Frame12->Visible());
}

QTEST_MAIN(TstClubsWindow)
#include "tst_clubs_window.moc"
