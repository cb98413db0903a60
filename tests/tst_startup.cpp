/*
 * Starts the window once over the shipped season, checks that it stays open under the expected
 * title, and can save a picture where STARTUP_PNG points.
 */
#include <QtTest>

#include "app/Constants.h"
#include "support/TestProgram.h"

using testing::TestProgram;

class TstStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rendersWindow();
};

void TstStartup::rendersWindow() {
    TestProgram p;
    Main& m = p.start();
    QVERIFY(!m.Ended());
    QCOMPARE(m.windowTitle(), QStringLiteral("Championnat de  Vexlo 2 (2023 - 2024)"));
    const QString out = qEnvironmentVariable("STARTUP_PNG");
    if (!out.isEmpty()) m.grab().save(out);
}

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
