/*
 * Brings the main window from nothing to a usable state in one long pass, and saves the settings
 * when the run ends. MainLoad reads the season file first, because the month buttons and the
 * stale-data test use its dates. It then grows the control arrays from their designed first
 * elements, fills them, computes the standings and only then shows the window. The later questions
 * and downloads run over a window that is already visible. Progress is kept in Main and its
 * controls, so a step moved earlier may read controls that are not yet filled.
 */
#include "app/Startup.h"

#include <QFileInfo>
#include <QScreen>
#include <memory>

#include "app/AppPanel.h"
#include "app/Colours.h"
#include "app/Constants.h"
#include "app/Favourite.h"
#include "app/Pictures.h"
#include "app/Splach.h"
#include "clubs/Blasons.h"
#include "clubs/ClubsPanel.h"
#include "entry/EntryDesign.h"
#include "entry/EntryPanel.h"
#include "entry/JourneeCourante.h"
#include "forms/Runtime.h"
#include "panel/Dispatcher.h"
#include "panel/Donateurs.h"
#include "panel/Panels.h"
#include "panel/UpdateCore.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "standings/Classement.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace app {

namespace {

// The index that the dispatcher's table routes to MiseAJour, so an update started here takes the
// same path as a click.
constexpr int UpdateButton = 9;

// Element k of an array made as a copy of element k - 1's design, step twips lower.
template <class Array>
auto& loadBelow(Array& array, int k, int step) {
    // Element k - 1 must already exist, so callers count upwards. The offsets add up: with a step
    // of 220, element 3 lies 660 twips below element 0.
    auto& element = array.Load(k);
    element.SetTop(array(k - 1).Top() + step);
    return element;
}

// Row 0 comes from the design and the loop adds rows 1 to 37, which makes 38. Nm is the one array
// that is neither made visible nor raised here.
void createEntryRows(Main& m) {
    for (int i = 1; i <= 37; ++i) {
        // The order matters: each visible element comes to the front as it is made,
        // so that the card boxes end over the club boxes.
        loadBelow(m.entryPanel.Nm, i, 220);
        auto show = [&](auto& array) {
            auto& e = loadBelow(array, i, 220);
            e.SetVisible(true);
            e.ZOrder();
        };
        show(m.entryPanel.InfoM);
        show(m.entryUi.T1);
        show(m.entryPanel.R1);
        show(m.entryUi.T2);
        show(m.entryPanel.R2);
        show(m.entryPanel.CR1);
        show(m.entryPanel.CR2);
        show(m.entryPanel.CJ1);
        show(m.entryPanel.CJ2);
    }
}

void createMonthButtons(Main& m) {
    const platform::DateValue now = platform::toDateValue(m.svc.clock->now());
    const QString currentMonth = platform::formatDate(now, QStringLiteral("MMMM YYYY"));
    // The cursor starts 30 days early because the loop adds 30 before using it. Button 0 thus
    // carries the date of match day 1 itself, and button 10 a date 300 days later.
    platform::DateValue cursor = m.saison.DateJOU[1] - 30;
    for (int k = 0; k <= 10; ++k) {
        forms::Label& button =
            k == 0 ? m.entryPanel.LabMois(0) : loadBelow(m.entryPanel.LabMois, k, 275);
        button.SetVisible(true);
        cursor += 30;
        // The caption shows only month and year, so the full date is kept in the Tag.
        button.Tag = platform::dateText(cursor);
        const QString month = platform::formatDate(cursor, QStringLiteral("MMMM YYYY"));
        button.SetCaption(MajusculeMots(month));
        // Colours hold blue in the high byte: 0x00C000 is green and 0x00FFFF is yellow. Months
        // gone by turn green. The current month is excluded by its name, since its button's date
        // may already be behind us: on the 20th, a button dated the 11th stays yellow.
        button.SetForeColor(month != currentMonth && cursor < now ? 0x00C000 : 0x00FFFF);
    }
}

// Adds rows 1 to 19 under the designed row 0, for 20 clubs. Row 0 keeps its designed rank caption,
// as the loop writes only "2" to "20".
void createStandingsRows(Main& m) {
    for (int i = 1; i <= 19; ++i) {
        auto show = [&](auto& array) -> auto& {
            auto& e = loadBelow(array, i, 250);
            e.SetVisible(true);
            return e;
        };
        show(m.standingsUi.Tclass);
        show(m.standingsPanel.MJ);
        show(m.standingsPanel.FP);
        forms::Label& rank = show(m.standingsUi.LabClass);
        rank.SetCaption(QString::number(i + 1));
        rank.ZOrder();
        // Raised after the rank label, so the picture lies on top where the two overlap.
        show(m.standingsUi.ImEvol).ZOrder();
        show(m.standingsPanel.TPTS);
        show(m.standingsPanel.TDelta);
        show(m.standingsPanel.TBP);
        show(m.standingsPanel.TBC);
        show(m.standingsPanel.TMN);
        show(m.standingsPanel.TBPD);
        show(m.standingsPanel.TBPE);
        show(m.standingsPanel.TBCD);
        show(m.standingsPanel.TBCE);
        show(m.standingsPanel.TPD);
        show(m.standingsPanel.TPE);
        show(m.standingsPanel.TMD);
        show(m.standingsPanel.TME);
        show(m.standingsPanel.TMpD);
        show(m.standingsPanel.TMpE);
    }
}

// Dots stand in rows of five, each placed under the dot five indexes before it: dot 12 goes under
// 7, which is under 2, so it lies 500 twips below 2. Dots 0 to 4 must come from the design. The
// step of 250 is that of the standings rows, which keeps both in line.
void createFormDots(Main& m) {
    for (int i = 5; i <= 99; ++i) {
        forms::Shape& dot = m.standingsPanel.ShaForme.Load(i);
        dot.Move(m.standingsPanel.ShaForme(i - 5).Left(),
                 m.standingsPanel.ShaForme(i - 5).Top() + 250, dot.Width(), dot.Height());
    }
}

// The stale-data question is asked when the results file is older than ten days
// while the season still runs, and whenever its date cannot be read.
bool resultsLookStale(Main& m) {
    const QFileInfo info(m.ini.iniPath(FichierResultats));
    if (!info.exists()) return true;
    const platform::DateValue fileDate = platform::toDateValue(info.lastModified());
    const platform::DateValue now = platform::toDateValue(m.svc.clock->now());
    // Once the last match day has passed, even a very old file raises no question, while a missing
    // one was already reported above.
    return fileDate < now - 10 && now < m.saison.DateJOU[38];
}

// The stored value is either "-" or the date of the last download. An unreadable date, or one more
// than a day old, is treated as "-". A date from last Friday gives a difference of 7 and downloads
// again; today's date gives less than 1 and does not.
void fridayDonors(Main& m) {
    const QDateTime now = m.svc.clock->now();
    if (now.date().dayOfWeek() != Qt::Friday) return;
    QString v = m.settings.vset();
    if (v != QLatin1String("-")) {
        platform::DateValue last = 0;
        if (!platform::toDate(v, last) || platform::toDateValue(now) - last > 1)
            v = QStringLiteral("-");
    }
    if (v == QLatin1String("-")) {
        panel::MajDonateurs(m);
        // Closed meanwhile: the next start downloads the list again.
        if (m.RunOver()) return;
        m.settings.setVset(platform::dateText(platform::toDateValue(m.svc.clock->now())));
    }
}

// Reads Check5, so the option must be loaded into it first. The caption shows "Aucune" when there
// is no favourite, whereas EqPref holds an empty string for that case. With the option off, EqPref
// is left as it was.
void restoreFavouriteClub(Main& m) {
    if (m.panels.Check5->Value() != 1) return;
    setFavouriteCaption(m, m.settings.favouriteClub());
    m.EqPref = m.panels.LabEQPref->Caption() == QLatin1String("Aucune")
                   ? QString()
                   : m.panels.LabEQPref->Caption();
}

}  // namespace

