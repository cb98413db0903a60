/*
 * Creates the controls of the club summary box, the crest strip and the club sheet, and connects
 * their events. buildClubs makes each outer frame before calling the helper that fills it, because
 * the helper reads that frame back from m as the parent of what it creates. The pointers and
 * control arrays set here are the state the handlers work on, so wireClubs has to run after
 * buildClubs. Positions and sizes are in twips. Only row 0 of the sheet's fixtures is made here;
 * createRows in Sheet.cpp derives the others from it on the first opening.
 */
#include "clubs/ClubsDesign.h"

#include <algorithm>

#include "app/Pictures.h"
#include "clubs/Blasons.h"
#include "clubs/ClubsPanel.h"
#include "clubs/Resume.h"
#include "clubs/Sheet.h"
#include "forms/Design.h"
#include "state/ClubsControls.h"
#include "state/Main.h"

namespace clubs {

namespace {

using forms::colors::Navy;
// A Bgr value has blue in its high byte and red in its low one: 0x400000 is a dark blue, and
// 0xC0C0FF below is a pale red.
constexpr forms::Bgr SummaryText = 0x400000;
using forms::colors::Yellow;
constexpr forms::Bgr PaleRed = 0xC0C0FF;
constexpr forms::Bgr PaleYellow = 0xC0FFFF;
// Used both for the height of Frame9 and for centring the crests in it, so the two stay in step
// when it changes. Frame10, through which the strip is seen, is 1545 high.
constexpr int StripHeight = 1500;

forms::FontSpec sansBold(double size) {
    return forms::FontSpec{QStringLiteral("MS Sans Serif"), size, true};
}

// One text box of fixture row 0. Top and height are fixed here so that the row lines up. It starts
// hidden, and fillRow in Sheet.cpp shows the boxes a fixture needs.
forms::TextBox* rowBox(QWidget* parent, int left, int width, forms::Align align) {
    auto* b = new forms::TextBox(parent);
    b->Move(left, 1905, width, 285);
    b->SetAlignment(align);
    b->SetVisible(false);
    return b;
}

void buildSummary(Main& m) {
    ClubsControls& c = m.clubsUi;
    ClubsPanel& p = m.clubsPanel;
    QWidget* box = p.Frame3;
    // The logo first, so that the texts lie over it.
    c.Image2 = new forms::Image(box);
    c.Image2->Move(1470, 0, 2400, 2400);
    c.Image2->SetStretch(true);
    c.Image2->SetPicture(app::logoPicture());

    p.Image3 = new forms::Image(box);
    p.Image3->Move(2850, 150, 1275, 855);
    p.Image12 = new forms::Image(box);
    p.Image12->Move(120, 870, 150, 150);

    struct Line {
        int index, left, top;
        const char* caption;
    };
    // Each sized to its text; (0) and (5) have their designed boxes.
    const Line lines[] = {
        {0, 60, 180, "Equipe:"},
        {5, 60, 450, "NomEQ"},
        {7, 375, 810, "+/-"},
        {1, 60, 1110, "Classement: "},
        {6, 45, 1410, "Matches Joués:"},
        {2, 60, 1695, "Matches Gagnés:"},
        {3, 60, 1965, "Matches Perdus:"},
        {4, 60, 2250, "Matches Nuls:"},
    };
    for (const Line& line : lines) {
        forms::Label* l =
            forms::label(box, line.left, line.top, 0, 0, QString::fromUtf8(line.caption));
        l->SetTransparent(true);
        l->SetForeColor(SummaryText);
        l->SetFont(sansBold(line.index == 5 ? 13.5 : 9.75));
        // Labels are created with no size and get it here. The club name in (5) changes with each
        // club, so it is centred in a fixed width, while the autosized ones follow the captions
        // that AfficheResumeEquipe writes.
        if (line.index == 0) {
            l->SetWidth(1065);
            l->SetHeight(285);
        } else if (line.index == 5) {
            l->Move(line.left, line.top, 2805, 465);
            l->SetAlignment(forms::Align::Center);
        } else {
            l->SetAutoSize(true);
        }
        // The index is what AfficheResumeEquipe addresses; it is independent of the table's order,
        // which runs down the box.
        c.Label11.add(line.index, l);
    }
}

void buildStrip(Main& m) {
    ClubsControls& c = m.clubsUi;
    ClubsPanel& p = m.clubsPanel;
    p.Frame9 = new forms::Frame(p.Frame10);
    p.Frame9->Move(0, 0, p.Frame10->Width(), StripHeight);
    p.Frame9->SetBackColor(forms::colors::White);
    // Side by side in club order until the strip lays them out; each crest
    // centred on the strip's height, so that crests of any height line up.
    int left = 0;
    // Crest k belongs to club k: the summary box and the sheet look crests up in ImBlas by club
    // index.
    for (int k = 0; k < 20; ++k) {
        auto* crest = new forms::Image(p.Frame9);
        crest->SetPicture(app::crestPicture(k));
        // Half of the spare height, worked out in pixels and turned back into twips. At 15 twips
        // to a pixel the strip is 100 pixels high, so a 60-pixel crest gets (100 - 60) / 2 = 20
        // pixels, which is 300 twips.
        const int top =
            forms::toTwips((forms::toPixels(StripHeight) - crest->Picture().height()) / 2);
        // The clamp takes precedence over exact centring: at the same scale a 40-pixel crest would
        // come to 450 and is held at 420.
        crest->Move(left, std::clamp(top, -15, 420), crest->Width(), crest->Height());
        left += crest->Width() + 200;
        c.ImBlas.add(k, crest);
    }
    // After the loop, left is one gap of 200 past the last crest; the width takes that back and
    // leaves 10 spare. With crests 900 wide, left ends at 22000 and the strip is 21810 wide. It is
    // never narrower than Frame10.
    p.Frame9->SetWidth(std::max(p.Frame10->Width(), left - 200 + 10));

    p.Timer2 = new forms::Timer(&m);
    p.Timer2->SetInterval(15);
    // The strip stands still until AfficheBlasons starts it.
    p.Timer2->SetEnabled(false);
}

void buildSheet(Main& m) {
    ClubsControls& c = m.clubsUi;
    ClubsPanel& p = m.clubsPanel;
    QWidget* sheet = c.FraPlanning;

    p.Image13 = new forms::Image(sheet);
    p.Image13->Move(180, 405, 1305, 1620);

    forms::Label* name = forms::label(sheet, 1995, 360, 5940, 615, QStringLiteral("Equipe..."));
    name->SetFont(sansBold(24));
    name->SetForeColor(Navy);
    name->SetTransparent(true);
    p.Label29.add(0, name);

    p.List9 = new forms::ListBox(sheet);
    p.List9->Move(180, 2190, 1275, 6075);

    // Bars: a box in the window colour, its three segments hidden at its left edge.
    struct Bar {
        int left, top, width;
    };
    // The position in the table is the bar's index: 0 to 3 are the quadrants, 4 the season.
    // List9_Click can move bars 1, 2 and 3 later, so their places here are starting ones.
    const Bar bars[] = {
        {2190, 1530, 3435}, {7830, 1530, 3435}, {2190, 4560, 3435},
        {7830, 4470, 3435}, {6195, 525, 8070},
    };
    for (int n = 0; n < 5; ++n) {
        auto* bar = new forms::Frame(sheet);
        bar->Move(bars[n].left, bars[n].top, bars[n].width, 330);
        bar->SetBackColor(forms::colors::ButtonFace);
        bar->SetBorder(true);
        p.Pic.add(n, bar);
        // Green for wins, grey for draws and red for losses, in the same order as the arrays in
        // segments.
        const forms::Bgr colours[] = {0x00FF00, 0xE0E0E0, 0x0000FF};
        forms::ControlArray<forms::Label>* segments[] = {&p.LabVic, &p.LabNUL, &p.LabDEF};
        for (int s = 0; s < 3; ++s) {
            // A segment overlaps its bar at both ends: from -150 with a height of 495 it reaches
            // 345, past the bar's 330. drawBar keeps this top and height, and starts its captions
            // with a line break to push the text down from the part above the bar's edge.
            forms::Label* segment = forms::label(bar, -10, -150, 10, 495, QString());
            segment->SetBackColor(colours[s]);
            segment->SetAlignment(forms::Align::Center);
            segment->SetWordWrap(s == 0);  // the wins' segment alone wraps
            segments[s]->add(n, segment);
        }
    }

    struct Text {
        int index, left, top, width;
        const char* caption;
        forms::Align align;
    };
    // The index is not the order on screen: (11) stands under (9) and (12) under (10), because
    // each average belongs to the goals above it. List9_Click writes to (5) through (12) by these
    // indexes.
    const Text titles[] = {
        {1, 2190, 1200, 3435, "Matches Aller - Domicile", forms::Align::Center},
        {3, 7830, 1200, 3435, "Matches Aller - Extérieur", forms::Align::Center},
        {2, 2190, 4185, 3435, "Matches Retour - Domicile", forms::Align::Center},
        {4, 7830, 4110, 3435, "Matches Retour - Extérieur", forms::Align::Center},
        {5, 11880, 1545, 2655, "Cartons Rouges: ", forms::Align::Right},
        {6, 11880, 1890, 2655, "Cartons Jaunes:", forms::Align::Right},
        {7, 11625, 2235, 2910, "Points:", forms::Align::Right},
        {8, 11625, 2580, 2910, "Classement:", forms::Align::Right},
        {9, 11625, 2925, 2910, "Buts marqués: ", forms::Align::Right},
        {11, 11625, 3270, 2910, "% par match", forms::Align::Right},
        {10, 11625, 3615, 2910, "Buts encaissés: ", forms::Align::Right},
        {12, 11625, 3960, 2910, "% par match", forms::Align::Right},
    };
    for (const Text& t : titles) {
        forms::Label* l =
            forms::label(sheet, t.left, t.top, t.width, 345, QString::fromUtf8(t.caption));
        l->SetFont(sansBold(12));
        l->SetAlignment(t.align);
        if (t.index == 5) {
            l->SetBackColor(PaleRed);
        } else if (t.index == 6) {
            l->SetBackColor(PaleYellow);
        } else {
            l->SetTransparent(true);
        }
        // Dark green for goals scored and their average, dark red for goals conceded and theirs.
        l->SetForeColor(t.index == 9 || t.index == 11    ? 0x004000
                        : t.index == 10 || t.index == 12 ? 0x000080
                                                         : Navy);
        p.Label29.add(t.index, l);
    }

    // Fixture row 0, all hidden; the card boxes made last lie over the names.
    auto* disc = new forms::Shape(sheet);
    disc->Move(1875, 1905, 300, 285);
    disc->SetKind(forms::ShapeKind::Circle);
    disc->SetFilled(true);
    disc->SetFillColor(Yellow);
    disc->SetVisible(false);
    p.ShaRes.add(0, disc);

    // These places are read again later: createRow derives the other rows from them, and fillRow
    // uses the left and width of T1P and T2P to place the card boxes.
    forms::TextBox& t1 = p.T1P.add(0, rowBox(sheet, 2190, 1410, forms::Align::Right));
    t1.SetLocked(true);
    t1.SetMousePointer(app::handCursor());
    p.NmP.add(0, rowBox(sheet, 2670, 750, forms::Align::Center));
    p.R1P.add(0, rowBox(sheet, 3585, 315, forms::Align::Center)).SetLocked(true);
    p.R2P.add(0, rowBox(sheet, 3915, 315, forms::Align::Center)).SetLocked(true);
    forms::TextBox& t2 = p.T2P.add(0, rowBox(sheet, 4215, 1410, forms::Align::Left));
    t2.SetLocked(true);
    t2.SetMousePointer(app::handCursor());

    auto* info = forms::label(sheet, 5625, 1905, 1485, 285, QString());
    info->SetFont(forms::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, false, true});
    info->SetTransparent(true);
    info->SetVisible(false);
    p.InfoMP.add(0, info);

