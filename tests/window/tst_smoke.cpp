/*
 * A single test that succeeds once the program builds and starts.
 */
#include <QtTest>

class TstSmoke : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void builds() { QVERIFY(true); }
};

QTEST_GUILESS_MAIN(TstSmoke)
#include "tst_smoke.moc"
