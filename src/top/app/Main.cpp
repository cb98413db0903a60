#include "state/Main.h"

#include "app/AppDesign.h"
#include "app/Favourite.h"
#include "app/Startup.h"
#include "clubs/ClubsDesign.h"
#include "entry/EntryDesign.h"
#include "panel/Dispatcher.h"
#include "panel/PanelDesign.h"
#include "standings/StandingsDesign.h"
#include "state/AppControls.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

Main::Main(const QString& programFolder, const platform::Services& services,
           platform::SettingsStore& store, const QString& name)
    : appOwned_(std::make_unique<app::AppControls>()),
      standingsOwned_(std::make_unique<standings::StandingsControls>()),
      entryOwned_(std::make_unique<entry::EntryControls>()),
      clubsOwned_(std::make_unique<clubs::ClubsControls>()),
      panelOwned_(std::make_unique<panel::PanelControls>()),
      appUi(*appOwned_),
      standingsUi(*standingsOwned_),
      entryUi(*entryOwned_),
      clubsUi(*clubsOwned_),
      panelUi(*panelOwned_),
      appPanel(*appOwned_),
      standingsPanel(*standingsOwned_),
      entryPanel(*entryOwned_),
      clubsPanel(*clubsOwned_),
      panels(*panelOwned_),
      svc(services),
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
