#include "state/Main.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "app/Constants.h"
#include "app/Favourite.h"
#include "app/Startup.h"
#include "forms/Units.h"
#include "panel/Dispatcher.h"

namespace {

// The frame around the client area, as the platform draws a sizable window.
constexpr int FrameWidthTwips = 120;
constexpr int FrameHeightTwips = 465;

}  // namespace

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
    buildApp(*this);
    buildEntry(*this);
    buildStandings(*this);
    buildClubs(*this);
    buildPanel(*this);
    stackStandings();

    app::wireApp(*this);
    entry::wireEntry(*this);
    standings::wireStandings(*this);
    clubs::wireClubs(*this);
    panel::wirePanel(*this);
    app::wireFavourite(*this);
    panel::wireDispatcher(*this);
}

Main::~Main() = default;

void Main::Load() { app::MainLoad(*this); }

void Main::SetFormSize(int width, int height) {
    formWidth_ = width;
    formHeight_ = height;
    resize(forms::toPixels(width - FrameWidthTwips), forms::toPixels(height - FrameHeightTwips));
}

void Main::EndWithoutSaving() {
    ended_ = true;
    hide();
    if (svc.lifecycle) svc.lifecycle->endProgram();
}

void Main::closeEvent(QCloseEvent* e) {
    if (!ended_) app::MainUnload(*this);
    closed_ = true;
    e->accept();
}

void Main::mouseMoveEvent(QMouseEvent* e) {
    Q_EMIT mouseMoved(forms::buttonsOf(e->buttons()), forms::shiftOf(e->modifiers()),
                      forms::twipsX(e->position()), forms::twipsY(e->position()));
}
