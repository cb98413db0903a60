/*
 * Drives the panel's buttons on a started program, by real mouse events or by calling
 * panel::BtN_Click directly, and reads the outcome from the window and from what TestProgram
 * records: printed pages, opened addresses, stored settings and the end of the program. A click
 * first runs a chain of common steps, which some indexes cut short; the table-driven test tells
 * how far it came by the traces left on controls that prepare() has set to the opposite state.
 * Time comes from the program's own clock, so the tests move it instead of waiting. The test
 * without a printer is the exception: it needs no window and uses the real printer class.
 */
#include <QPrinterInfo>
#include <QtTest>

#include "app/Constants.h"
#include "clubs/ClubsPanel.h"
#include "panel/Dispatcher.h"
#include "panel/Panels.h"
#include "standings/StandingsPanel.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using testing::TestProgram;

namespace {

// Each flag is a trace that one stage leaves, in the order of the stages. A chain that stops early
// therefore shows true values followed by false ones.
struct Steps {
    bool panelsClosedAtThree;  // configuration panel hidden by stage 3
    bool rowLinesParked;       // stage 5
    bool aboutClosed;          // stage 7
    bool matchDayButtonsGone;  // stage 9
};

// Puts every control the common steps touch in the state they change.
void prepare(Main& m) {
    m.panelUi.Frame5->SetVisible(true);
    m.entryUi.Label27(0).SetVisible(false);
    m.entryUi.Label27(1).SetVisible(false);
    m.standingsUi.Label28->SetCaption(QStringLiteral("avis"));
    m.standingsPanel.Frame11->SetVisible(true);
    // The product is 1,000,000,000 and still fits a 32-bit int, whose limit is 2,147,483,647. It
    // is set before the timer is enabled, so the timer does not start with its earlier interval.
    m.clubsPanel.Timer2->SetInterval(1000 * 1000 *
                                     1000);  // a block that lets events run sees no tick
    m.clubsPanel.Timer2->SetEnabled(true);
    m.clubsPanel.Frame9->SetLeft(1000);
    m.panels.FraCon->SetVisible(true);
    m.standingsUi.LinHor(0).SetTop(500);
    m.standingsUi.LinHor(1).SetTop(750);
    m.panels.FraAP->SetVisible(true);
    m.standingsPanel.Label10(1).SetVisible(true);
    // Elements made by Load can be removed again, while the designed button 1 can only be hidden.
    // The test needs both kinds to recognise a cleared column.
    for (int k = 2; k <= 5; ++k) m.standingsPanel.Label10.Load(k).SetVisible(true);
}

}  // namespace

// Needed for Steps to serve as a test column; it must stand at global scope and before the first
// addColumn<Steps>.
Q_DECLARE_METATYPE(Steps)

class TstDispatcher : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void commonSteps_data();
    void commonSteps();
    void printsOneLandscapePage();
    void noPrinterLogsNothing();
    void helpOpensHomePage();
    void quitSavesOptionsAndEnds();
    void updateButtonGreyDuringItsLock();
    void hoverPaintsOneButton();
    void guardRefusesStandingsDuringLongWork();
};

void TstDispatcher::commonSteps_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<Steps>("steps");
    // "Configuration" while its panel is open closes it and stops at once.
    QTest::newRow("27 stops") << 27 << Steps{true, false, false, false};
    // "A Propos" while open closes it and stops in stage 7.
    QTest::newRow("6 stops") << 6 << Steps{true, true, true, false};
    QTest::newRow("7 runs through") << 7 << Steps{true, true, true, true};
    QTest::newRow("36 runs through") << 36 << Steps{true, true, true, true};
    // These three do get through stage 7. Their last flag is false because they spare the buttons,
    // not because the chain stopped.
    QTest::newRow("10 keeps the buttons") << 10 << Steps{true, true, true, false};
    QTest::newRow("19 keeps the buttons") << 19 << Steps{true, true, true, false};
    QTest::newRow("29 keeps the buttons") << 29 << Steps{true, true, true, false};
}