    // Neighbouring card boxes overlap by 15: CR1P covers 2190 to 2370 and CJ1P starts at 2355.
    // fillRow counts on the same 15 when it moves the yellow boxes.
    p.CR1P.add(0, rowBox(sheet, 2190, 180, forms::Align::Center)).SetBackColor(PaleRed);
    p.CJ1P.add(0, rowBox(sheet, 2355, 180, forms::Align::Center)).SetBackColor(PaleYellow);
    p.CJ2P.add(0, rowBox(sheet, 5280, 180, forms::Align::Center)).SetBackColor(PaleYellow);
    p.CR2P.add(0, rowBox(sheet, 5445, 180, forms::Align::Center)).SetBackColor(PaleRed);
}

}  // namespace

void buildClubs(Main& m) {
    m.clubsPanel.Frame3 = new forms::Frame(&m);
    m.clubsPanel.Frame3->Move(10245, 3405, 4305, 2550);
    m.clubsPanel.Frame3->SetBackColor(forms::colors::White);
    buildSummary(m);

    m.clubsPanel.Frame10 = new forms::Frame(&m);
    m.clubsPanel.Frame10->Move(9585, 7335, 2985, 1545);
    m.clubsPanel.Frame10->SetBackColor(forms::colors::White);
    buildStrip(m);

    m.clubsUi.FraPlanning = new forms::Frame(&m);
    m.clubsUi.FraPlanning->Move(0, 0, 15450, 10140);
    m.clubsUi.FraPlanning->SetBackColor(forms::colors::White);
    // Stays hidden until AffichePlanning has filled it.
    m.clubsUi.FraPlanning->SetVisible(false);
    buildSheet(m);
}

void wireClubs(Main& m) {
    wireResume(m);
    wireBlasons(m);
    wireSheet(m);
}

}  // namespace clubs
