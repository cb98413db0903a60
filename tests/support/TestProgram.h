#pragma once
// A program folder in a temporary directory, with its settings store, fake
// services and, once built, the main window over it.

#include <QTemporaryDir>
#include <memory>

#include "state/Main.h"
#include "support/Fakes.h"

namespace testing {

class TestProgram {
  public:
    // Copies the shipped season data file unless withSeason is false.
    explicit TestProgram(bool withSeason = true);
    ~TestProgram();

    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString settingsFolder() const { return settingsDir_.path(); }
    QString resultsPath() const;

    // Writes a file of the program folder, bytes as given.
    void writeFile(const QString& name, const QByteArray& content);
    void writeResults(const QByteArray& iniContent) {
        writeFile(QStringLiteral("ResultatsQ22024.ini"), iniContent);
    }
    QByteArray readFile(const QString& name) const;
    // A championnat.ini that names only the server, by default a closed port
    // of 127.0.0.1, which every program folder starts with.
    static QByteArray serverOnly(const QString& url = QStringLiteral("http://127.0.0.1:1/"));

    // Builds the window (not loaded yet).
    Main& window();
    // Builds the window and runs its start-up.
    Main& start();
    // Writes the results file, then starts with the stale-data question, if
    // asked, answered No; the crest strip's ticks are left to the test.
    Main& startStill(const QByteArray& resultsIni);
    // Closes and destroys the window, as at the end of the run.
    void close();

    platform::Services services();
    platform::SettingsStore& store() { return *store_; }

    FixedClock clock;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    RecordingClipboard clipboard;
    std::unique_ptr<PdfPrinter> printer;
    std::unique_ptr<platform::Downloader> downloader;  // set by download tests
    std::unique_ptr<platform::Shell> otherShell;       // in place of the recorder
    RecordingLifecycle lifecycle;

  private:
    QTemporaryDir dir_;
    QTemporaryDir settingsDir_;
    std::unique_ptr<platform::SettingsStore> store_;
    std::unique_ptr<Main> main_;
    platform::HttpDownloader httpDownloader_;
};

// The season data file shipped with the program.
QString shippedSeasonPath();

// A results file of the shipped season with every match played, scores and
// cards varied by the fixture's number.
QByteArray wholeSeasonResults();

// A season of twenty clubs and 38 match days at midnight, 1 March 2024 then
// from 15 March weekly, whose fixtures are day 1 "AB", "CD", "EF" and day 2 "BA".
QByteArray smallSeason();

// The standings row that shows club, -1 for none.
int rowOf(const Main& m, const QString& club);

// A results file with every fixture of the shipped season stored, varied
// enough that the standings have ties to break now and then.
QByteArray fullSeasonResults();

}  // namespace testing
