// Every command after every other, as a user trying the program out would:
// the window stays whole, no long work is left held, the pointer comes back.
#include <QtTest>

#include "forms/Runtime.h"
#include "panel/Dispatcher.h"
#include "standings/StandingsPanel.h"
#include "support/TestProgram.h"

using testing::TestProgram;

namespace {

// No network: every download fails at once.
class NoNetwork : public platform::Downloader {
  public:
    bool download(const QString&, const QString&, const platform::FileKind&) override {
        return false;
    }
};

}  // namespace

class TstEveryButton : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void eachAfterEach_data();
    void eachAfterEach();
};

void TstEveryButton::eachAfterEach_data() {
    QTest::addColumn<int>("first");
    for (int k = 1; k < 40; ++k) QTest::addRow("%d", k) << k;
}

void TstEveryButton::eachAfterEach() {
    QFETCH(int, first);
    TestProgram p;
    p.downloader = std::make_unique<NoNetwork>();
    p.writeResults(testing::fullSeasonResults());
    p.clock.set(QDateTime(QDate(2024, 3, 20), QTime(12, 0)));
    Main& m = p.start();
    for (int k = 1; k < 40; ++k) {
        panel::BtN_Click(m, first);
        panel::BtN_Click(m, k);
        if (m.standingsPanel.Label10.exists(5) && m.standingsPanel.Label10(5).Visible())
            QTest::mouseClick(&m.standingsPanel.Label10(5), Qt::LeftButton);
        QVERIFY2(!m.Ended(), qPrintable(QString::number(k)));
        QVERIFY(!m.LongWorkRunning());
        QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
    }
    // The results file is still whole.
    QVERIFY(p.readFile(QStringLiteral("ResultatsQ22024.ini")).startsWith("[Maj]"));
}

QTEST_MAIN(TstEveryButton)
#include "tst_every_button.moc"
