#include "app/AppMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "state/Main.h"
#include "platform/QtServices.h"
#include "platform/SettingsStore.h"

int appMain(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QCoreApplication::setApplicationName(appName);

    // Qt's own buttons (Oui / Non / Annuler) in French, as the rest of the program.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    platform::QtServices services;
    platform::SettingsStore store(platform::SettingsStore::defaultFolder());
    Main window(QCoreApplication::applicationDirPath(), services.services(), store, appName);
    window.Load();
    // Closed during the start-up, the window will not come back to end the loop.
    if (window.Ended() || window.isHidden()) return 0;
    return application.exec();
}
