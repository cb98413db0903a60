// The standings grid on the real window: what a computation writes around
// the grid (status line, bar, form dots, colours, rank numbers), the
// evolution arrows and the two commands that show the whole season.
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/Season.h"
#include "forms/Runtime.h"
#include "panel/Dispatcher.h"
#include "standings/Classement.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using testing::TestProgram;

namespace {

constexpr forms::Bgr Blanc = 0xFFFFFF;
constexpr forms::Bgr Qualifie = 0x80FF80;
constexpr forms::Bgr Relegue = 0x8080FF;
constexpr forms::Bgr Jaune = 0xFFFF;

// One fixture of the shipped calendar.
struct Match {
    int journee;
    int numero;
    QChar dom;
    QChar ext;
};

const app::Season& saison() {
    static const app::Season s = [] {
        app::Season season;
        app::ChargeSaison(season, testing::shippedSeasonPath());
        return season;
    }();
    return s;
}

QList<Match> calendrier() {
    QList<Match> out;
    for (int k = 1; k <= 380; ++k) {
        const QStringList f = saison().MatchCAL[k].split(QLatin1Char('|'));
        out << Match{f[0].toInt(), f[1].toInt(), f[2].at(0), f[2].at(1)};
    }
    return out;
}

QString nom(QChar lettre) { return saison().NomEQU[lettre.unicode() - 'A']; }

// A record: a score "g1-g2" (either side may be empty) and optional cards.
QByteArray record(const Match& m, const QString& score, int cjDom = 0, int cjExt = 0) {
    const QStringList s = score.split(QLatin1Char('-'));
    return QStringLiteral("%1|0|%2|%3|%4|%5|0|%6")
        .arg(m.dom)
        .arg(cjDom)
        .arg(s.value(0), s.value(1))
        .arg(cjExt)
        .arg(m.ext)
        .toLatin1();
}

// A results file following the calendar: score(match) gives the score of
// each fixture, "" for none stored.
QByteArray resultats(const std::function<QString(const Match&)>& score,
                     const QByteArray& extra = {}) {
    QByteArray ini = "[Maj]\r\nMaj=26 mai 22:10\r\n[Pseudo]\r\nPseudo=Arbitre\r\n[Resultats]\r\n";
    for (const Match& m : calendrier()) {
        const QString s = score(m);
        if (s.isEmpty()) continue;
        ini += QStringLiteral("%1%2=")
                   .arg(m.journee, 2, 10, QLatin1Char('0'))
                   .arg(m.numero, 2, 10, QLatin1Char('0'))
                   .toLatin1() +
               record(m, s) + "\r\n";
    }
    return ini + extra;
}

Match premier(int journee, const std::function<bool(const Match&)>& ok = nullptr) {
    for (const Match& m : calendrier())
        if (m.journee == journee && (!ok || ok(m))) return m;
    return {};
}

bool joue(const Match& m, QChar club) { return m.dom == club || m.ext == club; }

int ligneDe(Main& m, const QString& club) {
    for (int i = 0; i < 20; ++i)
        if (m.standingsUi.Tclass(i).Text() == club) return i;
    return -1;
}

void calcule(Main& m) {
    int whole = 0;
    standings::CalculClassement(m, whole, false);
}

void clique(Main& m, int bouton) { QTest::mouseClick(&m.panelUi.BtN(bouton), Qt::LeftButton); }

bool memeImage(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && a.toImage() == b.toImage();
}

}  // namespace

class TstStandingsWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void statusLine_data();
    void statusLine();
    void bar_data();
    void bar();
    void formDots();
    void formDotsOfTwoResults();
    void evolutionRise();
    void evolutionBounds_data();
    void evolutionBounds();
    void negativePointsRed();
    void zoneColours_data();
    void zoneColours();
    void noZoneColoursBeforeResults();
    void sharedRankNumbers_data();
    void sharedRankNumbers();
    void tableauComplet();
    void clicksWaitDuringComputation();
    void rankingOnTheWindow();
    void hugeMalusAtStartUp();
    void rankingBelowZero();
    void bonusBeforeAnyResult();
    void rankingsMenu();
    void reachablePlaces();
    void reachableAfterARankingAndAChampion();
};

