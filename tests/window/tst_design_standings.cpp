// The standings panels as designed: places, containers, captions, colours,
// visibility and stacking, on the real window before its start-up.

#include <QtTest>
#include <functional>
#include <map>

#include "clubs/ClubsPanel.h"
#include "entry/EntryPanel.h"
#include "standings/StandingsPanel.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

namespace {

using Lookup = std::function<forms::Control*(Main&, int)>;

// Builds one table entry: the key is the member's own name, turned to text by the preprocessor,
// and the value is an accessor that ignores its index. The written return type turns each
// control's pointer into the common base pointer, so that different types fit one map.
#define SINGLE_IN(group, name)                                                              \
    {                                                                                       \
        QStringLiteral(#name), [](Main& m, int) -> forms::Control* { return m.group.name; } \
    }
// These wrappers differ only in the group that holds the control. The group does not enter the
// key, so a name may stand in the table once, whatever its group; with two equal keys only one
// entry would survive.
#define SINGLE(name) SINGLE_IN(standingsUi, name)
#define OWN(name) SINGLE_IN(standingsPanel, name)
#define ENTRY(name) SINGLE_IN(entryUi, name)
#define ENTRY_OWN(name) SINGLE_IN(entryPanel, name)
#define CLUBS_OWN(name) SINGLE_IN(clubsPanel, name)
// For control arrays the index goes on to at() as it is, with no range check here, so a row may
// only name elements that exist before the start-up.
#define ARRAY_IN(group, name)                                                    \
    {                                                                            \
        QStringLiteral(#name),                                                   \
            [](Main& m, int k) -> forms::Control* { return m.group.name.at(k); } \
    }
#define ARRAY(name) ARRAY_IN(standingsUi, name)
#define OWN_ARR(name) ARRAY_IN(standingsPanel, name)

// Built on the first call and shared by every data row. It holds accessors and not control
// pointers because each row runs on a new window, where pointers from an earlier one would dangle.
const std::map<QString, Lookup>& lookups() {
    static const std::map<QString, Lookup> table{
        SINGLE(Label9),      SINGLE(Image1),    SINGLE(Label28),    SINGLE(Frame7),
        SINGLE(Frame12),     SINGLE(Frame8),    SINGLE(Frame4),     SINGLE(FraPlus),
        SINGLE(Check2),      OWN(Label12),      OWN(Picture1),      OWN(Label5),
        OWN(Label6),         OWN(Label19),      OWN(Frame11),       OWN(Shape3),
        OWN(List2),          OWN(Image5),       OWN(List3),         OWN(LabPosPoss),
        OWN(Label13),        OWN(Image4),       OWN(Image7),        OWN(List4),
        OWN(Picture2),       OWN(Check3),       OWN(Text4),         ENTRY(Frame2),
        ENTRY_OWN(Frame1),   CLUBS_OWN(Frame3), CLUBS_OWN(Frame10), ARRAY(ImEvol),
        ARRAY(LabClass),     ARRAY(Tclass),     ARRAY(LinHor),      OWN_ARR(TPTS),
        OWN_ARR(TDelta),     OWN_ARR(TBP),      OWN_ARR(TBC),       OWN_ARR(MJ),
        OWN_ARR(FP),         OWN_ARR(Label4),   OWN_ARR(TBPD),      OWN_ARR(TBPE),
        OWN_ARR(TBCD),       OWN_ARR(TBCE),     OWN_ARR(TPD),       OWN_ARR(TPE),
        OWN_ARR(TMD),        OWN_ARR(TME),      OWN_ARR(TMpD),      OWN_ARR(TMpE),
        OWN_ARR(TMN),        OWN_ARR(Image11),  OWN_ARR(ShaForme),  OWN_ARR(ShaFormeex),
        OWN_ARR(LabFormeex), OWN_ARR(TpoT),     OWN_ARR(Label10),   OWN_ARR(LabGraph),
        OWN_ARR(LabJR),      OWN_ARR(Label23),  OWN_ARR(LesPlus),   OWN_ARR(FraLIM),
    };
    return table;
}

// "Name" or "Name(k)".
forms::Control* control(Main& m, const QString& name) {
    // "Label4(24)" gives open = 6, base "Label4", then "24)" without its last character, so index
    // 24. A name without a bracket gets index 0, which means element 0 for an array and is ignored
    // for a single control.
    const int open = name.indexOf(QLatin1Char('('));
    const QString base = open < 0 ? name : name.left(open);
    const int index = open < 0 ? 0 : name.mid(open + 1).chopped(1).toInt();
    const auto it = lookups().find(base);
    // An unknown name gives null and not a failure, so that the caller can report the name itself.
    return it == lookups().end() ? nullptr : it->second(m, index);
}

// "window" is a reserved word for the main window, which is no entry of the table. Other parents
// go through the same lookup as the controls and are compared as plain widgets.
QWidget* container(Main& m, const QString& name) {
    if (name == QLatin1String("window")) return &m;
    forms::Control* c = control(m, name);
    return c ? c->widget() : nullptr;
}

// A text box has no caption, so its text stands in for one. Types outside these four, such as
// images and lists, end at the empty string; their rows mostly pass an invalid caption to skip the
// comparison.
QString captionOf(forms::Control* c) {
    if (auto* l = dynamic_cast<forms::Label*>(c)) return l->Caption();
    if (auto* t = dynamic_cast<forms::TextBox*>(c)) return t->Text();
    if (auto* b = dynamic_cast<forms::CheckBox*>(c)) return b->Caption();
    if (auto* f = dynamic_cast<forms::Frame*>(c)) return f->Caption();
    return QString();
}

// Later siblings lie over earlier ones.
int stackIndex(QWidget* w) { return w->parentWidget()->children().indexOf(w); }

}  // namespace

// Qt Test pairs each _data slot with the slot of the same name and runs that once per row. The
// tests here take p.window() and do not call start(), because the start-up would already change
// what is being checked.
class TstDesignStandings : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void designed_data();
    void designed();
    void cells_data();
    void cells();
    void fonts_data();
    void fonts();
    void formDotsAndLegend();
    void stacking_data();
    void stacking();
    void matchDayButtonsCopyButtonOne();
    void arrowPicturesAndCardsReport();
};

void TstDesignStandings::designed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");  // Left, Top, Width, Height in twips
    QTest::addColumn<QVariant>("caption");
    QTest::addColumn<int>("back");  // -1: not checked
    QTest::addColumn<int>("fore");
    // The control's own flag, not whether it can be seen: Frame4 is expected hidden while its
    // children are expected visible. A control parked outside its container can be visible in this
    // sense too.
    QTest::addColumn<bool>("visible");
    const QString window = QStringLiteral("window");
    // An invalid QVariant means that the caption is not compared. It differs from the value "none"
    // below, which holds an empty string, is valid, and therefore demands an empty caption.
    const QVariant any;
    // The control name serves twice, as the row's tag and as the key for control(), so a failure
    // names the control directly. The braces of a place fill QRect's left, top, width and height,
    // in that order.
    auto row = [](const char* name, const QString& parent, QRect place, QVariant caption, int back,
                  int fore, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(name) << parent << place << caption << back
                            << fore << visible;
    };
    const QVariant none = QString();

