/*
 * Opens and closes the about and configuration panels as blocks of the label-buttons' dispatcher,
 * which learns from the returned Suite whether to go on. The two opening blocks are toggles: a
 * visible panel is hidden and Stop returned, otherwise it is shown and raised, and Continue
 * returned. The about panel also replaces the donors panel, and closing it brings Frame12 back.
 */
#include "panel/Community.h"

#include "app/Constants.h"
#include "clubs/Blasons.h"
#include "entry/JourneeCourante.h"
#include "forms/Runtime.h"
#include "panel/Donateurs.h"
#include "panel/DonateursCore.h"
#include "panel/Panels.h"
#include "state/ClubsControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace panel {

namespace {

constexpr int ContactLabel = 5;
constexpr int VersionLabel = 6;

void Label24_Click(Main& m, int Index) {
    // One handler serves the whole Label24 array; only label 5 opens the contact address.
    if (Index != ContactLabel) return;
    m.svc.shell->open(contactAddress(m.config.UrlServeur, app::TitreSaison, app::VersionMajor,
                                     app::VersionMinor));
    forms::DoEvents();
}

}  // namespace

Suite APropos(Main& m) {
    if (m.panels.FraAP->Visible()) {
        m.panels.FraAP->SetVisible(false);
        m.standingsUi.Frame12->SetVisible(true);
        return Suite::Stop;
    }
    clubs::hideFormDots(m);
    m.panels.Label24(VersionLabel)
        .SetCaption(QStringLiteral("Version: %1.%2.%3")
                        .arg(app::VersionMajor)
                        .arg(app::VersionMinor)
                        .arg(app::VersionRevision));
    m.panelUi.FraDon->SetVisible(false);
    StopDefilDon(m.panelUi);
    m.panels.FraAP->SetVisible(true);
    m.panels.FraAP->ZOrder();
    standings::fitRowLines(m.standingsUi, false);
    return Suite::Continue;
}

Suite FermerAPropos(Main& m) {
    m.panels.FraAP->SetVisible(false);
    m.standingsUi.Frame12->SetVisible(true);
    // Opening fitted the rows with false; closing fits them to whatever state Frame7 is in now.
    standings::fitRowLines(m.standingsUi, m.standingsUi.Frame7->Visible());
    return Suite::Continue;
}

Suite Configuration(Main& m) {
    if (m.panels.FraCon->Visible()) {
        m.panels.FraCon->SetVisible(false);
        return Suite::Stop;
    }
    // Drops the mark of an earlier visit, since FermerConfiguration acts only on the tag "T".
    m.panels.LabEQPref->Tag.clear();
    m.panels.FraCon->SetVisible(true);
    m.panels.FraCon->ZOrder();
    // Filled once: later openings keep the list, and the crest with it.
    if (m.panels.List6->ListCount() < 10) {
        m.panels.List6->Clear();
        // Goes in ahead of the clubs, so club k is added as entry k + 1.
        m.panels.List6->AddItem(QStringLiteral("Aucune"));
        for (int k = 0; k < app::ClubCount; ++k) {
            const QString& name = m.saison.NomEQU[size_t(k)];
            m.panels.List6->AddItem(name);
            if (name == m.EqPref && m.clubsUi.ImBlas.exists(k))
                m.panels.Image9->SetPicture(m.clubsUi.ImBlas(k).Picture());
        }
    }
    return Suite::Continue;
}

Suite FermerConfiguration(Main& m) {
    if (m.panels.LabEQPref->Tag == QLatin1String("T")) entry::AfficheJourneeCourante(m);
    return Suite::Continue;
}

void wireCommunity(Main& m) {
    for (auto& [k, label] : m.panels.Label24) {
        // The connection outlives the loop, so the key is copied and captured by value.
        const int index = k;
        QObject::connect(label, &forms::Label::clicked, &m,
                         [&m, index] { Label24_Click(m, index); });
    }
}

}  // namespace panel