void TstStandingsWindow::statusLine_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("journee");
    QTest::addColumn<QString>("expected");  // "" when the status line stays hidden

    // Ahead: day 1 complete, the first match of day 2 stored, its home club
    // winning so that it leads and its away club comes last.
    {
        const Match x = premier(2);
        const QByteArray ini = resultats([&](const Match& m) {
            if (m.journee == 1) return QStringLiteral("0-0");
            if (m.journee == 2 && m.numero == x.numero) return QStringLiteral("2-0");
            return QString();
        });
        QTest::newRow("ahead")
            << ini << "1"
            << QStringLiteral("1 Match en avance pour: %1, %2. ").arg(nom(x.dom), nom(x.ext));
    }
    // Behind: days 1 and 2 stored but one match of day 2; its home club won
    // on day 1 and leads, its away club is just above its day-1 victim.
    {
        const Match x = premier(2);
        const QByteArray ini = resultats([&](const Match& m) {
            if (m.journee == 1)
                return QString(m.dom == x.dom ? "1-0" : m.ext == x.dom ? "0-1" : "0-0");
            if (m.journee == 2 && m.numero != x.numero) return QStringLiteral("0-0");
            return QString();
        });
        QTest::newRow("behind")
            << ini << "2"
            << QStringLiteral("1 Match en retard pour : %1, %2.").arg(nom(x.dom), nom(x.ext));
    }
    // Both: two clubs one match ahead, one club behind (its side of a match
    // without its score): the half is written with the decimal comma.
    {
        const Match x = premier(2);
        const Match p =
            premier(3, [&](const Match& m) { return !joue(m, x.dom) && !joue(m, x.ext); });
        const QByteArray ini = resultats([&](const Match& m) {
            if (m.journee == 1) return QStringLiteral("0-0");
            if (m.journee == 2) return QString(m.numero == x.numero ? "1-" : "0-0");
            if (m.journee == 3 && m.numero == p.numero) return QStringLiteral("1-0");
            return QString();
        });
        QTest::newRow("both") << ini << "2"
                              << QStringLiteral(
                                     "1 Match en avance pour: %1, %2. 0,5 Match en retard pour : "
                                     "%3.")
                                     .arg(nom(p.dom), nom(p.ext), nom(x.ext));
    }
    // After the season every club is behind: twenty names, no notice.
    QTest::newRow("after the season")
        << resultats([](const Match&) { return QStringLiteral("1-1"); }) << "40" << QString();
    // Everyone at the current match day: nothing to say.
    QTest::newRow("none") << resultats([](const Match& m) {
        return m.journee <= 3 ? QStringLiteral("2-1") : QString();
    }) << "3" << QString();
}

void TstStandingsWindow::statusLine() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, journee);
    QFETCH(QString, expected);
    TestProgram p;
    p.writeResults(ini);
    Main& m = p.start();
    m.entryUi.Label25->SetCaption(journee);
    // What an earlier display left must not survive a display with nothing to say.
    m.standingsUi.Label28->SetCaption(QStringLiteral("ancien"));
    m.standingsPanel.Frame11->SetVisible(true);

    calcule(m);

    if (expected.isEmpty()) {
        QVERIFY(!m.standingsPanel.Frame11->Visible());
    } else {
        QVERIFY(m.standingsPanel.Frame11->Visible());
        QCOMPARE(m.standingsUi.Label28->Caption(), expected);
    }
}

void TstStandingsWindow::bar_data() {
    QTest::addColumn<int>("journees");  // match days stored
    QTest::addColumn<bool>("replay");   // the graph panel shown
    QTest::addColumn<QString>("tag");   // Label6.Tag before
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tagAfter");

    // 2490 twips for 760 sides.
    QTest::newRow("no result") << 0 << false << "" << 15 << "0% des Matches joués"
                               << "0";
    QTest::newRow("two match days") << 2 << false << "" << 146 << "5% des Matches joués"
                                    << "40";
    QTest::newRow("whole season") << 38 << false << "" << 2505 << "100% des Matches joués"
                                  << "760";
    // The replay measures against the last count outside it, and keeps it.
    QTest::newRow("replay") << 2 << true << "160" << 638 << "25%"
                            << "160";
    QTest::newRow("replay without count") << 2 << true << "" << -1 << ""
                                          << "";
}

void TstStandingsWindow::bar() {
    QFETCH(int, journees);
    QFETCH(bool, replay);
    QFETCH(QString, tag);
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QString, tagAfter);
    TestProgram p;
    p.writeResults(resultats(
        [&](const Match& m) { return m.journee <= journees ? QStringLiteral("1-0") : QString(); }));
    Main& m = p.start();
    m.standingsPanel.Label5->Move(500, 0, 777, 210);
    m.standingsPanel.Label6->SetCaption(QStringLiteral("avant"));
    m.standingsPanel.Label6->Tag = tag;
    m.standingsUi.Frame4->SetVisible(replay);

    calcule(m);

    QCOMPARE(m.standingsPanel.Label5->Left(), -15);
    // Without a count to measure against, the bar keeps its width and text.
    QCOMPARE(m.standingsPanel.Label5->Width(), width < 0 ? 777 : width);
    QCOMPARE(m.standingsPanel.Label6->Caption(), text.isEmpty() ? QStringLiteral("avant") : text);
    QCOMPARE(m.standingsPanel.Label6->Tag, tagAfter);
}

