/*
 * Makes the entry grid and the month calendar and ties their events to the handlers that edit the
 * grid. buildEntry makes only index 0 of the row arrays; rows 1 to 37 are added at start-up. The
 * controls are kept in m.entryUi and m.entryPanel, where the other entry functions find them,
 * while their Qt parents own them. wireEntry gives the score, name and card arrays a function to
 * run on each box, and chainTabOrder links the boxes afterwards.
 */
#include "entry/EntryDesign.h"

#include "app/Colours.h"
#include "app/Pictures.h"
#include "clubs/Resume.h"
#include "entry/Calendar.h"
#include "entry/EntryGrid.h"
#include "entry/EntryPanel.h"
#include "state/EntryControls.h"
#include "state/Main.h"

namespace entry {

namespace {

using forms::colors::Red;
using forms::colors::Yellow;

const forms::FontSpec BoldTitle{QStringLiteral("MS Sans Serif"), 9.75, true};

forms::TextBox* box(QWidget* parent, int left, int width, forms::Align align) {
    auto* b = new forms::TextBox(parent);
    b->Move(left, 15, width, 285);
    b->SetAlignment(align);
    return b;
}

forms::TextBox* cardBox(QWidget* parent, int left, forms::Bgr back) {
    forms::TextBox* b = box(parent, left, 180, forms::Align::Center);
    b->SetBackColor(back);
    return b;
}

}  // namespace

void buildEntry(Main& m) {
    m.entryUi.Label1 = new forms::Label(&m);
    m.entryUi.Label1->Move(3390, 0, 6585, 255);
    m.entryUi.Label1->SetAlignment(forms::Align::Center);
    m.entryUi.Label1->SetFont(BoldTitle);
    m.entryUi.Label1->SetTransparent(true);

    m.entryPanel.Frame1 = new forms::Frame(&m);
    m.entryPanel.Frame1->Move(4545, 270, 4980, 8865);
    m.entryPanel.Frame1->SetBackColor(forms::colors::White);

    // Row 0, made in the order the start-up makes the other rows, so that the
    // card boxes lie over the name boxes and each yellow box over its red one.
    forms::TextBox& nm =
        m.entryPanel.Nm.add(0, box(m.entryPanel.Frame1, 2250, 645, forms::Align::Center));
    // Nm carries the key of the row's record: AfficheJournee writes it and ValideResultats saves
    // under it, so each row needs one although it stays hidden.
    nm.SetVisible(false);

    auto* info = new forms::Label(m.entryPanel.Frame1);
    info->Move(3450, 15, 1485, 285);
    info->SetTransparent(true);
    info->SetFont(forms::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, false, true});
    info->SetCaption(QStringLiteral("Retour"));
    m.entryPanel.InfoM.add(0, info);

    forms::TextBox& t1 =
        m.entryUi.T1.add(0, box(m.entryPanel.Frame1, 15, 1410, forms::Align::Right));
    // Locked because the name comes from the fixture list. ValideResultats saves the letter held
    // in Tag, not this text, so a typed name would not reach the file.
    t1.SetLocked(true);
    t1.SetMousePointer(app::handCursor());
    m.entryPanel.R1.add(0, box(m.entryPanel.Frame1, 1410, 315, forms::Align::Center));
    forms::TextBox& t2 =
        m.entryUi.T2.add(0, box(m.entryPanel.Frame1, 2040, 1410, forms::Align::Left));
    t2.SetLocked(true);
    t2.SetMousePointer(app::handCursor());
    m.entryPanel.R2.add(0, box(m.entryPanel.Frame1, 1740, 315, forms::Align::Center));
    // The cards lie over the outer ends of the names: home red 15 to 195, home yellow 180 to 360,
    // away yellow 3105 to 3285, away red 3270 to 3450, where T2 ends too. placeCards moves the
    // boxes back to these four lefts from constants of its own, so both places must change
    // together.
    m.entryPanel.CR1.add(0, cardBox(m.entryPanel.Frame1, 15, Red));
    m.entryPanel.CR2.add(0, cardBox(m.entryPanel.Frame1, 3270, Red));
    m.entryPanel.CJ1.add(0, cardBox(m.entryPanel.Frame1, 180, Yellow));
    m.entryPanel.CJ2.add(0, cardBox(m.entryPanel.Frame1, 3105, Yellow));

    const QString heads[] = {QStringLiteral("Domicile"), QStringLiteral("Extérieur")};
    const int headLefts[] = {15, 2040};
    for (int k = 0; k < 2; ++k) {
        auto* head = new forms::Label(m.entryPanel.Frame1);
        head->Move(headLefts[k], 2295, 1410, 225);
        head->SetAlignment(forms::Align::Center);
        head->SetTransparent(true);
        head->SetCaption(heads[k]);
        head->SetVisible(false);
        m.entryUi.Label27.add(k, head);
    }

    m.entryPanel.List1 = new forms::ListBox(&m);
    m.entryPanel.List1->Move(0, 0, 1215, 450);
    m.entryPanel.List1->SetVisible(false);

    // Month calendar.
    m.entryUi.Frame2 = new forms::Frame(&m);
    m.entryUi.Frame2->Move(10020, 15, 4590, 3075);
    m.entryUi.Frame2->SetBackColor(forms::colors::White);