void TstDispatcher::commonSteps() {
    QFETCH(int, index);
    QFETCH(Steps, steps);
    TestProgram p;
    p.writeResults("[Texte]\r\nTexte=Nouvelles\r\n");
    Main& m = p.start();
    prepare(m);
    if (index == 10) m.standingsPanel.Label10(1).SetVisible(false);  // the block then goes on
    // Read after the line above, so it is false for index 10, where the click itself must show the
    // button, and true for 19 and 29, where the click must leave it shown.
    const bool tenShown = m.standingsPanel.Label10(1).Visible();

    panel::BtN_Click(m, index);

    // The opening steps run for every index.
    QVERIFY(!m.panelUi.Frame5->Visible());
    QVERIFY(m.entryUi.Label27(0).Visible());
    QVERIFY(m.entryUi.Label27(1).Visible());
    QCOMPARE(m.standingsUi.Label28->Caption(), QString());
    QVERIFY(!m.standingsPanel.Frame11->Visible());
    QCOMPARE(m.clubsPanel.Frame9->Left(), -30000);

    // Compared in both directions: a false flag demands that the trace is missing, which proves
    // that the chain really stopped before that stage.
    QCOMPARE(!m.panels.FraCon->Visible(), steps.panelsClosedAtThree);
    QCOMPARE(m.standingsUi.LinHor(0).Top() == -1000 && m.standingsUi.LinHor(1).Top() == -1000,
             steps.rowLinesParked);
    QCOMPARE(!m.panels.FraAP->Visible(), steps.aboutClosed);
    const bool gone = !m.standingsPanel.Label10.exists(2) && !m.standingsPanel.Label10.exists(5) &&
                      !m.standingsPanel.Label10(1).Visible();
    QCOMPARE(gone, steps.matchDayButtonsGone);
    // "Classement par Journée" builds the column; the others keep it as it was.
    if (!steps.matchDayButtonsGone)
        QCOMPARE(m.standingsPanel.Label10(1).Visible(), index == 10 || tenShown);
}

void TstDispatcher::printsOneLandscapePage() {
    TestProgram p;
    Main& m = p.start();
    QTest::mouseClick(&m.panelUi.BtN(36), Qt::LeftButton);
    QCOMPARE(p.printer->pages, 1);
    QFile pdf(p.printer->path());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // A landscape A4 page: wider than high.
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    // Latin-1 maps every byte to one character, so the binary parts of the PDF do not disturb the
    // search. The two groups are width and height; landscape A4 is about 842 by 595 points.
    const auto match = box.match(QString::fromLatin1(bytes));
    QVERIFY(match.hasMatch());
    QVERIFY(match.captured(1).toDouble() > match.captured(2).toDouble());
    QVERIFY(p.dialogs.shown.size() <= 1);  // only the start-up's question, no message
}

namespace {
// Qt's message handler is a plain function without a context argument, so the list reaches it
// through this pointer. Null means that messages are dropped.
QStringList* logged = nullptr;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (logged) logged->append(message);
}
}  // namespace

// With no printer at all, the real printer prints nothing, and says nothing
// on the log either.
void TstDispatcher::noPrinterLogsNothing() {
    // With a printer present the call below would print a real page.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
    QImage window(400, 300, QImage::Format_RGB32);
    window.fill(Qt::white);
    QStringList messages;
    logged = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    platform::SystemPrinter().printLandscape(window);
    // The handler and the pointer are reset before the comparison, because a failing QCOMPARE
    // returns at once and would leave the pointer on a list that no longer exists.
    qInstallMessageHandler(previous);
    logged = nullptr;
    QCOMPARE(messages, QStringList());
}

void TstDispatcher::helpOpensHomePage() {
    TestProgram p;
    p.writeFile(QStringLiteral("championnat.ini"),
                TestProgram::serverOnly(QStringLiteral("http://127.0.0.1:8080/")));
    Main& m = p.start();
    QTest::mouseClick(&m.panelUi.BtN(7), Qt::LeftButton);
    QCOMPARE(p.shell.opened,
             QStringList{QStringLiteral("http://127.0.0.1:8080/Vexlo2024/index.php")});
}