void TstStandingsWindow::formDots() {
    // Club X plays seven matches: won, won, won, drawn, lost, lost, won.
    const QChar x = QLatin1Char('E');
    const QString lettres = QStringLiteral("GGGNPPG");
    TestProgram p;
    p.writeResults(resultats([&](const Match& m) {
        if (m.journee > 7) return QString();
        if (!joue(m, x)) return QStringLiteral("0-0");
        const QChar l = lettres.at(m.journee - 1);
        const bool dom = m.dom == x;
        if (l == QLatin1Char('N')) return QStringLiteral("1-1");
        return QString((l == QLatin1Char('G')) == dom ? "2-0" : "0-2");
    }));
    Main& m = p.start();
    // The dots take their colours from the legend, whatever it shows.
    m.standingsPanel.ShaFormeex(0).SetFillColor(0x123456);
    m.standingsPanel.ShaFormeex(1).SetFillColor(0x654321);
    m.standingsPanel.ShaFormeex(2).SetFillColor(0xABCDEF);
    const auto couleur = [](QChar l) -> forms::Bgr {
        return l == QLatin1Char('G') ? 0x123456 : l == QLatin1Char('P') ? 0x654321 : 0xABCDEF;
    };

    calcule(m);

    const int r = ligneDe(m, nom(x));
    QVERIFY(r >= 0);
    const QString cinq = lettres.right(5);  // the latest result rightmost
    for (int k = 0; k < 5; ++k) {
        const forms::Shape& dot = m.standingsPanel.ShaForme(5 * r + k);
        QVERIFY2(dot.Visible(), qPrintable(QString::number(k)));
        QCOMPARE(dot.FillColor(), couleur(cinq.at(k)));
    }

    // The arrows' computations leave the form up to their match day.
    standings::AfficheEvol(m, 2);
    QCOMPARE(ligneDe(m, nom(x)), r);  // the rows stay as displayed
    for (int k = 0; k < 5; ++k) {
        const forms::Shape& dot = m.standingsPanel.ShaForme(5 * r + k);
        QCOMPARE(dot.Visible(), k < 2);
        if (k < 2) QCOMPARE(dot.FillColor(), couleur(lettres.at(k)));
    }
}

void TstStandingsWindow::formDotsOfTwoResults() {
    TestProgram p;
    p.writeResults(resultats([](const Match& m) {
        return m.journee <= 2 ? QString(m.journee == 1 ? "3-1" : "0-0") : QString();
    }));
    Main& m = p.start();
    // Dots left over from a longer form must go.
    for (int k = 0; k < 100; ++k) m.standingsPanel.ShaForme(k).SetVisible(true);

    calcule(m);

    for (int i = 0; i < 20; ++i) {
        const QChar lettre = QChar(saison().IndexEquipe(m.standingsUi.Tclass(i).Text()) + 'A');
        const Match jour1 = premier(1, [&](const Match& x) { return joue(x, lettre); });
        const forms::Bgr premiere = jour1.dom == lettre ? 0x00FF00 : 0x8080FF;
        QCOMPARE(m.standingsPanel.ShaForme(5 * i).FillColor(), premiere);
        QCOMPARE(m.standingsPanel.ShaForme(5 * i + 1).FillColor(), forms::Bgr(0xF0F0F0));
        for (int k = 0; k < 5; ++k) QCOMPARE(m.standingsPanel.ShaForme(5 * i + k).Visible(), k < 2);
    }
}

