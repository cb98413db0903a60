#pragma once
// The main window: it owns every control, grouped by the subsystem that fills
// them, and the window's shared variables. The procedures of each subsystem
// are free functions over Main, in that subsystem's folder; the window is
// built and started on the top floor (top/app/Main.cpp).

#include <QWidget>
#include <array>
#include <memory>

#include "app/Season.h"
#include "app/Settings.h"
#include "app/Storage.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

// The control groups: a file includes the groups it reads, so that touching
// one group rebuilds its readers alone. Each subsystem has two: the controls
// that other subsystems read, in state/, and its own, in its folder.
namespace app {
struct AppControls;
struct AppPanel;
}  // namespace app
namespace standings {
struct StandingsControls;
struct StandingsPanel;
}  // namespace standings
namespace entry {
struct EntryControls;
struct EntryPanel;
}  // namespace entry
namespace clubs {
struct ClubsControls;
struct ClubsPanel;
}  // namespace clubs
namespace panel {
struct PanelControls;
struct Panels;
}  // namespace panel

class Main : public QWidget {
    Q_OBJECT
    // A group made and deleted on the top floor, where its type is complete:
    // the shared state names the subsystems' own groups, never includes them.
    template <typename T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;
    // Made before the references below are bound to them.
    Owned<app::AppControls> appOwned_;
    Owned<standings::StandingsControls> standingsOwned_;
    Owned<entry::EntryControls> entryOwned_;
    Owned<clubs::ClubsControls> clubsOwned_;
    Owned<panel::PanelControls> panelOwned_;
    Owned<app::AppPanel> appPanelOwned_;
    Owned<standings::StandingsPanel> standingsPanelOwned_;
    Owned<entry::EntryPanel> entryPanelOwned_;
    Owned<clubs::ClubsPanel> clubsPanelOwned_;
    Owned<panel::Panels> panelsOwned_;

  public:
    // programFolder: where the season data, the results file and championnat.ini
    // lie. appName: the executable's name, the settings store's application.
    Main(const QString& programFolder, const platform::Services& services,
         platform::SettingsStore& store, const QString& appName);
    ~Main() override;

    // The Load handler: the start-up sequence. The window shows during it.
    void Load();

    // The window's own size in twips, frame included, as the toolkit measures it.
    int FormWidth() const { return formWidth_; }
    int FormHeight() const { return formHeight_; }
    void SetFormSize(int width, int height);

    // Ends the program at once, without the Unload handler (nothing saved).
    void EndWithoutSaving();
    bool Ended() const { return ended_; }
    // The window has been closed or the program ended: nothing more may run
    // of the work that was waiting meanwhile.
    bool RunOver() const { return ended_ || closed_; }

    // Work that lets window events run takes this guard: while one is running,
    // commands that would write the results file or start a standings
    // computation are refused.
    class LongWork {
      public:
        explicit LongWork(Main& m) : m_(m) { ++m_.longWork_; }
        ~LongWork() { --m_.longWork_; }
        LongWork(const LongWork&) = delete;
        LongWork& operator=(const LongWork&) = delete;

      private:
        Main& m_;
    };
    bool LongWorkRunning() const { return longWork_ > 0; }

    // The controls that other subsystems read, grouped by the subsystem that
    // fills them.
    app::AppControls& appUi;
    standings::StandingsControls& standingsUi;
    entry::EntryControls& entryUi;
    clubs::ClubsControls& clubsUi;
    panel::PanelControls& panelUi;

    // Each subsystem's own controls, which no other subsystem reads.
    app::AppPanel& appPanel;
    standings::StandingsPanel& standingsPanel;
    entry::EntryPanel& entryPanel;
    clubs::ClubsPanel& clubsPanel;
    panel::Panels& panels;

    // The outside world and the stores.
    platform::Services svc;
    app::Storage ini;
    app::Settings settings;
    app::ServerConfig config;
    QString appName;

    // Season tables, read once at start.
    app::Season saison;
    app::BonMalTable BonMalEquipe{};

    // Window variables shared across subsystems.
    QString EqPref;
    QString OldOB;
    std::array<QString, 39> ClassJournee;

  Q_SIGNALS:
    // MouseMove over the window's own background.
    void mouseMoved(int button, int shift, int x, int y);
    // ValideResultats has written the entry grid: the standings and the match
    // day's arrows are computed again.
    void resultsSaved();
    // The window is closing, not ended from code: the Unload handler runs.
    void unloading();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    int formWidth_ = 14655;
    int formHeight_ = 10950;
    bool ended_ = false;
    bool closed_ = false;
    int longWork_ = 0;
};
