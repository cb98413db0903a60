#include "state/Main.h"

#include "app/AppDesign.h"
#include "app/Favourite.h"
#include "app/Startup.h"
#include "clubs/ClubsDesign.h"
#include "entry/EntryDesign.h"
#include "panel/Dispatcher.h"
#include "panel/PanelDesign.h"
#include "standings/StandingsDesign.h"

Main::Main(const QString& programFolder, const platform::Services& services,
           platform::SettingsStore& store, const QString& name)
    : svc(services),
      ini(programFolder),
      settings(store, name),
      config(app::ServerConfig::load(ini)),
      appName(name) {
    setObjectName(QStringLiteral("Main"));
    setMouseTracking(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    SetFormSize(formWidth_, formHeight_);

    // Containers first: the command buttons go into the other panels.
    app::buildApp(*this);
    entry::buildEntry(*this);
    standings::buildStandings(*this);
    clubs::buildClubs(*this);
    panel::buildPanel(*this);
    standings::stackStandings(*this);

    app::wireApp(*this);
    entry::wireEntry(*this);
    standings::wireStandings(*this);
    clubs::wireClubs(*this);
    panel::wirePanel(*this);
    app::wireFavourite(*this);
    panel::wireDispatcher(*this);
    QObject::connect(this, &Main::unloading, this, [this] { app::MainUnload(*this); });
}

void Main::Load() { app::MainLoad(*this); }