void TstStandingsWindow::evolutionRise() {
    // After day 1 four clubs won by 5, 4, 3 and 2 goals and X by one: X is
    // fifth. On day 2 the first of them wins 1-0, X 3-0 and everyone else
    // draws: X is second.
    QList<Match> jour1;
    for (const Match& x : calendrier())
        if (x.journee == 1) jour1 << x;
    const QList<int> marges{5, 4, 3, 2, 1};
    auto vainqueur = [&](int k) { return jour1[k].dom; };
    TestProgram p;
    p.writeResults(resultats([&](const Match& m) {
        if (m.journee == 1) {
            for (int k = 0; k < 5; ++k)
                if (m.numero == jour1[k].numero) return QStringLiteral("%1-0").arg(marges[k]);
            return QStringLiteral("0-0");
        }
        if (m.journee != 2) return QString();
        for (auto [k, buts] : {std::pair{0, 1}, std::pair{4, 3}}) {
            if (m.dom == vainqueur(k)) return QStringLiteral("%1-0").arg(buts);
            if (m.ext == vainqueur(k)) return QStringLiteral("0-%1").arg(buts);
        }
        return QStringLiteral("0-0");
    }));
    Main& m = p.start();
    m.standingsUi.Frame8->SetVisible(true);  // the rankings menu, where the button is
    m.entryUi.Label25->SetCaption(QStringLiteral("2"));
    m.standingsPanel.Label12->SetCaption(
        QStringLiteral("Classement à la Journée N°1"));  // a match-day view

    clique(m, 4);

    QCOMPARE(m.standingsPanel.Label12->Caption(), QString());
    QCOMPARE(m.standingsUi.Tclass(0).Text(), nom(vainqueur(0)));
    QCOMPARE(m.standingsUi.Tclass(1).Text(), nom(vainqueur(4)));
    QCOMPARE(m.standingsUi.ImEvol(1).ToolTipText(), QStringLiteral("+3"));
    QVERIFY(memeImage(m.standingsUi.ImEvol(1).Picture(), m.standingsPanel.Image11(0).Picture()));
    QCOMPARE(m.standingsUi.ImEvol(0).ToolTipText(), QStringLiteral("="));
    QVERIFY(memeImage(m.standingsUi.ImEvol(0).Picture(), m.standingsPanel.Image11(2).Picture()));
    QCOMPARE(m.standingsUi.ImEvol(2).ToolTipText(), QStringLiteral("-1"));
    QVERIFY(memeImage(m.standingsUi.ImEvol(2).Picture(), m.standingsPanel.Image11(1).Picture()));
    QVERIFY(m.standingsUi.Frame12->Visible());
    QVERIFY(m.standingsUi.Frame8->Visible());
}

void TstStandingsWindow::evolutionBounds_data() {
    QTest::addColumn<QString>("journee");
    QTest::addColumn<bool>("arrows");
    QTest::newRow("J = 1") << "1" << false;
    QTest::newRow("J = 0") << "0" << false;
    QTest::newRow("J = 40, after the season") << "40" << true;
}

void TstStandingsWindow::evolutionBounds() {
    QFETCH(QString, journee);
    QFETCH(bool, arrows);
    TestProgram p;
    p.writeResults(resultats([](const Match& m) {
        return QString(m.numero % 3 == 0 ? "2-1" : m.numero % 3 == 1 ? "0-3" : "1-1");
    }));
    Main& m = p.start();
    m.standingsUi.Frame8->SetVisible(true);
    // Arrows of an earlier display, which the new display must clear.
    m.entryUi.Label25->SetCaption(QStringLiteral("20"));
    clique(m, 4);
    QVERIFY(!m.standingsUi.ImEvol(0).ToolTipText().isEmpty());

    m.entryUi.Label25->SetCaption(journee);
    clique(m, 4);

    for (int i = 0; i < 20; ++i) {
        if (arrows) {
            QCOMPARE(m.standingsUi.ImEvol(i).ToolTipText(), QStringLiteral("="));
            QVERIFY(memeImage(m.standingsUi.ImEvol(i).Picture(),
                              m.standingsPanel.Image11(2).Picture()));
        } else {
            QCOMPARE(m.standingsUi.ImEvol(i).ToolTipText(), QString());
            QVERIFY(m.standingsUi.ImEvol(i).Picture().isNull());
        }
    }
}

void TstStandingsWindow::negativePointsRed() {
    // C has a malus larger than its points; K a bonus.
    TestProgram p;
    p.writeResults(
        resultats([](const Match& m) { return m.journee == 1 ? QStringLiteral("1-0") : QString(); },
                  "[BonMal]\r\nC=-5\r\nK=2\r\n"));
    Main& m = p.start();
    calcule(m);

    const int c = ligneDe(m, nom(QLatin1Char('C')));
    QVERIFY(m.standingsPanel.TPTS(c).Text().startsWith(QLatin1Char('-')));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(m.standingsPanel.TPTS(i).ForeColor(),
                 i == c ? forms::colors::Red : forms::colors::Black);

    // Any writer of the cell: a positive number turns it black again.
    m.standingsPanel.TPTS(c).SetText(QStringLiteral("4"));
    QCOMPARE(m.standingsPanel.TPTS(c).ForeColor(), forms::colors::Black);
    m.standingsPanel.TPTS(3).SetText(QStringLiteral("-0,5"));
    QCOMPARE(m.standingsPanel.TPTS(3).ForeColor(), forms::colors::Red);
}

