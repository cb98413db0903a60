/*
 * Shows one match day in the entry grid. AfficheJournee empties the rows, writes the clubs, then
 * sets each row's boxes from its stored record and sums goals and cards. Setting a box runs the
 * same change handlers as typing, so name colours, card places and the Valider button shift during
 * the fill, and the later steps put them right. The letters in Tag and the key in Nm are what
 * ValideResultats later saves the row with.
 */
#include "entry/Journee.h"

#include <cmath>

#include "app/Colours.h"
#include "app/Constants.h"
#include "entry/EntryGrid.h"
#include "entry/EntryPanel.h"
#include "entry/JourneeCore.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace entry {

namespace {

using forms::colors::Black;
using forms::colors::White;
using forms::colors::Yellow;

// Seven bars part eight empty fields, so the text returned for an unknown key has the layout of a
// record.
const QString NoRecord = QStringLiteral("|||||||");

// The eight fields stored under key; all empty when there is no record.
app::ResMatch storedResult(const Main& m, const QString& key) {
    app::ResMatch r;
    if (!app::ResMatch::parse(
            m.ini.LireIni(app::FichierResultats, QStringLiteral("Resultats"), key, NoRecord), r))
        r = app::ResMatch{};
    return r;
}

// Counts are whole numbers: each addition is rounded as it is kept.
void add(long long& count, double value) { count = platform::roundHalfEven(double(count) + value); }

// Covers 38 rows because the club view fills that many. The texts are cleared first: that runs
// Score_Change, which recolours the names, so plain black has to be set last. Nm keeps its old
// key, but with R1 empty ValideResultats writes nothing for the row.
void resetRows(Main& m) {
    for (int i = 0; i <= 37; ++i) {
        if (!m.entryPanel.R1.exists(i)) continue;
        for (auto* array : {&m.entryPanel.R1, &m.entryPanel.R2, &m.entryPanel.CR1,
                            &m.entryPanel.CJ1, &m.entryPanel.CJ2, &m.entryPanel.CR2})
            (*array)(i).SetText({});
        for (auto* array :
             {&m.entryPanel.R1, &m.entryPanel.R2, &m.entryUi.T1, &m.entryUi.T2, &m.entryPanel.CJ1,
              &m.entryPanel.CJ2, &m.entryPanel.CR1, &m.entryPanel.CR2})
            hideBox((*array)(i));
        m.entryPanel.InfoM(i).SetVisible(false);
        for (auto* array : {&m.entryUi.T1, &m.entryUi.T2}) {
            (*array)(i).SetBackColor(White);
            (*array)(i).SetForeColor(Black);
        }
    }
}

void writeTitle(Main& m, int J) {
    const DayTitle title = dayTitle(m.saison, J, platform::toDateValue(m.svc.clock->now()));
    m.entryUi.Label1->SetCaption(title.caption);
    m.entryUi.Label1->SetForeColor(title.colour);
    m.entryUi.Label1->Tag = QString::number(J);
}

// The info line of a fixture: the return date in the first half of the
// season, the first leg's score (today's home club first) in the second.
void writeInfo(Main& m, int J, int i, const QString& home, const QString& away) {
    forms::Label& info = m.entryPanel.InfoM(i);
    info.SetVisible(true);
    info.SetForeColor(Black);
    info.SetFontBold(false);

    // With home A and away B, the entry sought contains BA; if several do, the last one is used.
    const QString reversed = away + home;
    QString reverse;
    for (const QString& entry : m.saison.MatchCAL)
        if (entry.contains(reversed)) reverse = entry;
    // Every fixture has its reverse in the season; without one the line stays.
    if (reverse.isEmpty()) return;

    // Days 1 to 19 show when the reverse fixture is played. From day 20 its stored score is read
    // instead, and with no record firstLegText receives eight empty fields.
    if (J < 20) {
        info.SetCaption(returnDateText(m.saison, reverse));
        return;
    }
    info.SetCaption(firstLegText(storedResult(m, app::CleMatch(reverse))));
}

}  // namespace

