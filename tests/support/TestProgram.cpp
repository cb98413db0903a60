/*
 * Supplies season and result data for tests and runs the main window in folders of its own with
 * the doubles as its services. Files are written first, then start() builds the window and loads
 * it, and close() destroys it so that the next window() acts as a restart on the same files and
 * settings. The generated results depend on the shipped season file and fixed formulas or a fixed
 * seed, so tests can rely on them.
 */
#include "support/TestProgram.h"

#include <QFile>

#include "app/Season.h"
#include "clubs/ClubsPanel.h"
#include "state/StandingsControls.h"

namespace testing {

QString shippedSeasonPath() { return QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt"); }

QByteArray wholeSeasonResults() {
    app::Season s;
    app::ChargeSaison(s, shippedSeasonPath());
    const auto some = [](bool present, const char* value) {
        return present ? QString::fromLatin1(value) : QString();
    };
    QByteArray out = "[Resultats]\r\n";
    // The match number k decides every field, which varies the scores and leaves some optional
    // fields empty. For a pair AB, k = 1 gives "A||1|3|2|2||B": eight fields, the number
    // ResMatch::parse asks for.
    for (int k = 1; k <= 380; ++k) {
        const QStringList f = s.MatchCAL[size_t(k)].split(u'|');
        out += QStringLiteral("%1%2=%3|%4|%5|%6|%7|%8|%9|%10\r\n")
                   .arg(f[0], f[1], f[2].left(1), some(k % 11 == 0, "1"))
                   .arg(k % 3)
                   .arg(k * 7 % 4)
                   .arg(k * 5 % 3)
                   .arg(some(k % 4 == 1, "2"), some(k % 13 == 0, "1"), f[2].mid(1))
                   .toLatin1();
    }
    return out;
}

QByteArray smallSeason() {
    QByteArray s = "Petite saison\r\n\r\nVERSION|1\r\n\r\n";
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo",   "Foxtrot", "Golf",
                             "Hotel", "India", "Juliett", "Kilo",  "Lima",   "Mike",    "November",
                             "Oscar", "Papa",  "Quebec",  "Romeo", "Sierra", "Tango"})
        s += "EQU|" + QByteArray(name) + "\r\n";
    s += "\r\nJOU|1|01/03/2024\r\nJOU|2|15/03/2024\r\n";
    // From the third on, the dates follow weekly after 15/03/2024: j = 3 gives 22/03/2024 and j =
    // 38 gives 22/11/2024.
    for (int j = 3; j <= 38; ++j)
        s += "JOU|" + QByteArray::number(j) + '|' +
             QDate(2024, 3, 15).addDays(7 * (j - 2)).toString(u"dd/MM/yyyy").toLatin1() + "\r\n";
    return s + "\r\nCAL|1|AB\r\nCAL|1|CD\r\nCAL|1|EF\r\nCAL|2|BA\r\n";
}

// Rows count from 0, and -1 means that none of the 20 rows shows this name.
int rowOf(const Main& m, const QString& club) {
    for (int r = 0; r < 20; ++r)
        if (m.standingsUi.Tclass(r).Text() == club) return r;
    return -1;
}

