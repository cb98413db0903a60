// A program that saves match day 1 and its stamp into the results file of
// the folder given, round after round, until it is killed: each round writes
// the round's number into every field, as a "Valider" of the whole day does.
#include <QCoreApplication>

#include "app/Constants.h"
#include "app/Storage.h"
#include "platform/Profile.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    const app::Storage storage(QString::fromLocal8Bit(argv[1]));
    for (long round = 1;; ++round) {
        const QString n = QString::number(round);
        std::vector<platform::ProfileEntry> day{{QStringLiteral("Maj"), QStringLiteral("Maj"), n}};
        for (int M = 0; M < 10; ++M)
            day.push_back({QStringLiteral("Resultats"), app::CleMatch(1, M),
                           QStringLiteral("A|0|%1|%1|%1|%1|0|B").arg(n)});
        storage.EcrireIni(app::FichierResultats, day);
    }
}
