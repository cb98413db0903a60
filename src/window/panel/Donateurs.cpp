#include "panel/Donateurs.h"

#include <QFile>
#include <QFileInfo>

#include "clubs/Blasons.h"
#include "forms/Runtime.h"
#include "panel/DonateursCore.h"
#include "panel/UpdateCore.h"
#include "platform/Numbers.h"
#include "state/Main.h"

namespace panel {

namespace {

const QString Shown = QStringLiteral("True");
const QString Hidden = QStringLiteral("False");

QString localList(const Main& m) { return m.ini.path(FichierDonateurs); }

// Frame7 as it was when the panel opened; a tag that says neither leaves it.
void giveFrame7Back(Main& m) {
    if (m.FraDon->Tag == Shown || m.FraDon->Tag == Hidden)
        m.Frame7->SetVisible(m.FraDon->Tag == Shown);
    standings::fitRowLines(m, m.Frame7->Visible());
}

}  // namespace

void ChargeDonateurs(Main& m) {
    const QString local = localList(m);
    const QFileInfo info(local);
    if (donorsListStale(info.exists(), info.lastModified(), m.svc.clock->now())) {
        if (!Telecharge(*m.svc.downloader, donorsAddress(m.config.UrlServeur), local,
                        donorsListKind()))
            return;
        if (m.RunOver()) return;
    }
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly)) return;
    const DonorsList list = readDonors(file);
    m.List5->Clear();
    for (const QString& entry : list.entries) m.List5->AddItem(entry);
    // The panel may have closed while the list came: a ticker behind it would
    // keep hiding the form dots.
    if (list.complete && m.FraDon->Visible()) m.Timer1->SetEnabled(true);
}

void MajDonateurs(Main& m) {
    if (!Telecharge(*m.svc.downloader, donorsAddress(m.config.UrlServeur), localList(m),
                    donorsListKind()))
        return;
    if (m.RunOver()) return;
    // The button's Click: the dispatcher runs block 16.
    Q_EMIT m.BtN(16).clicked();
}

void Timer1_Timer(Main& m) {
    const int p = int(platform::val(m.List5->Tag));
    clubs::hideFormDots(m);
    QStringList entries;
    for (int k = 0; k < m.List5->ListCount(); ++k) entries << m.List5->List(k);
    const TickerStep step = tickerStep(entries, p);
    m.Label18->SetForeColor(step.colour);
    m.Label18->SetCaption(step.caption);
    m.List5->Tag = QString::number(step.next);
}

void FraDon_MouseMove(Main& m) { m.Timer1->SetEnabled(true); }

Suite Partenaires(Main& m) {
    if (!m.FraDon->Visible()) {
        clubs::hideFormDots(m);
        m.FraDon->Tag = m.Frame7->Visible() ? Shown : Hidden;
        m.FraDon->SetVisible(true);
        m.Frame7->SetVisible(false);
        standings::fitRowLines(m, false);
        forms::DoEvents();
        if (m.RunOver()) return Suite::Stop;
        ChargeDonateurs(m);
        return Suite::Continue;
    }
    StopDefilDon(m);
    m.FraDon->SetVisible(false);
    giveFrame7Back(m);
    clubs::hideFormDots(m);
    return Suite::Stop;
}

Suite FermerPartenaires(Main& m) {
    m.FraDon->SetVisible(false);
    StopDefilDon(m);
    giveFrame7Back(m);
    m.Frame12->SetVisible(true);
    return Suite::Continue;
}

void wireDonateurs(Main& m) {
    QObject::connect(m.Timer1, &forms::Timer::timer, &m, [&m] { Timer1_Timer(m); });
    QObject::connect(m.Label18, &forms::Label::mouseMoved, &m, [&m] { StopDefilDon(m); });
    QObject::connect(&m.Image18(0), &forms::Image::clicked, &m,
                     [&m] { m.svc.shell->open(donationAddress(m.config.UrlServeur)); });
}

}  // namespace panel