void MainLoad(Main& m) {
    // 1-2
    m.SetFormSize(m.FormWidth(), 9465);
    m.clubsPanel.Frame10->Move(m.clubsPanel.Frame10->Left(), 7335, 2985,
                               m.clubsPanel.Frame10->Height());
    m.panelUi.Label21->Tag = platform::dateText(platform::toDateValue(m.svc.clock->now()));

    // 3-4
    auto splash = std::make_unique<Splach>(m.config.UrlServeur);
    // The event run lets the splash paint before the file reading that follows. The unique_ptr
    // destroys the window on each early return, so those paths need no clean-up.
    splash->show();
    forms::DoEvents();
    // From here on, a window closed at a wait ends the start-up before its next step.
    if (m.RunOver()) return;
    m.setWindowTitle(QStringLiteral("Championnat de ") + TitreSaison);
    m.setWindowIcon(windowIcon());

    // 5-6
    const auto endWith = [&](const QString& message) {
        // The lambda cannot leave MainLoad itself, so each use must be followed by a return.
        m.svc.dialogs->msgBox(message);
        splash->close();
        m.EndWithoutSaving();
    };
    const QString seasonPath = m.ini.path(FichierSaison);
    if (!FichierExiste(seasonPath)) {
        endWith(QStringLiteral("Absence du fichier 2024.txt"));
        return;
    }
    // Must precede createMonthButtons and resultsLookStale, which read DateJOU[1] and DateJOU[38].
    ChargeSaison(m.saison, seasonPath);
    // Empty, cut short or no season file at all: the window would show nothing.
    if (!m.saison.hasClubsAndDates()) {
        endWith(QStringLiteral("Contenu incorrect du fichier 2024.txt"));
        return;
    }
    // An update cut short by the end of the program leaves the results in the
    // backup copy only: they come back before anything reads them. Beside a
    // results file, which is only ever replaced whole, the copy is stale.
    panel::restoreBackup(m.ini.folder());
    panel::removeSaveLeftovers(m.ini.folder());
    ChargeBonMal(m.ini, m.BonMalEquipe);

    // 8-10
    for (forms::Image* image :
         {m.standingsPanel.Image5, m.appPanel.Image6, m.standingsPanel.Image7, m.panels.Image8})
        image->SetPicture(m.clubsUi.Image2->Picture());
    m.clubsUi.FraPlanning->SetLeft(0);
    m.standingsPanel.Text4->SetLeft(9555);
    m.standingsUi.Frame4->SetLeft(-1500);
    m.standingsUi.Frame7->SetLeft(3960);
    m.panels.Frame6->SetLeft(4605);
    m.standingsUi.Frame8->SetLeft(10245);
    m.panelUi.FraDon->SetLeft(4440);
    m.panels.FraCon->SetLeft(10020);
    m.clubsPanel.Frame10->SetLeft(9585);
    m.standingsUi.FraPlus->SetLeft(3960);
    m.panels.FraAP->SetLeft(0);
    forms::DoEvents();
    if (m.RunOver()) return;

    // 11-13
    createEntryRows(m);
    // The chain can only take in fields that exist, so the rows are made first.
    entry::chainTabOrder(m);
    createMonthButtons(m);
    createStandingsRows(m);

    // 14-16
    m.panels.Label14->SetCaption(m.ini.LireIni(FichierResultats, QStringLiteral("Texte"),
                                               QStringLiteral("Texte"), QString()));
    m.panels.Check5->SetValue(m.settings.option(QStringLiteral("C5")) ? 1 : 0);
    m.panelUi.Check6->SetValue(m.settings.option(QStringLiteral("C6")) ? 1 : 0);
    restoreFavouriteClub(m);
    createFormDots(m);

    // 17-18
    entry::AfficheJourneeCourante(m);
    if (m.RunOver()) return;
    m.panels.Check4->SetValue(m.settings.option(QStringLiteral("C4")) ? 1 : 0);
    // The option picks between a full update through the dispatcher and a standings computation
    // without one.
    if (m.panels.Check4->Value() == 1) {
        panel::BtN_Click(m, UpdateButton);
    } else {
        int whole = 0;
        standings::CalculClassement(m, whole, false);
    }
    if (m.RunOver()) return;

    // 19-20
    const QCursor hand = handCursor();
    for (auto& [k, button] : m.panelUi.BtN) button->SetMousePointer(hand);
    for (int k = 0; k <= 5; ++k)
        if (m.entryPanel.Label2.exists(k)) m.entryPanel.Label2(k).SetMousePointer(hand);
    for (auto& [k, button] : m.entryPanel.LabMois) button->SetMousePointer(hand);
    if (m.panels.Image18.exists(0)) m.panels.Image18(0).SetMousePointer(hand);
    m.panels.Image10->SetMousePointer(hand);
    for (int k : {3, 5})
        if (m.panels.Label24.exists(k)) m.panels.Label24(k).SetMousePointer(hand);
    forms::DoEvents();
    if (m.RunOver()) return;
    if (const QScreen* screen = m.screen()) {
        // Placed before show(), so the window does not appear elsewhere and then jump. On an area
        // 1920 pixels wide starting at 0, a window of 1000 gets its left edge at 460.
        QRect place(QPoint(), m.size());
        place.moveCenter(screen->availableGeometry().center());
        m.move(place.topLeft());
    }
    m.show();

    // 21-23
    clubs::AfficheBlasons(m);
    if (m.RunOver()) return;
    // Decided after the possible update above, because BtN_Click hides Frame5 and shows both
    // Label27 elements. Either the news frame or the two labels are visible, not both.
    const bool news = !m.panels.Label14->Caption().isEmpty();
    m.panelUi.Frame5->SetVisible(news);
    m.entryUi.Label27(0).SetVisible(!news);
    m.entryUi.Label27(1).SetVisible(!news);
    splash->close();

    // 24
    if (resultsLookStale(m)) {
        const QString question = QStringLiteral(
            "Les données enregistrées sur cet ordinateur sont datées de plus de 10 "
            "jours,\r\nVoulez vous télécharger les dernières données enregistrées "
            "?\r\nNotez que...\r\n- S'il n'y a pas eu de match depuis, c'est "
            "inutile.\r\n- Vous pourrez à tout moment le faire en appuyant sur le "
            "bouton ''Mise à jour''.");
        // The dialog comes first in the condition, so RunOver is asked after the answer and also
        // catches a window closed while the question was open.
        if (m.svc.dialogs->msgBox(question, platform::MsgButtons::YesNo,
                                  platform::MsgIcon::Question,
                                  QStringLiteral("Mise à jour")) == platform::MsgAnswer::Yes &&
            !m.RunOver()) {
            panel::BtN_Click(m, UpdateButton);
        }
    }
    if (m.RunOver()) return;

    // 25-27
    m.panels.Pseudo->SetText(m.settings.pseudo());
    m.panelUi.MDP->SetText(m.settings.password());
    forms::DoEvents();
    if (m.RunOver()) return;
    fridayDonors(m);
    if (m.RunOver()) return;

    // 28-30
    standings::AfficheEvol(
        m, int(platform::roundHalfEven(platform::val(m.entryUi.Label25->Caption()))));
    for (auto& [k, button] : m.panelUi.BtN) button->SetBackColor(colours::ButtonNormal);
    // Each ZOrder call raises its control above the earlier ones, so the order of calls is the
    // stacking: bars 0 and 1 lowest, the two lines over them, bars 2 and 3 on top.
    for (int k : {0, 1}) m.standingsPanel.FraLIM(k).ZOrder();
    m.standingsUi.LinHor(0).ZOrder();
    m.standingsUi.LinHor(1).ZOrder();
    for (int k : {2, 3}) m.standingsPanel.FraLIM(k).ZOrder();
}

// The values are read straight from the controls, which must therefore still exist. Check5 passes
// only whether the favourite option is on, not which club it is.
void MainUnload(Main& m) {
    // One write: each replacement of the file waits for the disk.
    m.settings.saveAtExit(m.panels.Check4->Value() == 1, m.panels.Check5->Value() == 1,
                          m.panelUi.Check6->Value() == 1, m.panels.Pseudo->Text(),
                          m.panelUi.MDP->Text());
}

}  // namespace app