    // Main table.
    row("Tclass(0)", window, {300, 3525, 1200, 285}, none, 0xFFFFFF, 0x000000, true);
    // Neighbouring cells overlap by 15 twips: Tclass(0) ends at 300 + 1200 = 1500 and this one
    // starts at 1485. TBP(0) and TBC(0) do the same, 2205 + 405 = 2610 against 2595. A changed
    // width therefore means moving the next column.
    row("TPTS(0)", window, {1485, 3525, 360, 285}, none, 0xFFFFFF, -1, true);
    row("TBP(0)", window, {2205, 3525, 405, 285}, none, 0xC0FFC0, -1, true);
    row("TBC(0)", window, {2595, 3525, 405, 285}, none, 0xC0E0FF, -1, true);
    row("FP(0)", window, {3465, 3525, 495, 285}, none, 0xFFFFFF, -1, true);
    row("LabClass(0)", window, {90, 3570, 225, 255}, QString("1"), -1, -1, true);
    row("ImEvol(0)", window, {0, 3615, 120, 120}, any, -1, -1, true);
    row("Label4(0)", window, {330, 3285, 1095, 225}, QString("Equipe"), -1, -1, true);
    row("Label4(5)", window, {2865, 3105, 825, 405}, QString("Matches Joués"), -1, -1, true);
    row("Label4(24)", window, {2145, 3090, 900, 195}, QString("Buts"), -1, -1, true);
    row("Image11(1)", window, {150 + 15, 3135, 120, 120}, any, -1, -1, false);
    // Home/away table.
    row("Frame7", window, {3960, 2955, 5565, 5910}, none, 0xFFFFFF, -1, true);
    // Places count from the container's corner. Frame7 stands at top 2955, so 570 in it is 2955 +
    // 570 = 3525 in the window, the top of the main table's first row. Moving Frame7 alone would
    // put the two tables out of line.
    row("TBPD(0)", "Frame7", {-15, 570, 495, 285}, none, 0xC0FFC0, -1, true);
    row("TPD(0)", "Frame7", {1905, 570, 525, 285}, none, 0xFFFFFF, -1, true);
    row("TMpE(0)", "Frame7", {4335, 570, 495, 285}, none, 0xC0E0FF, -1, true);
    row("TMN(0)", "Frame7", {4815, 570, 495, 285}, none, 0xE0E0E0, -1, true);
    row("Label4(9)", "Frame7", {900, 180, 1005, 195}, QString("Contres"), -1, -1, true);
    row("Label4(14)", "Frame7", {4800, 360, 555, 270}, QString("Nuls"), -1, -1, true);
    row("Label4(25)", "Frame7", {4305, 360, 555, 270}, QString("Ext"), -1, -1, true);
    // Around the grid.
    row("Label12", window, {570, 2670, 7000, 375}, none, -1, -1, true);
    row("Label9", window, {105, 1335, 1815, 795}, QString("Premier:"), -1, 0x400000, true);
    row("Image1", window, {2550, 1290, 1005, 885}, any, -1, -1, true);
    row("Picture1", window, {10065, 75, 2490, 450}, any, -1, -1, true);
    row("Label5", "Picture1", {-15, 0, 15, 210}, none, 0xC00000, -1, true);
    row("Label6", "Picture1", {45, 225, 2385, 195}, QString("Matches joués"), -1, 0x400000, true);
    row("Label19", "Frame2", {45, 2610, 2505, 420}, QString("Nombre de buts total: "), -1, -1,
        true);
    row("Frame11", window, {300, 8610, 9165, 250}, none, 0xFFFFFF, -1, true);
    row("Label28", "Frame11", {0, 15, 8970, 285}, none, -1, -1, true);
    row("List2", window, {13860, 10485, 3510, 4155}, any, -1, -1, false);
    // Form dots.
    row("Frame12", window, {9300, 3120, 915, 7425}, none, 0xFFFFFF, -1, false);
    row("ShaForme(3)", "Frame12", {450, 450, 150, 150}, any, -1, -1, false);
    // Rankings menu.
    row("Frame8", window, {10245, 3405, 4305, 2895}, none, 0xFFFFFF, -1, false);
    row("Image5", "Frame8", {1470, 0, 2385, 2370}, any, -1, -1, true);
    // Reachable places.
    row("LabPosPoss", window, {2190, 2910, 855, 615}, QString("Classement  encore accessible"),
        0xFFFFFF, 0x0000FF, false);
    // Covers the two goal columns exactly: 2205 + 795 = 3000, which is also where TBC(0) ends
    // (2595 + 405). Its heading LabPosPoss ends where it begins, at 2910 + 615 = 3525.
    row("TpoT(0)", window, {2205, 3525, 795, 285}, none, -1, -1, false);
    // Match-day buttons and graph.
    row("Label10(1)", window, {9660, 300, 345, 225}, QString("1"), 0x800000, 0x00FFFF, false);
    // The frame starts outside the window, so its children carry the offset: Label13 at (1890,
    // 1005) appears at 1890 - 1500 = 390 and 1005 - 810 = 195.
    row("Frame4", window, {-1500, -810, 16455, 10605}, none, 0xFFFFFF, -1, false);
    row("Label13", "Frame4", {1890, 1005, 11205, 540}, any, -1, 0x800000, true);
    row("Image4", "Frame4", {1905, 1530, 1710, 1380}, any, -1, -1, true);
    row("Image7", "Frame4", {13665, 975, 2385, 2370}, any, -1, -1, true);
    row("List4", "Frame4", {1680, 4605, 1095, 4125}, any, -1, -1, true);
    // Parked above the frame: from -1800 to -1650 it lies wholly outside, so nothing of it shows
    // although its flag says visible.
    row("LabGraph(0)", "Frame4", {3030, -1800, 280, 150}, QString("1"), 0x400000, 0x00FFFF, true);
    row("LabJR(0)", "Frame4", {3030, 8955, 285, 195}, QString("1"), -1, -1, true);
    row("Picture2", "Frame4", {2850, 8775, 13245, 150}, none, 0xFFFFFF, -1, true);
    row("Check3", "Frame4", {1680, 9360, 2565, 195}, QString("Voir aussi les matches simulés"), -1,
        -1, true);
    // Records and cards.
    row("FraPlus", window, {3960, 0, 5985, 2910}, none, 0xF0F0F0, -1, false);
    row("Label23(3)", "FraPlus", {105, 1485, 5190, 240}, QString("Le plus de buts en une journée:"),
        -1, 0x0000C0, true);
    row("LesPlus(2)", "FraPlus", {105, 1035, 5835, 480}, none, -1, 0x400000, true);
    row("LesPlus(5)", "FraPlus", {105, 2625, 4545, 240}, none, -1, 0x400000, true);
    row("Text4", window, {9555, 3450, 3045, 5745}, none, -1, -1, false);
    // Tracking aid.
    row("FraLIM(0)", "Frame7", {-10000, 570, 45, 5035}, none, 0x0000C0, -1, false);
    // Vertical lines wait far to the left and hidden, horizontal ones above the window at -1000
    // but visible, so those need only a new Top to appear. This line and FraLIM(0) have different
    // parents yet start at the same height, 2955 + 570 = 3525.
    row("FraLIM(3)", window, {-10000, 3525, 45, 5035}, none, 0x0000C0, -1, false);
    row("LinHor(1)", window, {300, -1000, 8975, 30}, none, 0x0000C0, -1, true);
    row("Check2", window, {300, 8595, 4095, 255},
        QString("Verrouiller (Recherche d'une deuxième équipe)"), -1, -1, false);
}

