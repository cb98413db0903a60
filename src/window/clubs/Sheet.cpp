/*
 * Opens the club sheet and fills it for one club. AffichePlanning settles the club and selects it
 * in List9; that selection, or a direct call when the entry is selected already, leads to
 * List9_Click, which computes a ClubSheet and writes it to the fixture rows, the bars and the
 * totals. The rows beyond row 0 are made once, on the first opening. NmP stays hidden and keeps
 * the place createRow gave it, so it serves as the reference from which a row's other boxes and
 * the second-half bars are placed.
 */
#include "clubs/Sheet.h"

#include "app/Constants.h"
#include "clubs/ClubsPanel.h"
#include "clubs/SheetCore.h"
#include "forms/Runtime.h"
#include "state/ClubsControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace clubs {

namespace {

using forms::colors::Yellow;
// A row's boxes are 285 high, which leaves 15 between rows.
constexpr int RowStep = 300;
constexpr int ColumnStep = 5000;
constexpr int SecondHalfDrop = 1000;

// Element k of every array of a fixture row, placed from element from of its
// array; the card boxes end in front of the name boxes.
void createRow(Main& m, int k, int from, int dx, int dy) {
    // The new element keeps the size Load gave it and takes only its place from the source. The
    // source must exist and still stand at its design place: fillRow later shifts tops and card
    // boxes, and a copy made after that would inherit the shift.
    const auto make = [&](auto& array) {
        auto& e = array.Load(k);
        const auto& src = array(from);
        e.Move(src.Left() + dx, src.Top() + dy, e.Width(), e.Height());
    };
    make(m.clubsPanel.ShaRes);
    make(m.clubsPanel.T1P);
    make(m.clubsPanel.CR1P);
    make(m.clubsPanel.CJ1P);
    make(m.clubsPanel.NmP);
    make(m.clubsPanel.R1P);
    make(m.clubsPanel.R2P);
    make(m.clubsPanel.T2P);
    make(m.clubsPanel.CJ2P);
    make(m.clubsPanel.CR2P);
    make(m.clubsPanel.InfoMP);
    if (k > SheetColumnRows)
        for (forms::TextBox* b : {&m.clubsPanel.NmP(k), &m.clubsPanel.T1P(k), &m.clubsPanel.R1P(k),
                                  &m.clubsPanel.T2P(k), &m.clubsPanel.R2P(k)})
            b->ZOrder();
    for (forms::TextBox* b : {&m.clubsPanel.CR1P(k), &m.clubsPanel.CJ1P(k), &m.clubsPanel.CJ2P(k),
                              &m.clubsPanel.CR2P(k)})
        b->ZOrder();
}

void createRows(Main& m) {
    // Each row is placed from one made earlier, so the left column has to be finished first. Its
    // row k lands at 1905 + 300 * k, for example 2805 for row 3; the right column repeats those
    // heights 5000 further right.
    for (int k = 1; k < SheetColumnRows; ++k) createRow(m, k, k - 1, 0, RowStep);
    for (int k = SheetColumnRows; k < SheetRows; ++k)
        createRow(m, k, k - SheetColumnRows, ColumnStep, 0);
}

void fillRow(Main& m, int i, const SheetRow& r, const QString& club) {
    forms::TextBox& t1 = m.clubsPanel.T1P(i);
    forms::TextBox& t2 = m.clubsPanel.T2P(i);
    forms::TextBox& r1 = m.clubsPanel.R1P(i);
    forms::TextBox& r2 = m.clubsPanel.R2P(i);
    forms::TextBox& cr1 = m.clubsPanel.CR1P(i);
    forms::TextBox& cj1 = m.clubsPanel.CJ1P(i);
    forms::TextBox& cj2 = m.clubsPanel.CJ2P(i);
    forms::TextBox& cr2 = m.clubsPanel.CR2P(i);
    forms::Label& info = m.clubsPanel.InfoMP(i);
    // NmP is filled but not shown, and the card boxes are decided further down, once their texts
    // are set.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&t1, &r1, &t2, &r2, &info})
        c->SetVisible(true);
    t1.SetForeColor(forms::colors::Black);
    t2.SetForeColor(forms::colors::Black);
    if (r.home) t1.SetText(*r.home);
    if (r.away) t2.SetText(*r.away);
    m.clubsPanel.NmP(i).SetText(r.key);

    cr1.SetText(r.CR1);
    cj1.SetText(r.CJ1);
    r1.SetText(r.R1);
    r2.SetText(r.R2);
    cj2.SetText(r.CJ2);
    cr2.SetText(r.CR2);
    // The yellow box takes the red box's place when there is no red card.
    cj1.SetLeft(cr1.Text().isEmpty() ? t1.Left() : t1.Left() + cj1.Width() - 15);
    // The right side mirrors this from the end of T2P: 4215 + 1410 = 5625 puts the yellow box at
    // 5445 when alone and at 5280 beside a red one.
    const int right = t2.Left() + t2.Width();
    cj2.SetLeft(cr2.Text().isEmpty() ? right - cj2.Width() : right - 2 * cj2.Width() + 15);
    for (forms::TextBox* b : {&cr1, &cj1, &cj2, &cr2}) b->SetVisible(!b->Text().isEmpty());

    for (forms::TextBox* b : {&t1, &t2}) {
        b->SetBackColor(forms::colors::White);
        // The sheet's own club is marked in bold. Yellow marks the favourite on another club's
        // sheet only, and an empty favourite is ruled out because it would match an empty name
        // box.
        b->SetFontBold(b->Text() == club);
        if (club != m.EqPref && !m.EqPref.isEmpty() && b->Text() == m.EqPref)
            b->SetBackColor(Yellow);
    }
    if (r.date) info.SetCaption(*r.date);

    // NmP is not moved here, so filling a row again does not add the drop twice. With NmP at 4905,
    // a second-half row stands at 5905, which leaves room for a bar and its title.
    const int top = m.clubsPanel.NmP(i).Top() + (r.secondHalf() ? SecondHalfDrop : 0);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&t1, &t2, &r1, &r2, &info})
        c->SetTop(top);
    cr1.SetTop(t1.Top());
    cj1.SetTop(t1.Top());
    cj2.SetTop(t2.Top());
    cr2.SetTop(t2.Top());

    forms::Shape& d = m.clubsPanel.ShaRes(i);
    d.SetTop(t1.Top());
    d.SetFillColor(r.result.colour);
    d.SetVisible(r.result.shown);
}

