#include "support/TestProgram.h"

#include <QFile>

#include "app/Season.h"

namespace testing {

QString shippedSeasonPath() { return QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt"); }

QByteArray wholeSeasonResults() {
    app::Season s;
    app::ChargeSaison(s, shippedSeasonPath());
    const auto some = [](bool present, const char* value) {
        return present ? QString::fromLatin1(value) : QString();
    };
    QByteArray out = "[Resultats]\r\n";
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

TestProgram::TestProgram(bool withSeason)
    : store_(std::make_unique<platform::SettingsStore>(settingsDir_.path())) {
    printer = std::make_unique<PdfPrinter>(dir_.filePath(QStringLiteral("printed.pdf")));
    if (withSeason) QFile::copy(shippedSeasonPath(), path(QStringLiteral("2024.txt")));
}

TestProgram::~TestProgram() { main_.reset(); }

QString TestProgram::resultsPath() const { return path(QStringLiteral("ResultatsQ22024.ini")); }

void TestProgram::writeFile(const QString& name, const QByteArray& content) {
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(content);
}

QByteArray TestProgram::readFile(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

platform::Services TestProgram::services() {
    platform::Services s;
    s.clock = &clock;
    s.dialogs = &dialogs;
    s.shell = &shell;
    s.clipboard = &clipboard;
    s.printer = printer.get();
    s.downloader = downloader ? downloader.get() : &httpDownloader_;
    s.lifecycle = &lifecycle;
    return s;
}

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
    m.Timer2->SetInterval(1000 * 1000 * 1000);
    m.Load();
    return m;
}

void TestProgram::close() {
    if (main_) main_->close();
    main_.reset();
}

}  // namespace testing
