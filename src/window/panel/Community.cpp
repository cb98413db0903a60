#include "panel/Community.h"

#include "app/Constants.h"
#include "clubs/Blasons.h"
#include "entry/JourneeCourante.h"
#include "forms/Runtime.h"
#include "panel/Donateurs.h"
#include "panel/DonateursCore.h"
#include "state/Main.h"

namespace panel {

namespace {

constexpr int ContactLabel = 5;
constexpr int VersionLabel = 6;

void Label24_Click(Main& m, int Index) {
    if (Index != ContactLabel) return;
    m.svc.shell->open(contactAddress(m.config.UrlServeur, app::TitreSaison, app::VersionMajor,
                                     app::VersionMinor));
    forms::DoEvents();
}

}  // namespace

Suite APropos(Main& m) {
    if (m.FraAP->Visible()) {
        m.FraAP->SetVisible(false);
        m.Frame12->SetVisible(true);
        return Suite::Stop;
    }
    clubs::hideFormDots(m);
    m.Label24(VersionLabel)
        .SetCaption(QStringLiteral("Version: %1.%2.%3")
                        .arg(app::VersionMajor)
                        .arg(app::VersionMinor)
                        .arg(app::VersionRevision));
    m.FraDon->SetVisible(false);
    StopDefilDon(m);
    m.FraAP->SetVisible(true);
    m.FraAP->ZOrder();
    standings::fitRowLines(m, false);
    return Suite::Continue;
}

Suite FermerAPropos(Main& m) {
    m.FraAP->SetVisible(false);
    m.Frame12->SetVisible(true);
    standings::fitRowLines(m, m.Frame7->Visible());
    return Suite::Continue;
}

Suite Configuration(Main& m) {
    if (m.FraCon->Visible()) {
        m.FraCon->SetVisible(false);
        return Suite::Stop;
    }
    m.LabEQPref->Tag.clear();
    m.FraCon->SetVisible(true);
    m.FraCon->ZOrder();
    // Filled once: later openings keep the list, and the crest with it.
    if (m.List6->ListCount() < 10) {
        m.List6->Clear();
        m.List6->AddItem(QStringLiteral("Aucune"));
        for (int k = 0; k < app::ClubCount; ++k) {
            const QString& name = m.saison.NomEQU[size_t(k)];
            m.List6->AddItem(name);
            if (name == m.EqPref && m.ImBlas.exists(k)) m.Image9->SetPicture(m.ImBlas(k).Picture());
        }
    }
    return Suite::Continue;
}

Suite FermerConfiguration(Main& m) {
    if (m.LabEQPref->Tag == QLatin1String("T")) entry::AfficheJourneeCourante(m);
    return Suite::Continue;
}

void wireCommunity(Main& m) {
    for (auto& [k, label] : m.Label24) {
        const int index = k;
        QObject::connect(label, &forms::Label::clicked, &m,
                         [&m, index] { Label24_Click(m, index); });
    }
}

}  // namespace panel