void TstStandingsWindow::zoneColours_data() {
    QTest::addColumn<int>("favori");  // row of the favourite club, -1 for none
    QTest::newRow("no favourite") << -1;
    QTest::newRow("favourite first") << 0;
    QTest::newRow("favourite mid-table") << 9;
    QTest::newRow("favourite relegated") << 18;
}

void TstStandingsWindow::zoneColours() {
    QFETCH(int, favori);
    TestProgram p;
    p.writeResults(resultats([](const Match& m) {
        return m.journee <= 3 ? QString(m.numero % 2 ? "3-0" : "1-2") : QString();
    }));
    Main& m = p.start();
    m.EqPref.clear();
    calcule(m);
    const QString club = favori >= 0 ? m.standingsUi.Tclass(favori).Text() : QString();
    // A favourite chosen earlier, on another row, loses its yellow.
    m.EqPref = m.standingsUi.Tclass(5).Text();
    calcule(m);
    m.EqPref = club;

    calcule(m);

    const QString qualifie = QStringLiteral("Qualifié en Vexlo 1");
    const QString relegue = QStringLiteral("Relégué en Vexlo nationale");
    for (int i = 0; i < 20; ++i) {
        const forms::TextBox& t = m.standingsUi.Tclass(i);
        const forms::Bgr zone = i < 2 ? Qualifie : i >= 16 ? Relegue : Blanc;
        QCOMPARE(t.BackColor(), i == favori ? Jaune : zone);
        if (i < 2) QCOMPARE(t.ToolTipText(), qualifie);
        if (i >= 16) QCOMPARE(t.ToolTipText(), relegue);
        QCOMPARE(t.Font().bold, i == 0);
    }
}

void TstStandingsWindow::noZoneColoursBeforeResults() {
    TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = p.start();
    calcule(m);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(m.standingsUi.Tclass(i).BackColor(), Blanc);
        QCOMPARE(m.standingsPanel.MJ(i).BackColor(), Blanc);
        QCOMPARE(m.standingsUi.LabClass(i).Caption(), QStringLiteral("1"));
    }
    QVERIFY(!m.standingsUi.Tclass(0).Font().bold);
    QCOMPARE(m.standingsPanel.Label19->Caption(), QStringLiteral("Nombre de buts au total: 0"));
    QCOMPARE(m.standingsPanel.Label5->Width(), 15);
}

void TstStandingsWindow::sharedRankNumbers_data() {
    QTest::addColumn<QStringList>("scores");  // day 1 fixtures 0.., the rest 0-0
    QTest::addColumn<QString>("rangs");

    // Fixture 1's clubs tie on everything, so do fixture 2's with a yellow
    // card each (worse fair play).
    QTest::newRow("1, 2, 2, 4, 4")
        << QStringList{"2-0", "1-1", "1-1c"} << "1 2 2 4 4 6 6 6 6 6 6 6 6 6 6 6 6 6 6 20";
    QTest::newRow("tie for the lead")
        << QStringList{"2-0", "2-0"} << "1 1 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 19 19";
}

void TstStandingsWindow::sharedRankNumbers() {
    QFETCH(QStringList, scores);
    QFETCH(QString, rangs);
    QByteArray ini = "[Resultats]\r\n";
    for (const Match& x : calendrier()) {
        if (x.journee != 1) continue;
        QString s = x.numero < scores.size() ? scores[x.numero] : QStringLiteral("0-0");
        const bool carton = s.endsWith(QLatin1Char('c'));
        if (carton) s.chop(1);
        ini += QStringLiteral("01%1=").arg(x.numero, 2, 10, QLatin1Char('0')).toLatin1() +
               record(x, s, carton, carton) + "\r\n";
    }
    TestProgram p;
    p.writeResults(ini);
    Main& m = p.start();
    // Start from numbers that are not the answer.
    for (int i = 0; i < 20; ++i) m.standingsUi.LabClass(i).SetCaption(QStringLiteral("x"));

    calcule(m);

    QStringList vus;
    for (int i = 0; i < 20; ++i) vus << m.standingsUi.LabClass(i).Caption();
    QCOMPARE(vus.join(QLatin1Char(' ')), rangs);
}