// Bar n's segments; a bar without counts shows none of them.
void drawBar(Main& m, int n, const Quadrant& q, const QString& vic, const QString& nul,
             const QString& def) {
    forms::Label& v = m.clubsPanel.LabVic(n);
    forms::Label& u = m.clubsPanel.LabNUL(n);
    forms::Label& d = m.clubsPanel.LabDEF(n);
    // The test keeps a total of zero away from segmentsOf. Visibility is set outside it, so that
    // segments left from the club shown before disappear.
    if (q.total() > 0) {
        v.SetCaption(u'\n' + vic + QString::number(q.W));
        u.SetCaption(u'\n' + nul + QString::number(q.D));
        d.SetCaption(u'\n' + def + QString::number(q.L));
        const Segments g = segmentsOf(m.clubsPanel.Pic(n).Width(), q.W, q.D, q.L, q.total());
        v.Move(g.vicLeft, v.Top(), g.vicWidth, v.Height());
        u.Move(g.nulLeft, u.Top(), g.nulWidth, u.Height());
        d.Move(g.defLeft, d.Top(), g.defWidth, d.Height());
    }
    v.SetVisible(q.W > 0);
    u.SetVisible(q.D > 0);
    d.SetVisible(q.L > 0);
}

// A second-half bar and its title above the row of index row, when it exists.
void placeSecondHalfBar(Main& m, int bar, int title, int row) {
    if (!m.clubsPanel.NmP.exists(row)) return;
    // With NmP at 4905 the bar goes to 5555 and ends at 5885, just above a second-half row dropped
    // to 5905; the title goes to 5255.
    m.clubsPanel.Pic(bar).SetTop(m.clubsPanel.NmP(row).Top() + 650);
    m.clubsPanel.Label29(title).SetTop(m.clubsPanel.Pic(bar).Top() - 300);
}

// The name boxes of all rows are repainted, so the favourite's yellow from fillRow gives way until
// its row is filled again.
void highlight(Main& m, const QString& name) {
    for (int j = 0; j < m.clubsPanel.T2P.Count(); ++j) {
        for (forms::TextBox* b : {&m.clubsPanel.T2P(j), &m.clubsPanel.T1P(j)})
            b->SetBackColor(b->Text() == name ? Yellow : forms::colors::White);
    }
}

}  // namespace

