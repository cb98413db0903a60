#include "entry/EntryGrid.h"

#include <QFileInfo>

#include "app/Constants.h"
#include "entry/EntryPanel.h"
#include "entry/JourneeCore.h"
#include "forms/Runtime.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace entry {

namespace {

constexpr int Valider = 1;
constexpr int ExpeFichier = 13;

// Card slots: outer and inner place of each side.
constexpr int HomeOuter = 15;
constexpr int HomeInner = 180;
constexpr int AwayInner = 3105;
constexpr int AwayOuter = 3270;

template <class Each>
void eachCard(Main& m, int i, Each each) {
    for (auto* array : {&m.entryPanel.CR1, &m.entryPanel.CJ1, &m.entryPanel.CJ2, &m.entryPanel.CR2})
        if (forms::TextBox* box = array->at(i)) each(*box);
}

void showCards(Main& m, int i) {
    eachCard(m, i, [](forms::TextBox& box) { box.SetVisible(true); });
}

// Whether the results file was written since the start of the run; a date that
// cannot be read counts as written.
bool resultsWrittenThisRun(const Main& m) {
    const QFileInfo info(m.ini.iniPath(app::FichierResultats));
    if (!info.exists()) return true;
    platform::DateValue start = 0;
    if (!platform::toDate(m.panelUi.Label21->Tag, start)) return true;
    return platform::toDateValue(info.lastModified()) > start;
}

}  // namespace

void hideBox(forms::TextBox& box) {
    if (box.hasFocus()) box.clearFocus();
    box.SetVisible(false);
}

void placeCards(Main& m, int i, bool outerYellow) {
    if (!m.entryPanel.CR1.exists(i)) return;
    m.entryPanel.CR1(i).SetLeft(HomeOuter);
    m.entryPanel.CJ1(i).SetLeft(HomeInner);
    m.entryPanel.CJ2(i).SetLeft(AwayInner);
    m.entryPanel.CR2(i).SetLeft(AwayOuter);
    if (!outerYellow) return;
    if (m.entryPanel.CR1(i).Text().isEmpty()) m.entryPanel.CJ1(i).SetLeft(HomeOuter);
    if (m.entryPanel.CR2(i).Text().isEmpty()) m.entryPanel.CJ2(i).SetLeft(AwayOuter);
}

void ShowFilledCards(Main& m, int i) {
    placeCards(m, i, true);
    eachCard(m, i, [](forms::TextBox& box) {
        if (box.Text().isEmpty())
            hideBox(box);
        else
            box.SetVisible(true);
    });
}

void Score_Change(Main& m, int i, bool home) {
    placeCards(m, i, false);
    m.panelUi.BtN(Valider).SetVisible(true);
    forms::TextBox& t1 = m.entryUi.T1(i);
    forms::TextBox& t2 = m.entryUi.T2(i);
    // Each name takes its colour once: a colour set and then replaced would
    // cost a repaint of its own.
    forms::Bgr homeName = NameNeutral, awayName = NameNeutral;
    const double h = platform::val(m.entryPanel.R1(i).Text());
    const double a = platform::val(m.entryPanel.R2(i).Text());
    if (h > a) {
        homeName = NameWinner;
        awayName = NameLoser;
    } else if (a > h) {
        awayName = NameWinner;
        homeName = NameLoser;
    } else if (!m.entryPanel.R2(i).Text().isEmpty()) {
        homeName = awayName = NameDraw;
    }
    t1.SetForeColor(homeName);
    t2.SetForeColor(awayName);
    if (home)
        t1.SetFontBold(!m.entryPanel.R1(i).Text().isEmpty());
    else
        t2.SetFontBold(!m.entryPanel.R2(i).Text().isEmpty());
}

void Carton_Change(Main& m, forms::TextBox& box) {
    m.panelUi.BtN(Valider).SetVisible(true);
    // The cut changes the text again, which runs this once more and stops.
    if (trimBlanks(box.Text()).size() > 1) box.SetText(box.Text().left(1));
}

void Score_Click(Main& m, forms::TextBox& box) {
    const int i = box.Index;
    placeCards(m, i, false);
    showCards(m, i);
    // Typing then replaces a score of up to two digits.
    box.setSelection(0, 2);
}

void Carton_GotFocus(Main& m, forms::TextBox& box, bool homeYellow) {
    const int i = box.Index;
    if (homeYellow && m.entryPanel.CR2.exists(i) && m.entryPanel.CR2(i).Visible()) return;
    showCards(m, i);
    if (!box.hasFocus()) box.setFocus();
}

void ValideResultats(Main& m) {
    forms::setScreenPointer(forms::Pointer::Hourglass);
    // Taken before the writes below change the file's date.
    const bool alreadyWritten = resultsWrittenThisRun(m);

    // The stamp and every row in one replacement of the file: a save cut
    // short leaves the old match day or the new one, whole.
    std::vector<platform::ProfileEntry> entries{
        {QStringLiteral("Maj"), QStringLiteral("Maj"),
         platform::formatDate(platform::toDateValue(m.svc.clock->now()),
                              QStringLiteral("DD mmm hh:mm"))}};
    for (int i = 0; i <= 37; ++i) {
        if (!m.entryPanel.R1.exists(i)) continue;
        const QString key = m.entryPanel.Nm(i).Text();
        // An empty home score writes nothing: a save never deletes a record.
        if (!m.entryPanel.R1(i).Text().isEmpty() && !key.isEmpty()) {
            const app::ResMatch record{m.entryUi.T1(i).Tag,        m.entryPanel.CR1(i).Text(),
                                       m.entryPanel.CJ1(i).Text(), m.entryPanel.R1(i).Text(),
                                       m.entryPanel.R2(i).Text(),  m.entryPanel.CJ2(i).Text(),
                                       m.entryPanel.CR2(i).Text(), m.entryUi.T2(i).Tag};
            entries.push_back({QStringLiteral("Resultats"), key, record.toString()});
        }
        ShowFilledCards(m, i);
    }
    if (!m.ini.EcrireIni(app::FichierResultats, entries))
        qWarning("The results file %s could not be written",
                 qUtf8Printable(m.ini.iniPath(app::FichierResultats)));

    m.panelUi.BtN(Valider).SetVisible(false);
    m.panelUi.BtN(ExpeFichier)
        .SetVisible(alreadyWritten && m.panelUi.MDP->Text() == m.config.CodeAcces);
    m.standingsUi.Label28->SetCaption(QString());

    // The standings, above the entry, recompute on this.
    Q_EMIT m.resultsSaved();
}

}  // namespace entry