QByteArray fullSeasonResults() {
    app::Season s;
    app::ChargeSaison(s, shippedSeasonPath());
    QByteArray ini = "[Maj]\r\nMaj=26 mai 22:10\r\n[Pseudo]\r\nPseudo=Arbitre\r\n[Resultats]\r\n";
    // A fixed seed gives the same number sequence on each run. The unsigned arithmetic wraps at 32
    // bits on purpose of the formula, and the low 8 bits are shifted out because they repeat after
    // short periods in such a generator.
    quint32 alea = 20232024;
    auto suivant = [&alea](int n) {
        alea = alea * 1664525u + 1013904223u;
        return int((alea >> 8) % quint32(n));
    };
    for (int k = 1; k <= 380; ++k) {
        const QStringList f = s.MatchCAL[k].split(QLatin1Char('|'));
        const QByteArray paire = f.value(2).toLatin1();
        // A calendar entry without a two-letter pair gets no result line.
        if (paire.size() != 2) continue;
        // suivant(8) / 7 is 1 only for a draw of 7, so about one time in eight, and 0 otherwise;
        // suivant(4) gives 0 to 3.
        ini += f[0].toLatin1() + f[1].toLatin1() + "=" + paire.left(1) + "|" +
               QByteArray::number(suivant(8) / 7) + "|" + QByteArray::number(suivant(4)) + "|" +
               QByteArray::number(suivant(4)) + "|" + QByteArray::number(suivant(4)) + "|" +
               QByteArray::number(suivant(4)) + "|" + QByteArray::number(suivant(8) / 7) + "|" +
               paire.right(1) + "\r\n";
    }
    return ini + "[BonMal]\r\nC=-3\r\nK=2\r\n";
}

// Without the season the folder has no 2024.txt, for tests of a missing file or with their own
// season.
TestProgram::TestProgram(bool withSeason)
    : store_(std::make_unique<platform::SettingsStore>(settingsDir_.path())) {
    printer = std::make_unique<PdfPrinter>(dir_.filePath(QStringLiteral("printed.pdf")));
    if (withSeason) QFile::copy(shippedSeasonPath(), path(QStringLiteral("2024.txt")));
    // Downloads a test did not serve itself go to a closed local port, never
    // to the default server out there.
    writeFile(QStringLiteral("championnat.ini"), serverOnly());
}

QByteArray TestProgram::serverOnly(const QString& url) {
    return "[Serveur]\r\nUrlServeur=" + url.toLatin1() + "\r\n";
}

// The window goes first because it was given plain pointers to the doubles, which are members
// destroyed after this body.
TestProgram::~TestProgram() { main_.reset(); }

QString TestProgram::resultsPath() const { return path(QStringLiteral("ResultatsQ22024.ini")); }

void TestProgram::writeFile(const QString& name, const QByteArray& content) {
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(content);
}

// A missing file and an empty one both come back as an empty array.
QByteArray TestProgram::readFile(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The test keeps ownership of everything handed out here. otherShell and downloader are looked at
// when the window is built, so a replacement has to be set before the first window() or start().
platform::Services TestProgram::services() {
    platform::Services s;
    s.clock = &clock;
    s.dialogs = &dialogs;
    s.shell = otherShell ? otherShell.get() : &shell;
    s.clipboard = &clipboard;
    s.printer = printer.get();
    s.downloader = downloader ? downloader.get() : &httpDownloader_;
    s.lifecycle = &lifecycle;
    return s;
}

// The window is built on first use and kept, so a test can reach it before Load runs; after
// close() the next call builds a new one.
Main& TestProgram::window() {
    if (!main_)
        main_ =
            std::make_unique<Main>(folder(), services(), *store_, QStringLiteral("championnat"));
    return *main_;
}

Main& TestProgram::start() {
    Main& m = window();
    // The crest strip moves only when a test ticks it (clubs::Timer2_Timer):
    // a real 15 ms timer would move it during any wait of a test.
    m.clubsPanel.Timer2->SetInterval(1000 * 1000 * 1000);
    m.Load();
    return m;
}

Main& TestProgram::startStill(const QByteArray& resultsIni) {
    writeResults(resultsIni);
    // Queued before start() so that the first message box gets No; if loading shows none, the
    // answer waits for the next box.
    dialogs.answers.push_back(platform::MsgAnswer::No);
    Main& m = start();
    // Set once more so that the long interval holds whatever Load did to the timer.
    m.clubsPanel.Timer2->SetInterval(1000 * 1000 * 1000);
    return m;
}

void TestProgram::close() {
    if (main_) main_->close();
    main_.reset();
}

}  // namespace testing
