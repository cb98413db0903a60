/*
 * Builds the standings grid and the panels around it at fixed positions in twips, settles which
 * panel lies over which, and connects their events. The controls go into two groups reached
 * through Main, one shared with other subsystems and one private to this one, and each table gets
 * only a row 0, which the start-up copies for the further ranks. One label is placed in the entry
 * subsystem's Frame2, so the entry controls must exist before buildStandings runs. stackStandings
 * has to wait for the subsystems whose panels it covers. wireStandings needs the controls made and
 * should run once, since a second call would connect the handlers again.
 */
#include "standings/StandingsDesign.h"

#include <array>

#include "app/Colours.h"
#include "app/Pictures.h"
#include "forms/Design.h"
#include "standings/Classement.h"
#include "standings/Graphique.h"
#include "standings/Records.h"
#include "standings/RowInteraction.h"
#include "standings/StandingsPanel.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/StandingsControls.h"

namespace standings {

namespace {

using forms::colors::DarkBlue;
using forms::colors::Navy;
// Blue is the high byte and red the low one, so 0x0000C0 is a dark red while 0xC00000, given to
// Label5 below, is a dark blue. A value copied in RGB order would swap the two.
constexpr forms::Bgr DarkRed = 0x0000C0;

// The column heads end just above this: 3285 + 225 = 3510, which leaves 15 twips before the row.
constexpr int RowTop = 3525;       // row 0 of the main table, on the window
// Tied to RowTop through the top of Frame7: 2955 + 570 = 3525, so the rows of both tables lie on
// one line. Moving Frame7 or either constant alone would break the rows apart.
constexpr int DetailRowTop = 570;  // row 0 of the home/away table, in Frame7
constexpr int CellHeight = 285;

const forms::FontSpec Bold975{QStringLiteral("MS Sans Serif"), 9.75, true};
const forms::FontSpec Bold825{QStringLiteral("MS Sans Serif"), 8.25, true};
const forms::FontSpec Bold12{QStringLiteral("MS Sans Serif"), 12, true};

// A statistic or name cell: read-only, centred, with the arrow pointer
// whatever the edit box would show.
forms::TextBox* cell(QWidget* parent, int left, int top, int width, forms::Bgr back) {
    // Locking stops typing only; code still writes the text. Callers place neighbours 15 twips
    // (one pixel at 96 dpi) over each other so that their borders fall together: the name cell
    // ends at 300 + 1200 = 1500 and the points cell starts at 1485. Changing a width therefore
    // means moving the cells that follow it.
    auto* box = new forms::TextBox(parent);
    box->Move(left, top, width, CellHeight);
    box->SetLocked(true);
    box->SetAlignment(forms::Align::Center);
    box->SetMousePointer(QCursor(Qt::ArrowCursor));
    box->SetBackColor(back);
    return box;
}

// A column head: centred over its column, the table showing through.
forms::Label* head(QWidget* parent, const QString& caption, int left, int top, int width,
                   int height) {
    // Heads may be wider than their column and overlap their neighbours, because a transparent
    // label hides nothing beside its text. "Equipe" runs to 330 + 1095 = 1425, past the start of
    // "Points" at 1290.
    forms::Label* l = forms::label(parent, left, top, width, height, caption);
    l->SetAlignment(forms::Align::Center);
    l->SetTransparent(true);
    return l;
}

forms::Frame* frame(QWidget* parent, int left, int top, int width, int height, forms::Bgr back) {
    auto* f = new forms::Frame(parent);
    f->Move(left, top, width, height);
    f->SetBackColor(back);
    return f;
}

forms::Image* image(QWidget* parent, int left, int top, int width, int height) {
    auto* i = new forms::Image(parent);
    // Keeps the designed box whatever the size of the picture it is given.
    i->SetStretch(true);
    i->Move(left, top, width, height);
    return i;
}

}  // namespace

// Creation order matters as well as position: Qt lays a later sibling over an earlier one, so
// moving a block changes what covers what. Panels must also be made before the controls placed
// inside them.
void buildStandings(Main& m) {
    StandingsControls& c = m.standingsUi;
    StandingsPanel& own = m.standingsPanel;
    // Table title and leader box.
    own.Label12 = forms::label(&m, 570, 2670, 7000, 375, QString());
    own.Label12->SetFont(Bold12);
    own.Label12->SetForeColor(DarkBlue);
    own.Label12->SetAlignment(forms::Align::Center);
    own.Label12->SetTransparent(true);

    c.Label9 = forms::label(&m, 105, 1335, 1815, 795, QStringLiteral("Premier:"));
    c.Label9->SetFont(Bold12);
    c.Label9->SetForeColor(DarkBlue);
    c.Label9->SetAlignment(forms::Align::Right);
    c.Image1 = image(&m, 2550, 1290, 1005, 885);

    // Bar of matches played, over the calendar panel.
    own.Picture1 = frame(&m, 10065, 75, 2490, 450, forms::colors::White);
    own.Picture1->SetBorder(true);
    // The bar starts with its right edge at -15 + 15 = 0, the frame's left edge, so nothing of it
    // shows until it is widened.
    own.Label5 = forms::label(own.Picture1, -15, 0, 15, 210, QString());
    own.Label5->SetBackColor(0xC00000);
    own.Line1 = new forms::Line(own.Picture1);
    // Runs past both sides of the 2490-wide frame, so the line crosses it from edge to edge just
    // under the bar, which is 210 high.
    own.Line1->SetPoints(-100, 210, 2500, 210);
    own.Label6 = head(own.Picture1, QStringLiteral("Matches joués"), 45, 225, 2385, 195);
    own.Label6->SetForeColor(DarkBlue);

    // Season totals line, in the calendar panel.
    own.Label19 = forms::label(m.entryUi.Frame2, 45, 2610, 2505, 420,
                               QStringLiteral("Nombre de buts total: "));
    own.Label19->SetTransparent(true);

    // Main table: heads, then row 0 in the order the start-up copies a row,
    // the rank number and the arrow in front of the name.
    own.Label4.add(0, head(&m, QStringLiteral("Equipe"), 330, 3285, 1095, 225));
    own.Label4.add(1, head(&m, QStringLiteral("Points"), 1290, 3285, 555, 225));
    own.Label4.add(2, head(&m, QStringLiteral("Delta"), 1710, 3285, 585, 225));
    own.Label4.add(3, head(&m, QStringLiteral("Pour"), 2130, 3285, 555, 225));
    own.Label4.add(4, head(&m, QStringLiteral("Contre"), 2520, 3285, 555, 225));
    own.Label4.add(5, head(&m, QStringLiteral("Matches Joués"), 2865, 3105, 825, 405));
    own.Label4.add(6, head(&m, QStringLiteral("Fair Play"), 3495, 3105, 555, 405));
    // Index 24 belongs to the window, out of sequence, above the "Pour" and "Contre" heads; the
    // home/away heads below step over it.
    own.Label4.add(24, head(&m, QStringLiteral("Buts"), 2145, 3090, 900, 195));

    c.Tclass.add(0, cell(&m, 300, RowTop, 1200, forms::colors::White));
    own.MJ.add(0, cell(&m, 2985, RowTop, 495, forms::colors::White));
    own.FP.add(0, cell(&m, 3465, RowTop, 495, forms::colors::White));
    forms::Label& rank =
        c.LabClass.add(0, forms::label(&m, 90, 3570, 225, 255, QStringLiteral("1")));
    rank.SetTransparent(true);
    forms::Image& arrow = c.ImEvol.add(0, image(&m, 0, 3615, 120, 120));
    own.TPTS.add(0, cell(&m, 1485, RowTop, 360, forms::colors::White));
    own.TDelta.add(0, cell(&m, 1830, RowTop, 390, forms::colors::White));
    own.TBP.add(0, cell(&m, 2205, RowTop, 405, colours::GoalsForColumn));
    own.TBC.add(0, cell(&m, 2595, RowTop, 405, colours::GoalsAgainstColumn));
    // The rank number ends at 90 + 225 = 315 and the name cell starts at 300, so without this the
    // cell would cut its edge. The arrow, 0 to 120 wide, also crosses the number's box from 90 on
    // and is raised last to stay on top.
    rank.ZOrder();
    arrow.ZOrder();

    // The arrows' pictures: rise, fall, no change.
    for (int k = 0; k <= 2; ++k) {
        // k has the same meaning here as in arrowPicture, so the index of this array selects the
        // direction. The images are hidden since they only hold pictures to copy.
        forms::Image& picture = own.Image11.add(k, new forms::Image(&m));
        picture.Move(15 + 150 * k, 3135, 120, 120);
        picture.SetPicture(app::arrowPicture(k));
        picture.SetVisible(false);
    }

    // Home/away table.
    c.Frame7 = frame(&m, 3960, 2955, 5565, 5910, forms::colors::White);
    own.Label4.add(7, head(c.Frame7, QStringLiteral("Buts"), 0, -15, 2025, 195));
    own.Label4.add(8, head(c.Frame7, QStringLiteral("Pour"), 30, 180, 1005, 195));
    own.Label4.add(9, head(c.Frame7, QStringLiteral("Contres"), 900, 180, 1005, 195));
    own.Label4.add(10, head(c.Frame7, QStringLiteral("Points"), 1875, 180, 1005, 195));
    own.Label4.add(11, head(c.Frame7, QStringLiteral("Matches"), 3075, -15, 2055, 195));
    own.Label4.add(12, head(c.Frame7, QStringLiteral("Gagnés"), 2955, 150, 1005, 195));
    own.Label4.add(13, head(c.Frame7, QStringLiteral("Perdus"), 3885, 180, 1005, 195));
    own.Label4.add(14, head(c.Frame7, QStringLiteral("Nuls"), 4800, 360, 555, 270));
    struct Pair {
        int index;
        const char* caption;
        int left;
    };
    // The Dom/Ext heads pair up under the group heads 7 to 13. The indexes jump from 23 to 25
    // because 24 is already the "Buts" head on the window.
    const std::array<Pair, 10> homeAway{{{15, "Dom", 30},
                                         {16, "Ext", 480},
                                         {17, "Dom", 930},
                                         {18, "Ext", 1425},
                                         {19, "Dom", 1890},
                                         {20, "Ext", 2370},
                                         {21, "Dom", 2910},
                                         {22, "Ext", 3360},
                                         {23, "Dom", 3840},
                                         {25, "Ext", 4305}}};
    for (const Pair& p : homeAway)
        own.Label4.add(p.index,
                       head(c.Frame7, QString::fromLatin1(p.caption), p.left, 360, 555, 270));

    // The first cell starts at -15, so the frame's edge clips its left border and it does not
    // double the one of the main table's last cell.
    own.TBPD.add(0, cell(c.Frame7, -15, DetailRowTop, 495, colours::GoalsForColumn));
    own.TBPE.add(0, cell(c.Frame7, 465, DetailRowTop, 495, colours::GoalsForColumn));
    own.TBCD.add(0, cell(c.Frame7, 945, DetailRowTop, 495, colours::GoalsAgainstColumn));
    own.TBCE.add(0, cell(c.Frame7, 1425, DetailRowTop, 495, colours::GoalsAgainstColumn));
    own.TPD.add(0, cell(c.Frame7, 1905, DetailRowTop, 525, forms::colors::White));
    own.TPE.add(0, cell(c.Frame7, 2415, DetailRowTop, 495, forms::colors::White));
    own.TMD.add(0, cell(c.Frame7, 2895, DetailRowTop, 495, colours::GoalsForColumn));
    own.TME.add(0, cell(c.Frame7, 3375, DetailRowTop, 495, colours::GoalsForColumn));
    own.TMpD.add(0, cell(c.Frame7, 3855, DetailRowTop, 495, colours::GoalsAgainstColumn));
    own.TMpE.add(0, cell(c.Frame7, 4335, DetailRowTop, 495, colours::GoalsAgainstColumn));
    own.TMN.add(0, cell(c.Frame7, 4815, DetailRowTop, 495, colours::DrawsColumn));

    // Reachable places column, over the goals columns when shown.
    own.LabPosPoss =
        forms::label(&m, 2190, 2910, 855, 615, QStringLiteral("Classement  encore accessible"));
    own.LabPosPoss->SetForeColor(forms::colors::Red);
    own.LabPosPoss->SetAlignment(forms::Align::Center);
    own.LabPosPoss->SetVisible(false);
    // Covers both goals columns exactly: 2205 + 795 = 3000, the right edge of the goals-against
    // cell (2595 + 405). It is made after them, so it lies on top once shown.
    own.TpoT.add(0, cell(&m, 2205, RowTop, 795, forms::colors::White)).SetVisible(false);

    // Second-club lock, under the status line.
    c.Check2 = new forms::CheckBox(&m);
    // Shares the place of Frame11, which is made next and so lies over it from 8610 down.
    c.Check2->Move(300, 8595, 4095, 255);
    c.Check2->SetCaption(QStringLiteral("Verrouiller (Recherche d'une deuxième équipe)"));
    c.Check2->SetVisible(false);

    // Status line.
    own.Frame11 = frame(&m, 300, 8610, 9165, 250, forms::colors::White);
    own.Shape3 = new forms::Shape(own.Frame11);
    own.Shape3->Move(0, 0, 9165, 250);
    own.Shape3->SetKind(forms::ShapeKind::RoundedRectangle);
    own.Shape3->SetFillColor(0x80FFFF);
    own.Shape3->SetFilled(true);
    // Made after the yellow rounded shape and transparent, so the text stands on the shape's
    // colour. The frame, 250 high, clips the label's lower part.
    c.Label28 = head(own.Frame11, QString(), 0, 15, 8970, 285);

    // Form dots, with their legend at the top.
    c.Frame12 = frame(&m, 9300, 3120, 915, 7425, forms::colors::White);
    c.Frame12->SetVisible(false);
    struct Legend {
        int index;
        const char* caption;
        forms::Bgr color;
        int left;
    };
    // Listed in screen order G, N, P, while the indexes run G, P, N. Code that picks a legend dot
    // must go by the index, not by its place from the left.
    const std::array<Legend, 3> legend{
        {{0, "G", 0x00FF00, 15}, {2, "N", 0xF0F0F0, 315}, {1, "P", 0x8080FF, 615}}};
    for (const Legend& g : legend) {
        forms::Shape& dot = own.ShaFormeex.add(g.index, new forms::Shape(c.Frame12));
        dot.Move(g.left, 180, 150, 150);
        dot.SetKind(forms::ShapeKind::Circle);
        dot.SetFillColor(g.color);
        dot.SetFilled(true);
        forms::Label& caption = own.LabFormeex.add(
            g.index,
            forms::label(c.Frame12, g.left + 165, 150, 135, 210, QString::fromLatin1(g.caption)));
        caption.SetTransparent(true);
    }
    for (int j = 0; j < 5; ++j) {
        forms::Shape& dot = own.ShaForme.add(j, new forms::Shape(c.Frame12));
        // The dots fill the frame's width side by side, from 0 to 600 + 150 = 750. On the window
        // they start at 3120 + 450 = 3570, level with the rank number of row 0. No fill colour is
        // set here, so one has to be given before a dot is shown.
        dot.Move(150 * j, 450, 150, 150);
        dot.SetKind(forms::ShapeKind::Circle);
        dot.SetFilled(true);
        dot.SetVisible(false);
    }

    // Match-day button 1; the others are copies made when the column opens.
    forms::Label& day =
        own.Label10.add(1, forms::label(&m, 9660, 300, 345, 225, QStringLiteral("1")));
    day.SetBackColor(Navy);
    day.SetForeColor(forms::colors::Yellow);
    day.SetFont(Bold825);
    day.SetAlignment(forms::Align::Center);
    day.SetMousePointer(app::handCursor());
    day.SetVisible(false);

    // Rankings menu, over the summary box.
    c.Frame8 = frame(&m, 10245, 3405, 4305, 2895, forms::colors::White);
    c.Frame8->SetVisible(false);
    own.Image5 = image(c.Frame8, 1470, 0, 2385, 2370);

    // The sorters, never shown at design.
    own.List3 = new forms::ListBox(&m);
    // The top, 10485, is the bottom of the client area at the default form height (10950 less 465
    // for the window frame), so the list lies below the view as well as hidden.
    own.List3->Move(10245, 10485, 3510, 4155);
    own.List3->SetSorted(true);
    own.List3->SetVisible(false);
    own.List2 = new forms::ListBox(&m);
    own.List2->Move(13860, 10485, 3510, 4155);
    own.List2->SetSorted(true);
    own.List2->SetVisible(false);

    // Records panel.
    c.FraPlus = frame(&m, 3960, 0, 5985, 2910, forms::colors::ButtonFace);
    c.FraPlus->SetVisible(false);
    struct Record {
        const char* title;
        int top;
        int width;
        int height;
    };
    // Each top is that of the title; the value goes 210 lower. The third record has a
    // double-height value, 1035 to 1515, which slightly overlaps the next title at 1485. That does
    // no harm as long as both labels stay transparent.
    const std::array<Record, 6> records{{{"Le plus de buts marqués:", -15, 5190, 240},
                                         {"La plus grande différence de buts:", 405, 5190, 240},
                                         {"Le plus de cartons pris:", 825, 5835, 480},
                                         {"Le plus de buts en une journée:", 1485, 4500, 270},
                                         {"Le plus de matches sans défaite:", 1995, 5190, 240},
                                         {"Le plus de matches sans victoire:", 2415, 4545, 240}}};
    for (int k = 0; k < int(records.size()); ++k) {
        const Record& r = records[std::size_t(k)];
        // The titles hold accented letters, so they are read as UTF-8; fromLatin1, enough for the
        // plain captions above, would turn each accent into two characters.
        forms::Label& title = own.Label23.add(
            k, forms::label(c.FraPlus, 105, r.top, 5190, 240, QString::fromUtf8(r.title)));
        title.SetFont(Bold975);
        title.SetForeColor(DarkRed);
        title.SetTransparent(true);
        forms::Label& value = own.LesPlus.add(
            k, forms::label(c.FraPlus, 105, r.top + 210, r.width, r.height, QString()));
        value.SetFont(Bold975);
        value.SetForeColor(DarkBlue);
        value.SetTransparent(true);
    }

    // Cards report.
    own.Text4 = new forms::TextArea(&m);
    own.Text4->Move(9555, 3450, 3045, 5745);
    own.Text4->SetScrollBars(forms::ScrollBars::Vertical);
    own.Text4->SetVisible(false);

    // Tracking aid: column bars parked out of view, row lines above the view.
    for (int k = 0; k <= 3; ++k) {
        // Bars 0 and 1 live in Frame7 and take its coordinates, 2 and 3 the window's; either way
        // they start level with row 0. The cast is needed because Frame* and Main* have no common
        // type for the conditional. A bar ends at 3525 + 5035 = 8560, short of the status line at
        // 8610.
        const bool detail = k < 2;
        forms::Frame& bar =
            own.FraLIM.add(k, frame(detail ? static_cast<QWidget*>(c.Frame7) : &m, -10000,
                                    detail ? DetailRowTop : RowTop, 45, 5035, DarkRed));
        bar.SetVisible(false);
    }
    for (int k = 0; k <= 1; ++k)
        c.LinHor.add(k, frame(&m, 300, -1000, RowLinesBothWidth, 30, DarkRed));

    // Rank-evolution graph, over the whole window when shown.
    c.Frame4 = frame(&m, -1500, -810, 16455, 10605, forms::colors::White);
    c.Frame4->SetVisible(false);
    own.Label13 = forms::label(c.Frame4, 1890, 1005, 11205, 540, QString());
    own.Label13->SetFont(forms::FontSpec{QStringLiteral("MS Sans Serif"), 13.5, true});
    own.Label13->SetForeColor(Navy);
    own.Label13->SetTransparent(true);
    own.Image4 = image(c.Frame4, 1905, 1530, 1710, 1380);
    own.Image7 = image(c.Frame4, 13665, 975, 2385, 2370);
    own.List4 = new forms::ListBox(c.Frame4);
    own.List4->Move(1680, 4605, 1095, 4125);
    own.Picture2 = frame(c.Frame4, 2850, 8775, 13245, 150, forms::colors::White);
    // Bar 0 is parked above the frame at -1800. It shares its left edge, 3030, with the first day
    // number, LabJR(0), so bar and number stand in one column.
    forms::Label& bar =
        own.LabGraph.add(0, forms::label(c.Frame4, 3030, -1800, 280, 150, QStringLiteral("1")));
    bar.SetBackColor(DarkBlue);
    bar.SetForeColor(forms::colors::Yellow);
    bar.SetFont(Bold825);
    bar.SetAlignment(forms::Align::Center);
    own.LabJR.add(0, head(c.Frame4, QStringLiteral("1"), 3030, 8955, 285, 195));
    own.Check3 = new forms::CheckBox(c.Frame4);
    own.Check3->Move(1680, 9360, 2565, 195);
    own.Check3->SetCaption(QStringLiteral("Voir aussi les matches simulés"));
}

// The order counts among the three as well: the cards report spans 9555 to 12600 and overlaps both
// the form dots and the menu, so it is raised last to end on top.
void stackStandings(Main& m) {
    // The menu covers the summary box, the form dots the crest strip, and the
    // cards report the command column, all built after this subsystem.
    m.standingsUi.Frame8->ZOrder();
    m.standingsUi.Frame12->ZOrder();
    m.standingsPanel.Text4->ZOrder();
}

void wireStandings(Main& m) {
    wireRecords(m);
    wireGraphique(m);
    wireRowInteraction(m);
    QObject::connect(&m, &Main::resultsSaved, &m, [&m] { recomputeAfterSave(m); });
    // Negative points show red, whoever writes the cell.
    m.standingsPanel.TPTS.setWiring([](forms::TextBox& box) {
        // The box is also the connection's context object, so Qt drops the connection when the box
        // is destroyed and the captured reference cannot outlive it. The test looks for a minus
        // sign anywhere in the text: "-3" turns red, "12" and an empty cell turn black, so a
        // reused cell loses its red.
        QObject::connect(&box, &forms::TextBox::changed, &box, [&box] {
            box.SetForeColor(box.Text().contains(QLatin1Char('-')) ? forms::colors::Red
                                                                   : forms::colors::Black);
        });
    });
}

}  // namespace standings