void TstStandingsWindow::tableauComplet() {
    TestProgram p;
    p.clock.set(QDateTime(QDate(2023, 9, 20), QTime(12, 0)));
    p.writeResults(resultats([](const Match& m) {
        return m.journee <= 5 ? QString(m.numero % 2 ? "2-0" : "1-1") : QString();
    }));
    Main& m = p.start();
    m.panelUi.BtN(33).Tag = nom(QLatin1Char('D'));  // a club chosen for the club sheet
    for (int i = 0; i < 20; ++i) {
        m.standingsUi.Tclass(i).SetText(QStringLiteral("?"));
        m.standingsUi.ImEvol(i).SetToolTipText(QString());
    }
    m.standingsUi.Frame12->SetVisible(false);

    clique(m, 21);

    QCOMPARE(m.panelUi.BtN(33).Tag, QString());
    QVERIFY(m.standingsUi.Frame12->Visible());
    QStringList noms;
    for (int i = 0; i < 20; ++i) {
        noms << m.standingsUi.Tclass(i).Text();
        QVERIFY(!m.standingsUi.ImEvol(i).ToolTipText().isEmpty());
        QVERIFY(!m.standingsUi.ImEvol(i).Picture().isNull());
    }
    QStringList attendus(saison().NomEQU.begin(), saison().NomEQU.begin() + 20);
    noms.sort();
    attendus.sort();
    QCOMPARE(noms, attendus);
    QCOMPARE(m.standingsPanel.Label12->Caption(), QString());
    QCOMPARE(m.standingsPanel.Label19->Caption().left(25),
             QStringLiteral("Nombre de buts au total: "));
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);

    const QString out = qEnvironmentVariable("STANDINGS_PNG");
    if (!out.isEmpty()) m.grab().save(out);
}

void TstStandingsWindow::clicksWaitDuringComputation() {
    TestProgram p;
    p.writeResults(resultats(
        [](const Match& m) { return m.journee <= 2 ? QStringLiteral("1-0") : QString(); }));
    Main& m = p.start();
    m.standingsUi.Frame8->SetVisible(true);
    m.standingsPanel.Label12->SetCaption(QStringLiteral("titre"));
    bool pendant = false;
    QString titre;
    // A click that arrives while the computation lets events run is refused.
    QTimer::singleShot(0, &m, [&] {
        pendant = m.LongWorkRunning();
        panel::BtN_Click(m, 4);
        titre = m.standingsPanel.Label12->Caption();
    });
    int journee = 5;
    standings::CalculClassement(m, journee, false);
    QVERIFY(pendant);
    QCOMPARE(titre, QStringLiteral("titre"));
    QCOMPARE(journee, 5);
    QVERIFY(!m.LongWorkRunning());
}

void TstStandingsWindow::rankingOnTheWindow() {
    TestProgram p;
    // Home sides win days 1 to 3 by one goal more each day: goals against
    // differ. Day 3's first match is not played: its clubs are below average.
    p.writeResults(resultats([](const Match& m) {
        return m.journee <= 3 && (m.journee < 3 || m.numero > 0)
                   ? QStringLiteral("%1-0").arg(m.numero % 3 + 1)
                   : QString();
    }));
    Main& m = p.start();
    m.EqPref = m.standingsUi.Tclass(18).Text();  // on a relegation row
    m.standingsUi.Frame8->SetVisible(true);
    m.standingsUi.ImEvol(0).SetToolTipText(QStringLiteral("+1"));
    m.standingsUi.Frame12->SetVisible(false);
    int behind = 0;
    for (int i = 0; i < 20; ++i)
        behind += m.standingsPanel.MJ(i).BackColor() == forms::Bgr(0xC0FFC0);
    QCOMPARE(behind, 2);
    clique(m, 29);  // the reachable places shown
    QVERIFY(m.standingsPanel.TpoT(0).Visible());

    clique(m, 2);  // "Meilleure Défense"

    QVERIFY(!m.standingsPanel.LabPosPoss->Visible());
    for (int k = 0; k < 20; ++k) QVERIFY(!m.standingsPanel.TpoT(k).Visible());
    QCOMPARE(m.standingsPanel.Label12->Caption(), QStringLiteral("Minimum de buts encaissés"));
    QCOMPARE(m.standingsPanel.List3->ListCount(), 20);
    QVERIFY(m.standingsUi.Frame12->Visible());
    for (int i = 0; i < 20; ++i) {
        if (i > 0)
            QVERIFY(m.standingsPanel.TBC(i).Text().toInt() >=
                    m.standingsPanel.TBC(i - 1).Text().toInt());
        QCOMPARE(m.standingsPanel.TBC(i).BackColor(), Jaune);
        QCOMPARE(m.standingsPanel.TBP(i).BackColor(), forms::Bgr(0xC0FFC0));
        QCOMPARE(m.standingsPanel.TMpD(i).BackColor(), forms::Bgr(0xC0E0FF));
        QCOMPARE(m.standingsPanel.TMN(i).BackColor(), forms::Bgr(0xE0E0E0));
        QCOMPARE(m.standingsPanel.FP(i).BackColor(), Blanc);
        QCOMPARE(m.standingsPanel.MJ(i).BackColor(), Blanc);
        QCOMPARE(m.standingsUi.Tclass(i).BackColor(),
                 m.standingsUi.Tclass(i).Text() == m.EqPref ? Jaune : Blanc);
        QVERIFY(m.standingsUi.ImEvol(i).ToolTipText().isEmpty() &&
                m.standingsUi.ImEvol(i).Picture().isNull());
        // The sorted list is read from its last entry.
        QVERIFY(m.standingsPanel.List3->List(19 - i).contains(
            u'|' + m.standingsUi.Tclass(i).Text() + u'|'));
    }
    QVERIFY(ligneDe(m, m.EqPref) >= 0);
    QCOMPARE(m.standingsUi.Label9->Caption(), m.standingsUi.Tclass(0).Text());
    const int leader = m.saison.IndexEquipe(m.standingsUi.Tclass(0).Text());
    QCOMPARE(m.standingsUi.Image1->Picture().cacheKey(),
             m.clubsUi.ImBlas(leader).Picture().cacheKey());
    for (int i = 1; i < 20; ++i)
        QCOMPARE(m.standingsUi.LabClass(i).Caption(),
                 m.standingsPanel.TBC(i).Text() == m.standingsPanel.TBC(i - 1).Text()
                     ? m.standingsUi.LabClass(i - 1).Caption()
                     : QString::number(i + 1));
}