void TstDesignStandings::designed() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QVariant, caption);
    QFETCH(int, back);
    QFETCH(int, fore);
    QFETCH(bool, visible);

    testing::TestProgram p;
    Main& m = p.window();
    forms::Control* c = control(m, name);
    // The pointer is used on the next line, so a misspelt name has to end the row here, with the
    // name in the message.
    QVERIFY2(c, qPrintable(name));
    // The parent comes first because the same numbers mean another place in another container.
    QCOMPARE(c->widget()->parentWidget(), container(m, parent));
    QCOMPARE(QRect(c->Left(), c->Top(), c->Width(), c->Height()), place);
    if (caption.isValid()) QCOMPARE(captionOf(c), caption.toString());
    if (back >= 0) {
        QCOMPARE(c->BackColor(), forms::Bgr(back));
        // A background colour counts only if it is painted, so a row that gives one also demands
        // an opaque control.
        QVERIFY(!c->Transparent());
    }
    if (fore >= 0) QCOMPARE(c->ForeColor(), forms::Bgr(fore));
    QCOMPARE(c->Visible(), visible);
}

void TstDesignStandings::cells_data() {
    QTest::addColumn<QString>("name");
    // Bare array names; cells() adds "(0)" and looks at the designed element. An entry has to be
    // an array of text boxes, or the cast there gives null and the row fails.
    for (const char* n :
         {"Tclass", "TPTS", "TDelta", "TBP", "TBC", "MJ", "FP", "TBPD", "TBPE", "TBCD", "TBCE",
          "TPD", "TPE", "TMD", "TME", "TMpD", "TMpE", "TMN", "TpoT"})
        QTest::newRow(n) << QString::fromLatin1(n);
}