void TstDispatcher::quitSavesOptionsAndEnds() {
    TestProgram p;
    Main& m = p.start();
    m.panels.Check4->SetValue(1);
    m.panels.Pseudo->SetText(QStringLiteral("Zoé"));
    QTest::mouseClick(&m.panelUi.BtN(0), Qt::LeftButton);
    QCOMPARE(p.lifecycle.ends, 1);
    QVERIFY(!m.isVisible());
    QCOMPARE(p.store().getSetting(QStringLiteral("championnat"), QStringLiteral("Data"),
                                  QStringLiteral("C4")),
             QStringLiteral("1"));
    QCOMPARE(p.store().getSetting(QStringLiteral("championnat"), QStringLiteral("Pseudo"),
                                  QStringLiteral("Pseudo")),
             QStringLiteral("Zoé"));
}

void TstDispatcher::updateButtonGreyDuringItsLock() {
    TestProgram p;
    Main& m = p.start();
    // The button's Tag holds the time of the last request as text. Set 30 s back, it is inside the
    // lock; advancing 31 s later gives 30 + 31 = 61 s, outside it.
    m.panelUi.BtN(9).Tag = platform::dateText(platform::toDateValue(p.clock.now().addSecs(-30)));
    QTest::mouseMove(&m.panelUi.BtN(9));
    QCOMPARE(m.panelUi.BtN(9).BackColor(), forms::Bgr(0xC8C8C8));
    QTest::mouseMove(m.panels.Frame6->isVisible() ? static_cast<QWidget*>(m.panels.Frame6) : &m,
                     QPoint(5, 5));
    // Leaving the button must not restore the resting colour while the lock runs.
    QCOMPARE(m.panelUi.BtN(9).BackColor(), forms::Bgr(0xC8C8C8));
    p.clock.advance(31);  // 61 s after the request
    QTest::mouseMove(&m.panelUi.BtN(9), QPoint(3, 3));
    QCOMPARE(m.panelUi.BtN(9).BackColor(), forms::Bgr(0x808000));
    QTest::mouseMove(&m, QPoint(5, 5));
    QCOMPARE(m.panelUi.BtN(9).BackColor(), forms::Bgr(0x311B09));
}

void TstDispatcher::hoverPaintsOneButton() {
    TestProgram p;
    Main& m = p.start();
    QTest::mouseMove(&m.panelUi.BtN(20));
    QCOMPARE(m.panelUi.BtN(20).BackColor(), forms::Bgr(0x808000));
    QTest::mouseMove(&m.panelUi.BtN(27));
    // Entering one button has to reset the one left, even though the pointer did not touch the
    // window in between.
    QCOMPARE(m.panelUi.BtN(20).BackColor(), forms::Bgr(0x311B09));
    QCOMPARE(m.panelUi.BtN(27).BackColor(), forms::Bgr(0x808000));
    QTest::mouseMove(&m, QPoint(5, 5));
    QCOMPARE(m.panelUi.BtN(27).BackColor(), forms::Bgr(0x311B09));
}

void TstDispatcher::guardRefusesStandingsDuringLongWork() {
    TestProgram p;
    Main& m = p.start();
    m.panelUi.Frame5->SetVisible(true);
    {
        // The guard holds for the lifetime of this object, so it needs a name; a temporary would
        // end with its own statement, before the clicks.
        Main::LongWork busy(m);
        panel::BtN_Click(m, 4);  // refused: not even the opening steps run
        QVERIFY(m.panelUi.Frame5->Visible());
        panel::BtN_Click(m, 7);  // not guarded
        QVERIFY(!m.panelUi.Frame5->Visible());
    }
}

QTEST_MAIN(TstDispatcher)
#include "tst_dispatcher.moc"
