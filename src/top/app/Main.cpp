/*
 * Puts the main window together: the constructor allocates the control and panel groups, binds
 * references to them, builds the controls and then connects their events. Start-up work waits for
 * Load, which the caller runs once the window is complete.
 */
#include "state/Main.h"

#include "app/AppDesign.h"
#include "app/AppPanel.h"
#include "app/Favourite.h"
#include "app/Startup.h"
#include "clubs/ClubsDesign.h"
#include "clubs/ClubsPanel.h"
#include "entry/EntryDesign.h"
#include "entry/EntryPanel.h"
#include "panel/Dispatcher.h"
#include "panel/PanelDesign.h"
#include "panel/Panels.h"
#include "standings/StandingsDesign.h"
#include "standings/StandingsPanel.h"
#include "state/AppControls.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace {

// The deleter is a plain function pointer made here, where T is a complete type, so code that only
// sees the pointer's declaration can destroy the group without knowing T.
template <typename T>
std::unique_ptr<T, void (*)(T*)> make() {
    return {new T(), [](T* group) { delete group; }};
}

}  // namespace

// Members initialise in the order the class declares them, not the order written here. The owning
// pointers must therefore be declared before the references bound to them, and ini before config,
// which is loaded from it.
Main::Main(const QString& programFolder, const platform::Services& services,
           platform::SettingsStore& store, const QString& name)
    : appOwned_(make<app::AppControls>()),
      standingsOwned_(make<standings::StandingsControls>()),
      entryOwned_(make<entry::EntryControls>()),
      clubsOwned_(make<clubs::ClubsControls>()),
      panelOwned_(make<panel::PanelControls>()),
      appPanelOwned_(make<app::AppPanel>()),
      standingsPanelOwned_(make<standings::StandingsPanel>()),
      entryPanelOwned_(make<entry::EntryPanel>()),
      clubsPanelOwned_(make<clubs::ClubsPanel>()),
      panelsOwned_(make<panel::Panels>()),
      appUi(*appOwned_),
      standingsUi(*standingsOwned_),
      entryUi(*entryOwned_),
      clubsUi(*clubsOwned_),
      panelUi(*panelOwned_),
      appPanel(*appPanelOwned_),
      standingsPanel(*standingsPanelOwned_),
      entryPanel(*entryPanelOwned_),
      clubsPanel(*clubsPanelOwned_),
      panels(*panelsOwned_),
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
    // Qt fills a plain child widget's background from the palette only with this set.
    setAutoFillBackground(true);
    SetFormSize(formWidth_, formHeight_);

    // Containers first: the command buttons go into the other panels.
    app::buildApp(*this);
    entry::buildEntry(*this);
    standings::buildStandings(*this);
    clubs::buildClubs(*this);
    panel::buildPanel(*this);
    standings::stackStandings(*this);

    // Wiring comes after all building because the connections take the control pointers as they
    // are at that moment; wireFavourite, for one, needs List6 and LabEQPref to exist.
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
