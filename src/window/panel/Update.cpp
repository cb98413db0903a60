#include "panel/Update.h"

#include "app/Constants.h"
#include "entry/JourneeCourante.h"
#include "forms/Runtime.h"
#include "panel/Panels.h"
#include "panel/UpdateCore.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "standings/Classement.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"

namespace panel {

namespace {

constexpr double UpdateLockDays = 0.000694;

QString readResults(const Main& m, const QString& section, const QString& def) {
    return m.ini.LireIni(app::FichierResultats, section, section, def);
}

void showStamp(Main& m) {
    m.panelUi.LabMaj->SetCaption(readResults(m, QStringLiteral("Maj"), QString()));
    m.panelUi.LabMaj->SetToolTipText(readResults(m, QStringLiteral("Pseudo"), QString()));
}

void seasonStandings(Main& m) {
    int whole = 0;
    standings::CalculClassement(m, whole, false);
}

// Restores the pointer however the update leaves.
struct HourglassPointer {
    HourglassPointer() { forms::setScreenPointer(forms::Pointer::Hourglass); }
    ~HourglassPointer() { forms::setScreenPointer(forms::Pointer::Default); }
};

// A box of the update: the user answers with the normal pointer, and the
// hourglass comes back for the work that follows.
platform::MsgAnswer showBox(Main& m, const QString& prompt,
                            platform::MsgButtons buttons = platform::MsgButtons::Ok,
                            platform::MsgIcon icon = platform::MsgIcon::None,
                            const QString& title = {}) {
    forms::setScreenPointer(forms::Pointer::Default);
    const platform::MsgAnswer answer = m.svc.dialogs->msgBox(prompt, buttons, icon, title);
    forms::setScreenPointer(forms::Pointer::Hourglass);
    return answer;
}

}  // namespace

void ControleVersions(Main& m) {
    const QString cv = readResults(m, QStringLiteral("CV"), QStringLiteral("-"));
    if (isNewerVersion(cv)) {
        const QString question = QStringLiteral(
            "Une version plus récente du logiciel est disponible, voulez vous la télécharger ?");
        if (showBox(m, question, platform::MsgButtons::YesNo, platform::MsgIcon::None,
                    m.appName + QStringLiteral(" Version ") + cv) == platform::MsgAnswer::Yes) {
            removeBackup(m.ini.folder());
            m.svc.shell->open(homeAddress(m.config.UrlServeur));
            m.EndWithoutSaving();
            return;
        }
    }

    // The season tables in memory stay those read at start: a newer file takes
    // effect at the next start, and is fetched again until then.
    const QString published = readResults(m, QStringLiteral("VersionEQU"), QStringLiteral("-"));
    if (platform::val(published) > m.saison.VersionEQU) {
        const bool received =
            Telecharge(*m.svc.downloader, seasonAddress(m.config.UrlServeur, app::TitreSaison),
                       m.ini.path(app::FichierSaison), seasonFileKind());
        if (m.RunOver()) return;
        if (!received) showBox(m, QStringLiteral("Mise a jour incomplete"));
    }

    m.panels.Label14->SetCaption(readResults(m, QStringLiteral("Texte"), QString()));
    showStamp(m);
    if (m.panels.Pseudo->Text() == m.panelUi.LabMaj->ToolTipText())
        m.panelUi.LabMaj->SetForeColor(stampColours::Later);

    const bool news = !m.panels.Label14->Caption().isEmpty();
    m.panelUi.Frame5->SetVisible(news);
    m.entryUi.Label27(0).SetVisible(!news);
    m.entryUi.Label27(1).SetVisible(!news);
}

bool UpdateLocked(const Main& m) {
    const QString& last = m.panelUi.BtN(9).Tag;
    if (last.isEmpty()) return false;
    platform::DateValue when = 0;
    if (!platform::toDate(last, when)) return false;
    return platform::toDateValue(m.svc.clock->now()) - when < UpdateLockDays;
}

Suite MiseAJour(Main& m) {
    if (UpdateLocked(m)) return Suite::Stop;
    m.panelUi.BtN(9).Tag = platform::dateText(platform::toDateValue(m.svc.clock->now()));

    Main::LongWork guard(m);
    HourglassPointer hourglass;
    const QString folder = m.ini.folder();
    const QString previousStamp = readResults(m, QStringLiteral("Maj"), QString());

    saveBackup(folder);
    forms::DoEvents();
    if (!Telecharge(*m.svc.downloader, resultsAddress(m.config.UrlServeur), resultsPath(folder),
                    resultsFileKind())) {
        restoreBackup(folder);
        if (m.RunOver()) return Suite::Stop;
        showBox(m, QStringLiteral("Erreur de connexion !"), platform::MsgButtons::Ok,
                platform::MsgIcon::Information, app::TitreSaison);
        seasonStandings(m);
        return Suite::Stop;
    }

    forms::DoEvents();
    // The program may have been quit, or the window closed, while the download waited.
    if (!m.RunOver()) ControleVersions(m);
    if (m.RunOver()) {
        removeBackup(folder);
        return Suite::Stop;
    }

    app::ChargeBonMal(m.ini, m.BonMalEquipe);
    showStamp(m);
    m.panelUi.LabMaj->SetForeColor(
        stampColour(previousStamp, m.panelUi.LabMaj->Caption(), m.panels.Pseudo->Text(),
                    m.panelUi.LabMaj->ToolTipText(), m.svc.clock->now()));
    removeBackup(folder);

    forms::DoEvents();
    entry::AfficheJourneeCourante(m);
    seasonStandings(m);
    standings::AfficheEvol(
        m, int(platform::roundHalfEven(platform::val(m.entryUi.Label25->Caption()))));
    forms::DoEvents();

    m.panelUi.Frame5->SetVisible(!m.panels.Label14->Caption().isEmpty());
    return Suite::Continue;
}

}  // namespace panel
