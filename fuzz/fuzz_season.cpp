// The season data file reader on any bytes: it ends, and the tables keep
// their shapes.

#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "app/Season.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QBuffer file;
    file.setData(reinterpret_cast<const char*>(data), int(size));
    file.open(QIODevice::ReadOnly);
    app::Season season;
    app::ChargeSaison(season, file);

    // A fixture reads "day|number|clubs", each field free of "|".
    for (const QString& fixture : season.MatchCAL)
        check(fixture.isEmpty() || fixture.count(u'|') == 2);
    for (const QStringList& day : season.LiMatch)
        for (const QString& clubs : day) check(!clubs.contains(u'|'));
    check(!season.isWhole() || season.hasClubsAndDates());
    for (int k = 0; k <= 20; ++k) {
        const QString& name = season.NomEQU[size_t(k)];
        if (name.isEmpty()) continue;
        const int index = season.IndexEquipe(name);
        check(index <= k && season.NomEQU[size_t(index)] == name);
    }
    // The same bytes read again give the same tables.
    file.seek(0);
    app::Season again;
    app::ChargeSaison(again, file);
    check(again.NomEQU == season.NomEQU && again.MatchCAL == season.MatchCAL &&
          again.LiMatch == season.LiMatch && again.VersionEQU == season.VersionEQU);
    return 0;
}