void TstStandingsWindow::hugeMalusAtStartUp() {
    // Beyond every range the keys and texts are made for: the program starts
    // and ranks the club last (the sanitizer build checks nothing overflows).
    TestProgram p;
    p.writeResults("[BonMal]\r\nB=-99999999999\r\nC=1e300\r\n[Resultats]\r\n");
    Main& m = p.start();
    QCOMPARE(m.standingsUi.Tclass(19).Text(), nom(QLatin1Char('B')));
    QCOMPARE(m.standingsUi.Tclass(0).Text(), nom(QLatin1Char('C')));
    m.standingsUi.Frame8->SetVisible(true);
    clique(m, 2);
    clique(m, 29);
    QVERIFY(m.standingsPanel.TpoT(0).Visible());
}

void TstStandingsWindow::rankingBelowZero() {
    // No result: every club ties on goals against, the points decide.
    TestProgram p;
    p.writeResults("[BonMal]\r\nB=-1\r\nC=-3\r\n[Resultats]\r\n");
    Main& m = p.start();
    m.standingsUi.Frame8->SetVisible(true);
    clique(m, 2);
    QCOMPARE(m.standingsUi.Tclass(18).Text(), nom(QLatin1Char('B')));
    QCOMPARE(m.standingsUi.Tclass(19).Text(), nom(QLatin1Char('C')));
}

void TstStandingsWindow::bonusBeforeAnyResult() {
    // A leader by a bonus alone: the names of rows 1 to 16 lose the zone
    // colours of the standings shown before, no new ones come.
    TestProgram p;
    p.writeResults(resultats([](const Match& m) { return m.journee == 1 ? "1-0" : ""; },
                             "[BonMal]\r\nK=2\r\n"));
    Main& m = p.start();
    QCOMPARE(m.standingsUi.Tclass(16).BackColor(), Relegue);
    p.writeResults("[BonMal]\r\nK=2\r\n[Resultats]\r\n");  // the results taken back
    calcule(m);
    QCOMPARE(m.standingsUi.Tclass(0).Text(), nom(QLatin1Char('K')));
    for (int i = 1; i <= 16; ++i) QCOMPARE(m.standingsUi.Tclass(i).BackColor(), Blanc);
}

