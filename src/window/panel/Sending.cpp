#include "panel/Sending.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "app/Constants.h"
#include "clubs/Blasons.h"
#include "entry/EntryGrid.h"
#include "entry/JourneeCourante.h"
#include "forms/Runtime.h"
#include "panel/Panels.h"
#include "panel/SendingCore.h"
#include "panel/UpdateCore.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "standings/Classement.h"
#include "state/AppControls.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace panel {

namespace {

constexpr int SendingButton = 13;
// The tracking aid's row lines over the standings table alone (Frame7 hidden).
constexpr double ContributorDays = 15;

// The results file as the contributor gives it to the sending page.
QString resultsFullPath(const Main& m) {
    return QDir::toNativeSeparators(QFileInfo(resultsPath(m.ini.folder())).absoluteFilePath());
}

void fillList(forms::ListBox& list, const Main& m, BonMalList kind) {
    list.Clear();
    for (const QString& entry : bonMalEntries(m.saison, m.BonMalEquipe, QLocale(), kind))
        list.AddItem(entry);
}

// Lets the window's events run; false when the window went meanwhile.
bool pause(const Main& m) {
    forms::DoEvents();
    return !m.RunOver();
}

}  // namespace

Suite ExpeFichier(Main& m) {
    m.standingsUi.Frame7->SetVisible(false);
    clubs::hideFormDots(m);
    standings::fitRowLines(m.standingsUi, false);

    fillList(*m.panels.List7, m, BonMalList::Panel);
    m.panels.Combo1->Clear();
    for (int i = 0; i < app::ClubCount; ++i) m.panels.Combo1->AddItem(m.saison.NomEQU[size_t(i)]);

    m.panels.Frame6->SetVisible(true);
    m.panelUi.Frame5->SetVisible(true);
    m.entryUi.Label27(0).SetVisible(false);
    m.entryUi.Label27(1).SetVisible(false);

    m.panels.Text1->SetText(m.panels.Label14->Caption());
    m.panels.Text2->SetText(m.ini.LireIni(app::FichierResultats, QStringLiteral("CV"),
                                          QStringLiteral("CV"), QStringLiteral("-")));
    m.panels.Label16->SetCaption(QString::number(app::VersionMajor) + u'.' +
                                 QString::number(app::VersionMinor));
    return Suite::Continue;
}

Suite Envoyer(Main& m) {
    // Commands that write the results file or recompute wait for the end.
    Main::LongWork guard(m);
    entry::ValideResultats(m);
    if (m.RunOver()) return Suite::Stop;

    m.panels.Text1->SetText(withoutAccents(m.panels.Text1->Text()));
    if (m.panels.Pseudo->Text().isEmpty()) {
        m.svc.dialogs->msgBox(QStringLiteral("Pseudo ??"));
        return Suite::Stop;
    }
    if (m.panelUi.MDP->Text().isEmpty()) {
        m.svc.dialogs->msgBox(QStringLiteral("Mot De Passe ??"));
        return Suite::Stop;
    }

    const auto write = [&m](const QString& section, const QString& value) {
        m.ini.EcrireIni(app::FichierResultats, section, section, value);
    };
    write(QStringLiteral("Maj"), platform::formatDate(platform::toDateValue(m.svc.clock->now()),
                                                      QStringLiteral("DD mmm hh:mm")));
    write(QStringLiteral("Pseudo"), m.panels.Pseudo->Text());
    write(QStringLiteral("Texte"), m.panels.Text1->Text());
    write(QStringLiteral("CV"), m.panels.Text2->Text());
    if (!pause(m)) return Suite::Stop;

    // The page takes the password in its query: that is where the server reads it.
    const QString address = sendingAddress(m.config.UrlServeur, app::TitreSaison,
                                           m.panels.Pseudo->Text(), m.panelUi.MDP->Text());
    m.svc.clipboard->setText(resultsFullPath(m));
    if (!pause(m)) return Suite::Stop;
    m.svc.shell->open(address);
    if (!pause(m)) return Suite::Stop;

    m.panels.Frame6->SetVisible(false);
    entry::AfficheJourneeCourante(m);
    m.panelUi.BtN(SendingButton).SetVisible(false);
    return Suite::Continue;
}

Suite FermerExpedition(Main& m) {
    m.panels.Frame6->SetVisible(false);
    entry::AfficheJourneeCourante(m);
    return Suite::Continue;
}

Suite Inserer(Main& m) {
    forms::TextBox& box = m.panels.Text3(1);
    if (const auto whole = floorOfNumber(box.Text(), QLocale())) box.SetText(plainNumber(*whole));
    writeBonMal(m.ini, m.saison, m.panels.Combo1->Text(), box.Text());

    m.panels.List7->Clear();
    app::ChargeBonMal(m.ini, m.BonMalEquipe);
    fillList(*m.panels.List7, m, BonMalList::Panel);
    int whole = 0;
    standings::CalculClassement(m, whole, false);
    return Suite::Continue;
}

Suite BonusMalus(Main& m) {
    if (m.panels.List8->Visible()) {
        m.panels.List8->SetVisible(false);
        return Suite::Stop;
    }
    fillList(*m.panels.List8, m, BonMalList::Menu);
    m.panels.List8->SetVisible(true);
    m.panels.List8->raise();
    return Suite::Continue;
}

Suite Sauvegarde(Main& m) {
    // A copy that cannot be made says nothing.
    makeDatedBackup(m.ini.folder(), m.svc.clock->now());
    return Suite::Continue;
}

Suite DreamTeam(Main& m) {
    DemandeMDP(m);
    return Suite::Continue;
}

void DemandeMDP(Main& m) {
    const QString answer = m.svc.dialogs->inputBox(QStringLiteral("Mot de passe"), QString(),
                                                   QString(), platform::InputEcho::Masked);
    if (!answer.isEmpty() && answer == m.config.CodeAcces)
        m.panelUi.MDP->SetText(m.config.CodeAcces);
}

void Text1_Change(Main& m) {
    forms::TextBox& box = *m.panels.Text1;
    const QString before = box.Text();
    const QString after = withoutAccents(before);
    // Runs this rule again, which then changes nothing.
    if (after != before) box.SetText(after);
    m.panels.Label14->SetCaption(box.Text());
    if (box.Text() != before) box.setCursorPosition(int(box.Text().size()));
}

void Label8_Click(Main& m) {
    forms::Label& button = m.panelUi.BtN(SendingButton);
    if (!button.Visible() && m.panelUi.MDP->Text() == m.config.CodeAcces) {
        button.SetVisible(true);
        m.panelUi.Label21->Tag =
            platform::dateText(platform::toDateValue(m.svc.clock->now()) - ContributorDays);
    } else {
        button.SetVisible(false);
    }
}

void wireSending(Main& m) {
    QObject::connect(m.panels.Text1, &forms::TextBox::changed, &m, [&m] { Text1_Change(m); });
    QObject::connect(m.appUi.Label8, &forms::Label::clicked, &m, [&m] { Label8_Click(m); });
    QObject::connect(m.panelUi.Label21, &forms::Label::clicked, &m,
                     [&m] { m.svc.shell->open(resultsFullPath(m)); });
    QObject::connect(m.panels.List8, &forms::ListBox::clicked, &m,
                     [&m] { m.panels.List8->SetVisible(false); });
    QObject::connect(m.panels.Text2, &forms::TextBox::dblClicked, &m,
                     [&m] { m.panels.Text2->SetLocked(false); });
}

}  // namespace panel