// Every cell is a read-only box with centred text and the arrow pointer,
// whatever an edit box shows by default.
void TstDesignStandings::cells() {
    QFETCH(QString, name);
    testing::TestProgram p;
    Main& m = p.window();
    auto* box = dynamic_cast<forms::TextBox*>(control(m, name + QStringLiteral("(0)")));
    QVERIFY(box);
    QVERIFY(box->Locked());
    QCOMPARE(box->Alignment(), forms::Align::Center);
    // Alignment() above is the form's property, alignment() the Qt widget's. Checking both shows
    // that the designed value has reached the widget.
    QVERIFY(box->alignment() & Qt::AlignHCenter);
    // A Qt widget without a cursor of its own reports its parent's, so the shape alone could pass
    // by inheritance. This attribute proves that the cell sets its own.
    QVERIFY(box->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(box->Height(), 285);
    QCOMPARE(box->Text(), QString());
}

void TstDesignStandings::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    // The alignment travels as int, so the enum needs no metatype declaration. Values in the rows
    // must match the column types exactly, which is why the sizes are written as doubles, 12.0 and
    // not 12.
    QTest::addColumn<int>("align");
    QTest::newRow("Label9") << "Label9" << 12.0 << true << int(forms::Align::Right);
    QTest::newRow("Label4(1)") << "Label4(1)" << 8.25 << false << int(forms::Align::Center);
    QTest::newRow("Label4(20)") << "Label4(20)" << 8.25 << false << int(forms::Align::Center);
    QTest::newRow("Label6") << "Label6" << 8.25 << false << int(forms::Align::Center);
    QTest::newRow("Label28") << "Label28" << 8.25 << false << int(forms::Align::Center);
    QTest::newRow("LabPosPoss") << "LabPosPoss" << 8.25 << false << int(forms::Align::Center);
    QTest::newRow("Label10(1)") << "Label10(1)" << 8.25 << true << int(forms::Align::Center);
    QTest::newRow("Label13") << "Label13" << 13.5 << true << int(forms::Align::Left);
    QTest::newRow("LabGraph(0)") << "LabGraph(0)" << 8.25 << true << int(forms::Align::Center);
    QTest::newRow("LabJR(0)") << "LabJR(0)" << 8.25 << false << int(forms::Align::Center);
    QTest::newRow("Label23(0)") << "Label23(0)" << 9.75 << true << int(forms::Align::Left);
    QTest::newRow("LesPlus(4)") << "LesPlus(4)" << 9.75 << true << int(forms::Align::Left);
}