void AfficheJournee(Main& m, int J) {
    // J indexes LiMatch below, and a negative one cast to size_t would become a huge index. A day
    // out of range leaves the grid as it was.
    if (J < 1 || J > app::MatchDayCount) return;

    // 1. Panels.
    m.standingsUi.Frame8->SetVisible(false);
    m.standingsUi.FraPlus->SetVisible(false);
    m.standingsUi.Frame7->SetVisible(true);
    standings::fitRowLines(m.standingsUi, true);

    // 2. Every row empty and hidden.
    resetRows(m);

    // 3. The day's fixtures.
    const QStringList& fixtures = m.saison.LiMatch[size_t(J)];
    const int count = std::min<int>(int(fixtures.size()), app::MatchesPerDay);
    int rows = 0;
    for (int k = 0; k < count && m.entryUi.T1.exists(k); ++k) {
        const QString& pair = fixtures[k];
        const QString home = pair.left(1);
        const QString away = pair.mid(1, 1);
        m.entryUi.T1(k).SetText(m.saison.NomDeLettre(home).value_or(QString()));
        m.entryUi.T2(k).SetText(m.saison.NomDeLettre(away).value_or(QString()));
        for (forms::TextBox* name : {&m.entryUi.T1(k), &m.entryUi.T2(k)})
            name->SetBackColor(name->Text() == m.EqPref ? Yellow : White);
        m.entryUi.T1(k).Tag = home;
        m.entryUi.T2(k).Tag = away;
        rows = k + 1;
    }

    // 4. Title.
    writeTitle(m, J);

    // 5. Rows with their stored results.
    long long goals = 0, yellows = 0, reds = 0;
    for (int i = 0; i < rows; ++i) {
        for (auto* array : {&m.entryPanel.R1, &m.entryPanel.R2, &m.entryUi.T1, &m.entryUi.T2})
            (*array)(i).SetVisible(true);

        const QString key = app::CleMatch(J, i);
        const app::ResMatch r = storedResult(m, key);
        // Each set runs its box's change rule, in this order.
        m.entryPanel.CR1(i).SetText(trimBlanks(r.CRDom));
        m.entryPanel.CJ1(i).SetText(trimBlanks(r.CJDom));
        m.entryPanel.Nm(i).SetText(key);
        m.entryPanel.R1(i).SetText(trimBlanks(r.ButsDom));
        m.entryPanel.R2(i).SetText(trimBlanks(r.ButsExt));
        // A stored dash shows as an empty box. When both scores are dashes, clearing R2 runs
        // Score_Change again, which finds no away score and turns the names from the draw colour
        // to the neutral one. A later save skips the row while R1 is empty, so the record keeps
        // its dashes.
        if (m.entryPanel.R1(i).Text() == u"-") m.entryPanel.R1(i).SetText({});
        if (m.entryPanel.R2(i).Text() == u"-") m.entryPanel.R2(i).SetText({});
        m.entryPanel.CJ2(i).SetText(trimBlanks(r.CJExt));
        m.entryPanel.CR2(i).SetText(trimBlanks(r.CRExt));
        add(goals, platform::val(r.ButsDom));
        add(goals, platform::val(r.ButsExt));

        for (auto* array :
             {&m.entryPanel.CR1, &m.entryPanel.CJ1, &m.entryPanel.CJ2, &m.entryPanel.CR2})
            hideBox((*array)(i));
        // Has to follow the score sets, since Score_Change puts the cards back at their standard
        // places. With CR1 empty and CJ1 holding 2, the yellow box moves from 180 to 15.
        placeCards(m, i, true);
        // Stored cards stay hidden while either score is empty; a click on a score box brings out
        // the row's card boxes.
        if (!m.entryPanel.R1(i).Text().isEmpty() && !m.entryPanel.R2(i).Text().isEmpty())
            for (auto* array :
                 {&m.entryPanel.CR1, &m.entryPanel.CJ1, &m.entryPanel.CJ2, &m.entryPanel.CR2})
                if (!(*array)(i).Text().isEmpty()) (*array)(i).SetVisible(true);

        // Cards are counted from the boxes, where Carton_Change has cut each text to one
        // character; the goals above come from the record itself.
        add(yellows, platform::val(m.entryPanel.CJ1(i).Text()));
        add(yellows, platform::val(m.entryPanel.CJ2(i).Text()));
        add(reds, platform::val(m.entryPanel.CR1(i).Text()));
        add(reds, platform::val(m.entryPanel.CR2(i).Text()));

        writeInfo(m, J, i, m.entryUi.T1(i).Tag, m.entryUi.T2(i).Tag);
    }

    // 6. Totals.
    m.entryUi.Label26->SetCaption(QStringLiteral("Buts dans la journée: ") +
                                  QString::number(goals) + QStringLiteral("\r\nCartons Jaunes: ") +
                                  QString::number(yellows) + QStringLiteral("\r\nCartons Rouges:") +
                                  QString::number(reds));

    // 7. The sets above showed "Valider"; only an edit shows it again.
    m.panelUi.BtN(1).SetVisible(false);
}

}  // namespace entry
