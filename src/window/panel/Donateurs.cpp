/*
 * Shows the donors one after another in a panel that takes the place of Frame7. Partenaires shows
 * the panel first, then ChargeDonateurs refreshes the local file if it is stale and copies its
 * entries into List5, through which Timer1 steps tick by tick. FraDon's Tag remembers whether
 * Frame7 was visible, and both ways of closing restore it from there. Events may run during
 * DoEvents or a download, so RunOver is tested before the work goes on.
 */
#include "panel/Donateurs.h"

#include <QFile>
#include <QFileInfo>

#include "clubs/Blasons.h"
#include "forms/Runtime.h"
#include "panel/DonateursCore.h"
#include "panel/Panels.h"
#include "panel/UpdateCore.h"
#include "platform/Numbers.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace panel {

namespace {

// The two texts FraDon's Tag can hold for Frame7's visibility; giveFrame7Back must compare with
// the same ones Partenaires stores.
const QString Shown = QStringLiteral("True");
const QString Hidden = QStringLiteral("False");

QString localList(const Main& m) { return m.ini.path(FichierDonateurs); }

// Frame7 as it was when the panel opened; a tag that says neither leaves it.
void giveFrame7Back(Main& m) {
    if (m.panelUi.FraDon->Tag == Shown || m.panelUi.FraDon->Tag == Hidden)
        m.standingsUi.Frame7->SetVisible(m.panelUi.FraDon->Tag == Shown);
    standings::fitRowLines(m.standingsUi, m.standingsUi.Frame7->Visible());
}

}  // namespace

void ChargeDonateurs(Main& m) {
    const QString local = localList(m);
    const QFileInfo info(local);
    if (donorsListStale(info.exists(), info.lastModified(), m.svc.clock->now())) {
        // When a needed download fails, List5 keeps its entries and the ticker is not started from
        // here.
        if (!Telecharge(*m.svc.downloader, donorsAddress(m.config.UrlServeur), local,
                        donorsListKind()))
            return;
        if (m.RunOver()) return;
    }
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly)) return;
    const DonorsList list = readDonors(file);
    m.panels.List5->Clear();
    for (const QString& entry : list.entries) m.panels.List5->AddItem(entry);
    // The panel may have closed while the list came: a ticker behind it would
    // keep hiding the form dots.
    if (list.complete && m.panelUi.FraDon->Visible()) m.panelUi.Timer1->SetEnabled(true);
}

void MajDonateurs(Main& m) {
    if (!Telecharge(*m.svc.downloader, donorsAddress(m.config.UrlServeur), localList(m),
                    donorsListKind()))
        return;
    if (m.RunOver()) return;
    // The button's Click: the dispatcher runs block 16.
    Q_EMIT m.panelUi.BtN(16).clicked();
}

void Timer1_Timer(Main& m) {
    // The position lives between ticks as text in List5's Tag: read here, replaced by step.next at
    // the end.
    const int p = int(platform::val(m.panels.List5->Tag));
    clubs::hideFormDots(m);
    QStringList entries;
    for (int k = 0; k < m.panels.List5->ListCount(); ++k) entries << m.panels.List5->List(k);
    const TickerStep step = tickerStep(entries, p);
    m.panels.Label18->SetForeColor(step.colour);
    m.panels.Label18->SetCaption(step.caption);
    m.panels.List5->Tag = QString::number(step.next);
}

void FraDon_MouseMove(Main& m) { m.panelUi.Timer1->SetEnabled(true); }

Suite Partenaires(Main& m) {
    if (!m.panelUi.FraDon->Visible()) {
        clubs::hideFormDots(m);
        // Must come before Frame7 is hidden below, or the tag would record Hidden every time.
        m.panelUi.FraDon->Tag = m.standingsUi.Frame7->Visible() ? Shown : Hidden;
        m.panelUi.FraDon->SetVisible(true);
        m.standingsUi.Frame7->SetVisible(false);
        standings::fitRowLines(m.standingsUi, false);
        // Lets the opened panel paint before a download that may take a while.
        forms::DoEvents();
        if (m.RunOver()) return Suite::Stop;
        ChargeDonateurs(m);
        return Suite::Continue;
    }
    StopDefilDon(m.panelUi);
    m.panelUi.FraDon->SetVisible(false);
    giveFrame7Back(m);
    clubs::hideFormDots(m);
    return Suite::Stop;
}

Suite FermerPartenaires(Main& m) {
    m.panelUi.FraDon->SetVisible(false);
    StopDefilDon(m.panelUi);
    giveFrame7Back(m);
    m.standingsUi.Frame12->SetVisible(true);
    return Suite::Continue;
}

void wireDonateurs(Main& m) {
    QObject::connect(m.panelUi.Timer1, &forms::Timer::timer, &m, [&m] { Timer1_Timer(m); });
    // The pointer over the ticker's label halts it; FraDon_MouseMove sets it going again from the
    // background.
    QObject::connect(m.panels.Label18, &forms::Label::mouseMoved, &m,
                     [&m] { StopDefilDon(m.panelUi); });
    QObject::connect(&m.panels.Image18(0), &forms::Image::clicked, &m,
                     [&m] { m.svc.shell->open(donationAddress(m.config.UrlServeur)); });
}

}  // namespace panel