void TstDesignStandings::fonts() {
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(int, align);
    testing::TestProgram p;
    Main& m = p.window();
    auto* l = dynamic_cast<forms::Label*>(control(m, name));
    QVERIFY(l);
    QCOMPARE(l->Font().name, QStringLiteral("MS Sans Serif"));
    QCOMPARE(l->Font().size, size);
    QCOMPARE(l->Font().bold, bold);
    // The form's font record and the widget's real font are separate; bold must be set in both.
    QCOMPARE(l->font().bold(), bold);
    QCOMPARE(int(l->Alignment()), align);
}

// The dots take their colours from the legend, so the legend's colours are
// what the form shows.
void TstDesignStandings::formDotsAndLegend() {
    testing::TestProgram p;
    Main& m = p.window();
    QCOMPARE(m.standingsPanel.ShaFormeex(0).FillColor(), forms::Bgr(0x00FF00));
    QCOMPARE(m.standingsPanel.ShaFormeex(1).FillColor(), forms::Bgr(0x8080FF));
    QCOMPARE(m.standingsPanel.ShaFormeex(2).FillColor(), forms::Bgr(0xF0F0F0));
    QCOMPARE(m.standingsPanel.LabFormeex(0).Caption(), QStringLiteral("G"));
    QCOMPARE(m.standingsPanel.LabFormeex(1).Caption(), QStringLiteral("P"));
    QCOMPARE(m.standingsPanel.LabFormeex(2).Caption(), QStringLiteral("N"));
    for (int k = 0; k <= 2; ++k) {
        QVERIFY(m.standingsPanel.ShaFormeex(k).Visible());
        QCOMPARE(m.standingsPanel.ShaFormeex(k).Kind(), forms::ShapeKind::Circle);
        // Each caption stands just right of its dot, above the first row of dots.
        QCOMPARE(m.standingsPanel.LabFormeex(k).Left(),
                 m.standingsPanel.ShaFormeex(k).Left() + 165);
        // 450 is the designed top of the first row of dots, as in the ShaForme(3) row of
        // designed_data().
        QVERIFY(m.standingsPanel.ShaFormeex(k).Top() + m.standingsPanel.ShaFormeex(k).Height() <=
                450);
    }
    // Row 0's five dots are designed, the start-up makes the other 95.
    QCOMPARE(m.standingsPanel.ShaForme.Count(), 5);
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(m.standingsPanel.ShaForme(j).Kind(), forms::ShapeKind::Circle);
        // The dots are 150 wide and stand side by side without a gap: dot 3 is at 450, and the
        // fifth ends at 750, inside Frame12's width of 915.
        QCOMPARE(m.standingsPanel.ShaForme(j).Left(), 150 * j);
        QVERIFY(!m.standingsPanel.ShaForme(j).Visible());
    }
    QCOMPARE(m.standingsPanel.Shape3->Kind(), forms::ShapeKind::RoundedRectangle);
    QCOMPARE(m.standingsPanel.Shape3->FillColor(), forms::Bgr(0x80FFFF));
    QCOMPARE(m.standingsPanel.Shape3->widget()->parentWidget(), m.standingsPanel.Frame11);
}