void TstStandingsWindow::rankingsMenu() {
    TestProgram p;
    p.writeResults(resultats([](const Match& m) { return m.journee <= 2 ? "1-0" : ""; }));
    Main& m = p.start();
    QVERIFY(!m.standingsUi.Frame8->Visible());
    m.standingsUi.Frame12->SetVisible(false);
    clique(m, 20);  // "Classements"
    QVERIFY(m.standingsUi.Frame8->Visible());
    QVERIFY(m.standingsUi.Frame12->Visible());
    m.standingsUi.Frame12->SetVisible(false);
    clique(m, 20);
    QVERIFY(!m.standingsUi.Frame8->Visible());
    QVERIFY(m.standingsUi.Frame12->Visible());

    clique(m, 20);
    clique(m, 5);  // "Fair Play"
    QCOMPARE(m.standingsPanel.Label12->Caption(), QStringLiteral("Minimum de cartons reçus"));
    clique(m, 19);  // the menu's "Fermer": the season back, without arrows
    QVERIFY(!m.standingsUi.Frame8->Visible());
    QCOMPARE(m.standingsPanel.Label12->Caption(), QString());
    QCOMPARE(m.standingsUi.Tclass(0).BackColor(), Qualifie);
    QCOMPARE(m.standingsUi.Tclass(19).BackColor(), Relegue);
    QCOMPARE(m.standingsPanel.FP(0).BackColor(), Blanc);
    for (int i = 0; i < 20; ++i) QVERIFY(m.standingsUi.ImEvol(i).ToolTipText().isEmpty());
}

void TstStandingsWindow::reachablePlaces() {
    TestProgram p;
    p.writeResults("[Resultats]\r\n");
    Main& m = p.start();
    m.standingsUi.Frame8->SetVisible(true);
    clique(m, 29);  // "Classement Possible !!!"
    QVERIFY(m.standingsPanel.LabPosPoss->Visible());
    for (int k = 0; k < 20; ++k) {
        QVERIFY(m.standingsPanel.TpoT(k).Visible());
        QCOMPARE(m.standingsPanel.TpoT(k).Top(), m.standingsPanel.FP(k).Top());
        QCOMPARE(m.standingsPanel.TpoT(k).Text(), QStringLiteral("1"));
        QCOMPARE(m.standingsPanel.TpoT(k).BackColor(), m.standingsUi.Tclass(0).BackColor());
    }
    QVERIFY(p.dialogs.shown.isEmpty());
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);

    clique(m, 29);  // pressed again: hidden, nothing asked
    QVERIFY(!m.standingsPanel.LabPosPoss->Visible());
    for (int k = 0; k < 20; ++k) QVERIFY(!m.standingsPanel.TpoT(k).Visible());
    QVERIFY(p.dialogs.shown.isEmpty());

    // A standings computation switches it off.
    clique(m, 29);
    calcule(m);
    QVERIFY(!m.standingsPanel.TpoT(0).Visible() && !m.standingsPanel.LabPosPoss->Visible());
}

void TstStandingsWindow::reachableAfterARankingAndAChampion() {
    // The club of letter A wins every match, all others are draws: the
    // season is over and A is out of reach.
    TestProgram p;
    p.writeResults(resultats([](const Match& m) {
        if (m.dom == u'A') return QStringLiteral("1-0");
        if (m.ext == u'A') return QStringLiteral("0-1");
        return QStringLiteral("0-0");
    }));
    Main& m = p.start();
    m.standingsUi.Frame8->SetVisible(true);
    clique(m, 2);  // a ranking first
    QCOMPARE(m.standingsPanel.TBC(0).BackColor(), Jaune);

    clique(m, 29);
    QCOMPARE(m.standingsPanel.Label12->Caption(), QString());  // the season's standings again
    QCOMPARE(m.standingsPanel.TBC(0).BackColor(), forms::Bgr(0xC0E0FF));
    QCOMPARE(m.standingsUi.Tclass(0).Text(), nom(QLatin1Char('A')));
    QCOMPARE(m.standingsPanel.TpoT(0).Text(), QStringLiteral("1"));
    // The nineteen others share one score: all reach place 2.
    for (int k = 1; k < 20; ++k) {
        QCOMPARE(m.standingsPanel.TpoT(k).Text(), QStringLiteral("2"));
        QCOMPARE(m.standingsPanel.TpoT(k).BackColor(), m.standingsUi.Tclass(1).BackColor());
    }
    QCOMPARE(p.dialogs.shown.size(), 1);
    QCOMPARE(p.dialogs.shown[0].prompt,
             nom(QLatin1Char('A')) + QStringLiteral(" est champion de Vexlo 2 2024 !!!"));
    QCOMPARE(p.dialogs.shown[0].title, QStringLiteral("Félicitations !!!"));
    QCOMPARE(p.dialogs.shown[0].icon, platform::MsgIcon::Information);
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
}

QTEST_MAIN(TstStandingsWindow)
#include "tst_standings_window.moc"