    auto* month = new forms::Label(m.entryUi.Frame2);
    month->Move(2595, 60, 1950, 240);
    month->SetAlignment(forms::Align::Center);
    month->SetFont(BoldTitle);
    month->SetBackColor(colours::ButtonNormal);
    month->SetForeColor(Yellow);
    month->SetMousePointer(app::handCursor());
    m.entryPanel.LabMois.add(0, month);

    // The tops are 270 apart and a label is 285 high, so neighbours overlap by 15: the first ends
    // at 915, the second starts at 900.
    const int dayTops[] = {630, 900, 1170, 1440, 1710, 1980};
    for (int j = 0; j < 6; ++j) {
        auto* day = new forms::Label(m.entryUi.Frame2);
        day->Move(45, dayTops[j], 2490, 285);
        day->SetBorder(true);
        day->SetAlignment(forms::Align::Center);
        day->SetFont(BoldTitle);
        day->SetMousePointer(app::handCursor());
        day->SetVisible(false);
        m.entryPanel.Label2.add(j, day);
    }

    m.entryUi.Label26 = new forms::Label(m.entryUi.Frame2);
    m.entryUi.Label26->Move(30, 2025, 2595, 600);
    m.entryUi.Label26->SetTransparent(true);
    m.entryUi.Label26->SetCaption(QStringLiteral("Nombre de buts dans la journée: "));

    m.entryPanel.Check1 = new forms::CheckBox(m.entryUi.Frame2);
    m.entryPanel.Check1->Move(3270, 2235, 1215, 255);
    m.entryPanel.Check1->SetCaption(QStringLiteral("Verrouillé"));
    m.entryPanel.Check1->SetVisible(false);

    m.entryPanel.Label3 = new forms::Label(m.entryUi.Frame2);
    m.entryPanel.Label3->Move(3705, 2580, 465, 315);
    m.entryPanel.Label3->SetCaption(QStringLiteral("11"));
    m.entryPanel.Label3->SetVisible(false);

    // Hidden store for the match day reached, overwritten by AfficheJourneeCourante. The starting
    // 40 is also what reachedMatchDay returns once every date is reached.
    m.entryUi.Label25 = new forms::Label(m.entryUi.Frame2);
    m.entryUi.Label25->Move(3165, 2580, 465, 315);
    m.entryUi.Label25->SetCaption(QStringLiteral("40"));
    m.entryUi.Label25->SetVisible(false);
}

// setTabOrder links two widgets at a time, so previous carries the last box over to the next array
// and the next row: CR2 of row 0 is followed by R1 of row 1. A missing box is skipped without
// breaking the chain.
void chainTabOrder(Main& m) {
    QWidget* previous = nullptr;
    for (int i = 0; i <= 37; ++i) {
        for (auto* array : {&m.entryPanel.R1, &m.entryPanel.R2, &m.entryPanel.CR1,
                            &m.entryPanel.CJ1, &m.entryPanel.CJ2, &m.entryPanel.CR2}) {
            forms::TextBox* box = array->at(i);
            if (!box) continue;
            if (previous) QWidget::setTabOrder(previous, box);
            previous = box;
        }
    }
}

void wireEntry(Main& m) {
    // Through setWiring, the rows made at start-up get the handlers too.
    auto score = [&m](bool home) {
        // The outer call fixes the side and the returned function runs on each box. The slots hold
        // a reference to the box that sends the signal; Qt drops the connection when that box is
        // destroyed.
        return [&m, home](forms::TextBox& box) {
            // Setting the text from code fires this as typing does, so filling a row in
            // AfficheJournee also runs Score_Change and shows Valider.
            QObject::connect(&box, &forms::TextBox::changed, &m,
                             [&m, &box, home] { Score_Change(m, box.Index, home); });
            QObject::connect(&box, &forms::TextBox::clicked, &m,
                             [&m, &box] { Score_Click(m, box); });
            // The summary box shows the row's club; the crest strip goes on.
            QObject::connect(&box, &forms::TextBox::mouseMoved, &m, [&m, &box, home] {
                const int i = box.Index;
                clubs::showClubHovered(m, (home ? m.entryUi.T1(i) : m.entryUi.T2(i)).Text(), false);
            });
        };
    };
    m.entryPanel.R1.setWiring(score(true));
    m.entryPanel.R2.setWiring(score(false));
    for (auto* names : {&m.entryUi.T1, &m.entryUi.T2}) {
        names->setWiring([&m](forms::TextBox& box) {
            QObject::connect(&box, &forms::TextBox::mouseMoved, &m,
                             [&m, &box] { clubs::showClubHovered(m, box.Text(), true); });
        });
    }

    // homeYellow is true for CJ1 alone: Carton_GotFocus then returns at once if the row's CR2 is
    // already visible. For the other three arrays, focus shows the row's card boxes each time.
    auto card = [&m](bool homeYellow) {
        return [&m, homeYellow](forms::TextBox& box) {
            QObject::connect(&box, &forms::TextBox::changed, &m,
                             [&m, &box] { Carton_Change(m, box); });
            QObject::connect(&box, &forms::TextBox::gotFocus, &m,
                             [&m, &box, homeYellow] { Carton_GotFocus(m, box, homeYellow); });
        };
    };
    m.entryPanel.CJ1.setWiring(card(true));
    for (auto* array : {&m.entryPanel.CJ2, &m.entryPanel.CR1, &m.entryPanel.CR2})
        array->setWiring(card(false));

    wireCalendar(m);
}

}  // namespace entry