void TstDesignStandings::stacking_data() {
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    auto row = [](const char* upper, const char* lower) {
        // The temporary text behind qPrintable lives to the end of this statement, which is enough
        // because newRow copies the tag.
        QTest::newRow(qPrintable(QStringLiteral("%1 over %2").arg(upper, lower)))
            << QString::fromLatin1(upper) << QString::fromLatin1(lower);
    };
    row("Frame8", "Frame3");
    row("Frame12", "Frame1");
    row("Frame12", "Frame10");
    row("Frame7", "Frame1");
    row("FraPlus", "Frame1");
    row("FraPlus", "Frame7");
    row("Picture1", "Frame2");
    row("Text4", "Frame3");
    row("Text4", "Frame10");
    // The two overlap almost fully: Frame11 covers 8610 to 8860, Check2 covers 8595 to 8850, and
    // both start at 300. The order decides which one the user sees.
    row("Frame11", "Check2");
    // The line runs from 300 to 9275 and so crosses Frame7, which starts at 3960; below the frame
    // it would break off there.
    row("LinHor(0)", "Frame7");
    row("FraLIM(2)", "Tclass(0)");
    row("LabPosPoss", "Label4(24)");
    row("TpoT(0)", "TBC(0)");
    row("ImEvol(0)", "LabClass(0)");
    row("Label28", "Shape3");
}

void TstDesignStandings::stacking() {
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    testing::TestProgram p;
    Main& m = p.window();
    QWidget* a = control(m, upper)->widget();
    QWidget* b = control(m, lower)->widget();
    // Positions in a child list compare only within one parent, so this must hold before the next
    // line means anything.
    QCOMPARE(a->parentWidget(), b->parentWidget());
    QVERIFY(stackIndex(a) > stackIndex(b));
}

// The match-day column is indexed by the match day: its designed button is
// element 1, and every other button is made from it.
void TstDesignStandings::matchDayButtonsCopyButtonOne() {
    testing::TestProgram p;
    Main& m = p.window();
    // An empty slot 0 is part of the design: an index equals its match day, without an offset.
    QVERIFY(!m.standingsPanel.Label10.exists(0));
    forms::Label& two = m.standingsPanel.Label10.Load(2);
    forms::Label& one = m.standingsPanel.Label10(1);
    QCOMPARE(two.Index, 2);
    QCOMPARE(two.widget()->parentWidget(), one.widget()->parentWidget());
    QCOMPARE(QRect(two.Left(), two.Top(), two.Width(), two.Height()),
             QRect(one.Left(), one.Top(), one.Width(), one.Height()));
    QCOMPARE(two.BackColor(), one.BackColor());
    QCOMPARE(two.ForeColor(), one.ForeColor());
    QCOMPARE(two.Font().bold, true);
    QCOMPARE(two.Alignment(), forms::Align::Center);
    QCOMPARE(two.cursor().shape(), one.cursor().shape());
    // A loaded button starts hidden, so code that builds the column has to show each one itself.
    QVERIFY(!two.Visible());
    // Arrays designed from element 0 still copy element 0.
    forms::TextBox& cell = m.standingsPanel.TBC.Load(1);
    QCOMPARE(cell.BackColor(), forms::Bgr(0xC0E0FF));
    QVERIFY(cell.Locked());
}

void TstDesignStandings::arrowPicturesAndCardsReport() {
    testing::TestProgram p;
    Main& m = p.window();
    for (int k = 0; k <= 2; ++k) QVERIFY(!m.standingsPanel.Image11(k).Picture().isNull());
    // No arrow before the first computation.
    QVERIFY(m.standingsUi.ImEvol(0).Picture().isNull());
    QCOMPARE(m.standingsPanel.Text4->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A sorted list places an item by its text and not by the order of adding. List4 has to stay
    // unsorted.
    QCOMPARE(m.standingsPanel.List2->Sorted(), true);
    QCOMPARE(m.standingsPanel.List3->Sorted(), true);
    QCOMPARE(m.standingsPanel.List4->Sorted(), false);
}

QTEST_MAIN(TstDesignStandings)
#include "tst_design_standings.moc"