void AffichePlanning(Main& m) {
    m.clubsUi.FraPlanning->ZOrder();
    // The filled list also tells that the rows exist, so both are made in this block and only
    // once. Clubs are added in club order, which makes a list index a club index too.
    if (m.clubsPanel.List9->ListCount() <= 1) {
        forms::setScreenPointer(forms::Pointer::Hourglass);
        for (int k = 0; k < app::ClubCount; ++k)
            m.clubsPanel.List9->AddItem(m.saison.NomEQU[size_t(k)]);
        createRows(m);
    }
    QString club = m.panelUi.BtN(33).Tag;
    if (club.isEmpty()) club = m.EqPref;
    if (club.isEmpty()) club = m.standingsUi.Tclass(0).Text();
    const int k = m.saison.IndexEquipe(club);
    // An index of ClubCount or more stands for no club: the opening ends here, with the pointer
    // put back first.
    if (k >= app::ClubCount) {
        forms::setScreenPointer(forms::Pointer::Default);
        return;
    }
    // The list runs Click only for another entry: every opening builds the
    // sheet, so that it shows the results stored since the last one.
    if (m.clubsPanel.List9->ListIndex() == k)
        List9_Click(m);
    else
        m.clubsPanel.List9->SetListIndex(k);
    // The sheet is filled and pending events are handled before it is made visible.
    forms::DoEvents();
    m.clubsUi.FraPlanning->SetVisible(true);
    forms::setScreenPointer(forms::Pointer::Default);
}

void List9_Click(Main& m) {
    const QString club = m.clubsPanel.List9->Text();
    // The list index finds the crest because both follow club order; without a crest the earlier
    // picture stays.
    if (const forms::Image* crest = m.clubsUi.ImBlas.at(m.clubsPanel.List9->ListIndex()))
        m.clubsPanel.Image13->SetPicture(crest->Picture());
    m.clubsPanel.Label29(0).SetCaption(club);

    const ClubSheet s = clubSheet(m.saison, m.ini, m.saison.LettreEquipe(club));
    // The rank comes from the standings row bearing the club's name; if none does, the caption is
    // left as it was.
    for (int j = 0; j < app::ClubCount; ++j) {
        if (m.standingsUi.Tclass(j).Text() != club) continue;
        m.clubsPanel.Label29(8).SetCaption(QStringLiteral("Classement: ") +
                                           m.standingsUi.LabClass(j).Caption());
        break;
    }
    for (size_t i = 0; i < s.rows.size(); ++i) fillRow(m, int(i), s.rows[i], club);
    m.clubsPanel.Label29(5).SetCaption(redCardsText(s));
    m.clubsPanel.Label29(6).SetCaption(yellowCardsText(s));

    for (int n = 0; n < 4; ++n) {
        const Quadrant& q = s.quadrants[size_t(n)];
        drawBar(m, n, q, QString(), QString(), QString());
        if (q.total() == 0) continue;
        // Each second-half bar stands above the row after the first half's
        // counted rows.
        if (n == 0) placeSecondHalfBar(m, 2, 2, q.total());
        if (n == 2) placeSecondHalfBar(m, 3, 4, q.total());
    }
    // Only the season's bar has words before its counts; the quadrants show bare numbers.
    const Quadrant season{s.wins(), s.draws(), s.losses(), 0};
    drawBar(m, 4, season, QStringLiteral("Victoires: "), QStringLiteral("Nuls: "),
            QStringLiteral("Défaites: "));

    // Bar 1 goes to 2190 + 5000 = 7190, the same offset as the right column's rows, and the other
    // bar and the titles of that column are aligned on it.
    m.clubsPanel.Pic(1).SetLeft(m.clubsPanel.Pic(0).Left() + ColumnStep);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &m.clubsPanel.Pic(3), &m.clubsPanel.Label29(4), &m.clubsPanel.Label29(3)})
        c->SetLeft(m.clubsPanel.Pic(1).Left());
    m.clubsPanel.Label29(7).SetCaption(pointsText(s));
    m.clubsPanel.Label29(9).SetCaption(goalsForText(s));
    m.clubsPanel.Label29(10).SetCaption(goalsAgainstText(s));
    m.clubsPanel.Label29(11).SetCaption(perMatchText(s.goalsFor, s.played()));
    m.clubsPanel.Label29(12).SetCaption(perMatchText(s.goalsAgainst, s.played()));
}

void T1P_MouseMove(Main& m, int k) { highlight(m, m.clubsPanel.T1P(k).Text()); }

void T2P_MouseMove(Main& m, int k) { highlight(m, m.clubsPanel.T2P(k).Text()); }

void wireSheet(Main& m) {
    QObject::connect(m.clubsPanel.List9, &forms::ListBox::clicked, &m, [&m] { List9_Click(m); });
    // The wiring is given to the array because only row 0 exists when the window is built. Each
    // handler holds a copy of its box's index.
    m.clubsPanel.T1P.setWiring([&m](forms::TextBox& box) {
        QObject::connect(&box, &forms::TextBox::mouseMoved, &m,
                         [&m, k = box.Index] { T1P_MouseMove(m, k); });
    });
    m.clubsPanel.T2P.setWiring([&m](forms::TextBox& box) {
        QObject::connect(&box, &forms::TextBox::mouseMoved, &m,
                         [&m, k = box.Index] { T2P_MouseMove(m, k); });
    });
}

}  // namespace clubs
