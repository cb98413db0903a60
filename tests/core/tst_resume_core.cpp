// The club summary box's figures over the shipped season and a results file
// made for each case.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Season.h"
#include "app/Storage.h"
#include "clubs/ResumeCore.h"

using namespace clubs;

namespace {

struct Folder {
    QTemporaryDir dir;
    app::Season season;
    Folder() { app::ChargeSaison(season, QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt")); }
    // The n-th fixture of the club of letter: its key and its two letters.
    QString key(const QString& letter, int n) const {
        return app::CleMatch(season.fixturesOf(letter).at(n));
    }
    QString pair(const QString& letter, int n) const {
        return season.fixturesOf(letter).at(n).section(u'|', 2);
    }
    void write(const QByteArray& results) {
        QFile f(dir.filePath(QStringLiteral("ResultatsQ22024.ini")));
        if (f.open(QIODevice::WriteOnly)) f.write("[Resultats]\r\n" + results);
    }
    ClubRecord record(const QString& letter) const {
        return clubRecord(season, app::Storage(dir.path()), letter);
    }
};

// The stored record of the club's n-th fixture with the two scores.
QByteArray result(const Folder& f, const QString& letter, int n, const char* home,
                  const char* away) {
    const QString p = f.pair(letter, n);
    return (f.key(letter, n) + u'=' + p[0] + QStringLiteral("|||") + QString::fromLatin1(home) +
            u'|' + QString::fromLatin1(away) + QStringLiteral("|||") + p[1] +
            QStringLiteral("\r\n"))
        .toLatin1();
}

}  // namespace

class TstResumeCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void eachResult_data();
    void eachResult();
    void texts();
    void noClub();
};

void TstResumeCore::eachResult_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    // homeWins, homeLosses, awayWins, awayLosses, draws of the club at home.
    QTest::addColumn<QList<int>>("atHome");
    QTest::newRow("win") << "3"
                         << "1" << QList<int>{1, 0, 0, 0, 0};
    QTest::newRow("loss") << "0"
                          << "2" << QList<int>{0, 1, 0, 0, 0};
    QTest::newRow("draw") << "1"
                          << "1" << QList<int>{0, 0, 0, 0, 1};
    QTest::newRow("goalless draw") << "0"
                                   << "0" << QList<int>{0, 0, 0, 0, 1};
    // Only the home score's text tells a draw from no score.
    QTest::newRow("no score") << ""
                              << "" << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("dashes") << "-"
                            << "-" << QList<int>{0, 0, 0, 0, 0};
}

void TstResumeCore::eachResult() {
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QList<int>, atHome);
    Folder f;
    // The same fixture, seen by its home club and by its away club.
    const QString pair = f.pair(QStringLiteral("A"), 0);
    f.write(result(f, QStringLiteral("A"), 0, qPrintable(home), qPrintable(away)));
    const ClubRecord h = f.record(pair.left(1));
    QCOMPARE((QList<int>{h.homeWins, h.homeLosses, h.awayWins, h.awayLosses, h.draws}), atHome);
    const ClubRecord a = f.record(pair.mid(1, 1));
    QCOMPARE((QList<int>{a.homeWins, a.homeLosses, a.awayWins, a.awayLosses, a.draws}),
             (QList<int>{0, 0, atHome[1], atHome[0], atHome[4]}));
}

void TstResumeCore::texts() {
    const ClubRecord r{8, 2, 4, 3, 3};
    QCOMPARE(winsText(r), QStringLiteral("Matches Gagnés: 12 (Dom:8) (Ext:4)"));
    QCOMPARE(lossesText(r), QStringLiteral("Matches Perdus: 5 (Dom:2) (Ext:3)"));
    QCOMPARE(drawsText(r), QStringLiteral("Matches Nuls: 3"));
    QCOMPARE(playedText(r), QStringLiteral("Matches Joués: 20"));
}

void TstResumeCore::noClub() {
    Folder f;
    f.write(result(f, QStringLiteral("A"), 0, "3", "1"));
    const ClubRecord r = f.record(QString());
    QCOMPARE(r.homeWins + r.homeLosses + r.awayWins + r.awayLosses + r.draws, 0);
}

QTEST_GUILESS_MAIN(TstResumeCore)
#include "tst_resume_core.moc"
