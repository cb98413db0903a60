// The design of the entry grid, the month calendar, the club sheet, the club
// summary box and the crest strip: places, containers, captions, colours and
// visibility as the window is built, before the start-up runs.

#include <QtTest>

#include "app/Pictures.h"
#include "clubs/ClubsPanel.h"
#include "entry/EntryPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "support/TestProgram.h"

namespace {

// A control of the window by name: "T1(0)", "Label11(5)", "Frame3".
forms::Control* find(Main& m, const QString& name) {
    static const QRegularExpression indexed(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto match = indexed.match(name);
    const QString base = match.hasMatch() ? match.captured(1) : name;
    const int k = match.hasMatch() ? match.captured(2).toInt() : 0;
    const std::map<QString, forms::Control*> singles = {
        {"Label1", m.entryUi.Label1},           {"Frame1", m.entryPanel.Frame1},
        {"Frame2", m.entryUi.Frame2},           {"Label25", m.entryUi.Label25},
        {"Label26", m.entryUi.Label26},         {"Label3", m.entryPanel.Label3},
        {"Check1", m.entryPanel.Check1},        {"List1", m.entryPanel.List1},
        {"Frame3", m.clubsPanel.Frame3},        {"Image2", m.clubsUi.Image2},
        {"Image3", m.clubsPanel.Image3},        {"Image12", m.clubsPanel.Image12},
        {"Frame10", m.clubsPanel.Frame10},      {"Frame9", m.clubsPanel.Frame9},
        {"FraPlanning", m.clubsUi.FraPlanning}, {"Image13", m.clubsPanel.Image13},
        {"List9", m.clubsPanel.List9},
    };
    if (!match.hasMatch()) {
        auto it = singles.find(base);
        return it == singles.end() ? nullptr : it->second;
    }
    const std::map<QString, std::function<forms::Control*()>> arrays = {
        {"Nm", [&] { return m.entryPanel.Nm.at(k); }},
        {"InfoM", [&] { return m.entryPanel.InfoM.at(k); }},
        {"T1", [&] { return m.entryUi.T1.at(k); }},
        {"R1", [&] { return m.entryPanel.R1.at(k); }},
        {"T2", [&] { return m.entryUi.T2.at(k); }},
        {"R2", [&] { return m.entryPanel.R2.at(k); }},
        {"CR1", [&] { return m.entryPanel.CR1.at(k); }},
        {"CR2", [&] { return m.entryPanel.CR2.at(k); }},
        {"CJ1", [&] { return m.entryPanel.CJ1.at(k); }},
        {"CJ2", [&] { return m.entryPanel.CJ2.at(k); }},
        {"Label27", [&] { return m.entryUi.Label27.at(k); }},
        {"LabMois", [&] { return m.entryPanel.LabMois.at(k); }},
        {"Label2", [&] { return m.entryPanel.Label2.at(k); }},
        {"Label11", [&] { return m.clubsUi.Label11.at(k); }},
        {"ImBlas", [&] { return m.clubsUi.ImBlas.at(k); }},
        {"Label29", [&] { return m.clubsPanel.Label29.at(k); }},
        {"Pic", [&] { return m.clubsPanel.Pic.at(k); }},
        {"LabVic", [&] { return m.clubsPanel.LabVic.at(k); }},
        {"LabNUL", [&] { return m.clubsPanel.LabNUL.at(k); }},
        {"LabDEF", [&] { return m.clubsPanel.LabDEF.at(k); }},
        {"ShaRes", [&] { return m.clubsPanel.ShaRes.at(k); }},
        {"T1P", [&] { return m.clubsPanel.T1P.at(k); }},
        {"CR1P", [&] { return m.clubsPanel.CR1P.at(k); }},
        {"CJ1P", [&] { return m.clubsPanel.CJ1P.at(k); }},
        {"NmP", [&] { return m.clubsPanel.NmP.at(k); }},
        {"R1P", [&] { return m.clubsPanel.R1P.at(k); }},
        {"R2P", [&] { return m.clubsPanel.R2P.at(k); }},
        {"T2P", [&] { return m.clubsPanel.T2P.at(k); }},
        {"CJ2P", [&] { return m.clubsPanel.CJ2P.at(k); }},
        {"CR2P", [&] { return m.clubsPanel.CR2P.at(k); }},
        {"InfoMP", [&] { return m.clubsPanel.InfoMP.at(k); }},
    };
    auto it = arrays.find(base);
    return it == arrays.end() ? nullptr : it->second();
}

QString captionOf(forms::Control* c) {
    if (auto* l = dynamic_cast<forms::Label*>(c)) return l->Caption();
    if (auto* b = dynamic_cast<forms::CheckBox*>(c)) return b->Caption();
    if (auto* f = dynamic_cast<forms::Frame*>(c)) return f->Caption();
    if (auto* t = dynamic_cast<forms::TextBox*>(c)) return t->Text();
    return QString();
}

QString containerOf(Main& m, forms::Control* c) {
    QWidget* parent = c->widget()->parentWidget();
    if (parent == &m) return QStringLiteral("Main");
    const QString frames[] = {"Frame1",  "Frame2",      "Frame3", "Frame9",
                              "Frame10", "FraPlanning", "Pic(0)", "Pic(4)"};
    for (const QString& f : frames) {
        forms::Control* frame = find(m, f);
        if (frame && frame->widget() == parent) return f;
    }
    return QStringLiteral("?");
}

}  // namespace

class TstDesignEntryClubs : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void controls_data();
    void controls();

    void entryRowStacking();
    void entryBoxesAndHeads();
    void runTimeElementsNotDesigned();
    void summaryLabelsFitTheirText();
    void crestStrip();
    void handPointer_data();
    void handPointer();
    void panelsShownInTurn();

  private:
    testing::TestProgram* program_ = nullptr;
    Main* m_ = nullptr;
};

void TstDesignEntryClubs::initTestCase() {
    program_ = new testing::TestProgram();
    m_ = &program_->window();
}

void TstDesignEntryClubs::cleanupTestCase() { delete program_; }

void TstDesignEntryClubs::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");  // left, top, width, height in twips
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("back");  // -1: transparent
    QTest::addColumn<int>("fore");
    QTest::addColumn<bool>("visible");

    const int T = -1;
    auto row = [](const char* name, const char* container, QRect place, const QString& caption,
                  int back, int fore, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container) << place
                            << caption << back << fore << visible;
    };
    // Entry grid.
    row("Label1", "Main", {3390, 0, 6585, 255}, "", T, 0, true);
    row("Frame1", "Main", {4545, 270, 4980, 8865}, "", 0xFFFFFF, 0, true);
    row("CR1(0)", "Frame1", {15, 15, 180, 285}, "", 0x0000FF, 0, true);
    row("CJ2(0)", "Frame1", {3105, 15, 180, 285}, "", 0x00FFFF, 0, true);
    row("T2(0)", "Frame1", {2040, 15, 1410, 285}, "", 0xFFFFFF, 0, true);
    row("R1(0)", "Frame1", {1410, 15, 315, 285}, "", 0xFFFFFF, 0, true);
    row("Nm(0)", "Frame1", {2250, 15, 645, 285}, "", 0xFFFFFF, 0, false);
    row("InfoM(0)", "Frame1", {3450, 15, 1485, 285}, "Retour", T, 0, true);
    row("Label27(1)", "Frame1", {2040, 2295, 1410, 225}, "Extérieur", T, 0, false);
    // Calendar.
    row("Frame2", "Main", {10020, 15, 4590, 3075}, "", 0xFFFFFF, 0, true);
    row("LabMois(0)", "Frame2", {2595, 60, 1950, 240}, "", 0x311B09, 0x00FFFF, true);
    row("Label2(0)", "Frame2", {45, 630, 2490, 285}, "", 0xFFFFFF, 0, false);
    row("Label2(5)", "Frame2", {45, 1980, 2490, 285}, "", 0xFFFFFF, 0, false);
    row("Label26", "Frame2", {30, 2025, 2595, 600}, "Nombre de buts dans la journée: ", T, 0, true);
    row("Label25", "Frame2", {3165, 2580, 465, 315}, "40", 0xFFFFFF, 0, false);
    row("Label3", "Frame2", {3705, 2580, 465, 315}, "11", 0xFFFFFF, 0, false);
    // Summary box.
    row("Frame3", "Main", {10245, 3405, 4305, 2550}, "", 0xFFFFFF, 0, true);
    row("Label11(0)", "Frame3", {60, 180, 1065, 285}, "Equipe:", T, 0x400000, true);
    row("Label11(5)", "Frame3", {60, 450, 2805, 465}, "NomEQ", T, 0x400000, true);
    row("Image3", "Frame3", {2850, 150, 1275, 855}, "", T, 0, true);
    row("Image2", "Frame3", {1470, 0, 2400, 2400}, "", T, 0, true);
    row("Image12", "Frame3", {120, 870, 150, 150}, "", T, 0, true);
    // Crest strip.
    row("Frame10", "Main", {9585, 7335, 2985, 1545}, "", 0xFFFFFF, 0, true);
    // Club sheet.
    row("FraPlanning", "Main", {0, 0, 15450, 10140}, "", 0xFFFFFF, 0, false);
    row("Image13", "FraPlanning", {180, 405, 1305, 1620}, "", T, 0, true);
    row("Label29(0)", "FraPlanning", {1995, 360, 5940, 615}, "Equipe...", T, 0x800000, true);
    row("Label29(4)", "FraPlanning", {7830, 4110, 3435, 345}, "Matches Retour - Extérieur", T,
        0x800000, true);
    row("Label29(6)", "FraPlanning", {11880, 1890, 2655, 345}, "Cartons Jaunes:", 0xC0FFFF,
        0x800000, true);
    row("Label29(10)", "FraPlanning", {11625, 3615, 2910, 345}, "Buts encaissés: ", T, 0x000080,
        true);
    row("Label29(11)", "FraPlanning", {11625, 3270, 2910, 345}, "% par match", T, 0x004000, true);
    row("List9", "FraPlanning", {180, 2190, 1275, 6075}, "", 0xFFFFFF, 0, true);
    row("Pic(4)", "FraPlanning", {6195, 525, 8070, 330}, "", 0xF0F0F0, 0, true);
    row("Pic(3)", "FraPlanning", {7830, 4470, 3435, 330}, "", 0xF0F0F0, 0, true);
    row("LabVic(0)", "Pic(0)", {-10, -150, 10, 495}, "", 0x00FF00, 0, true);
    row("LabDEF(4)", "Pic(4)", {-10, -150, 10, 495}, "", 0x0000FF, 0, true);
    row("T1P(0)", "FraPlanning", {2190, 1905, 1410, 285}, "", 0xFFFFFF, 0, false);
    row("CJ1P(0)", "FraPlanning", {2355, 1905, 180, 285}, "", 0xC0FFFF, 0, false);
    row("CR2P(0)", "FraPlanning", {5445, 1905, 180, 285}, "", 0xC0C0FF, 0, false);
    row("NmP(0)", "FraPlanning", {2670, 1905, 750, 285}, "", 0xFFFFFF, 0, false);
    row("InfoMP(0)", "FraPlanning", {5625, 1905, 1485, 285}, "", T, 0, false);
}

void TstDesignEntryClubs::controls() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(int, back);
    QFETCH(int, fore);
    QFETCH(bool, visible);

    forms::Control* c = find(*m_, name);
    QVERIFY2(c, qPrintable(name));
    QCOMPARE(containerOf(*m_, c), container);
    QCOMPARE(QRect(c->Left(), c->Top(), c->Width(), c->Height()), place);
    QCOMPARE(captionOf(c), caption);
    if (back < 0) {
        QVERIFY(c->Transparent());
    } else {
        QVERIFY(!c->Transparent());
        QCOMPARE(c->BackColor(), forms::Bgr(back));
    }
    QCOMPARE(c->ForeColor(), forms::Bgr(fore));
    QCOMPARE(c->Visible(), visible);
}

void TstDesignEntryClubs::entryRowStacking() {
    // Children are painted in stacking order: later ones lie above.
    const QObjectList order = m_->entryPanel.Frame1->children();
    auto pos = [&](forms::Control* c) { return order.indexOf(c->widget()); };
    QVERIFY(pos(m_->entryPanel.CR1.at(0)) > pos(m_->entryUi.T1.at(0)));
    QVERIFY(pos(m_->entryPanel.CJ1.at(0)) > pos(m_->entryPanel.CR1.at(0)));
    QVERIFY(pos(m_->entryPanel.CJ2.at(0)) > pos(m_->entryPanel.CR2.at(0)));
    QVERIFY(pos(m_->entryPanel.CR2.at(0)) > pos(m_->entryUi.T2.at(0)));
    QVERIFY(pos(m_->entryPanel.R1.at(0)) > pos(m_->entryUi.T1.at(0)));
    QVERIFY(pos(m_->entryPanel.R2.at(0)) > pos(m_->entryUi.T2.at(0)));

    const QObjectList sheet = m_->clubsUi.FraPlanning->children();
    auto at = [&](forms::Control* c) { return sheet.indexOf(c->widget()); };
    QVERIFY(at(m_->clubsPanel.CR1P.at(0)) > at(m_->clubsPanel.T1P.at(0)));
    QVERIFY(at(m_->clubsPanel.CJ2P.at(0)) > at(m_->clubsPanel.T2P.at(0)));
}

void TstDesignEntryClubs::entryBoxesAndHeads() {
    QVERIFY(m_->entryUi.T1(0).Locked());
    QVERIFY(m_->entryUi.T2(0).Locked());
    QVERIFY(!m_->entryPanel.R1(0).Locked());
    QVERIFY(!m_->entryPanel.CJ1(0).Locked());
    QCOMPARE(m_->entryUi.T1(0).Alignment(), forms::Align::Right);
    QCOMPARE(m_->entryUi.T2(0).Alignment(), forms::Align::Left);
    QCOMPARE(m_->entryPanel.R2(0).Alignment(), forms::Align::Center);
    QCOMPARE(m_->entryPanel.CR2(0).Alignment(), forms::Align::Center);
    QCOMPARE(m_->entryPanel.InfoM(0).Font().size, 9.75);
    QVERIFY(m_->entryPanel.InfoM(0).Font().italic);
    QVERIFY(m_->entryUi.Label1->Font().bold);
    QCOMPARE(m_->entryUi.Label1->Alignment(), forms::Align::Center);
    QCOMPARE(m_->entryUi.Label27(0).Caption(), QStringLiteral("Domicile"));
    QCOMPARE(m_->entryUi.Label27(0).Left(), 15);
    QVERIFY(!m_->entryUi.Label27(0).Visible());
    QVERIFY(!m_->entryPanel.List1->Visible());
    QCOMPARE(m_->entryPanel.Check1->Caption(), QStringLiteral("Verrouillé"));
    QCOMPARE(m_->entryPanel.Check1->Value(), 0);
    QVERIFY(!m_->entryPanel.Check1->Visible());
    QCOMPARE(m_->entryPanel.Check1->Left(), 3270);
    QCOMPARE(m_->entryPanel.Check1->Top(), 2235);
    QVERIFY(m_->entryPanel.Label2(3).Font().bold);
    QCOMPARE(m_->entryPanel.Label2(3).frameShape(), QFrame::Box);
    QCOMPARE(m_->entryPanel.Label2(3).Top(), 1440);
}

void TstDesignEntryClubs::runTimeElementsNotDesigned() {
    // The start-up and the first opening of the sheet make these.
    QCOMPARE(m_->entryUi.T1.Count(), 1);
    QCOMPARE(m_->entryPanel.CJ2.Count(), 1);
    QCOMPARE(m_->entryPanel.LabMois.Count(), 1);
    QCOMPARE(m_->clubsPanel.T2P.Count(), 1);
    QCOMPARE(m_->clubsPanel.ShaRes.Count(), 1);
    QCOMPARE(m_->entryPanel.Label2.Count(), 6);
    QCOMPARE(m_->clubsPanel.Pic.Count(), 5);
    QCOMPARE(m_->clubsUi.ImBlas.Count(), 20);
    QCOMPARE(m_->clubsPanel.List9->ListCount(), 0);
    // A run-time copy keeps the design of element 0.
    forms::TextBox& copy = m_->entryPanel.CJ1.Load(5);
    QCOMPARE(copy.BackColor(), forms::Bgr(0x00FFFF));
    QCOMPARE(copy.Alignment(), forms::Align::Center);
    QCOMPARE(copy.widget()->parentWidget(), m_->entryPanel.Frame1);
}

void TstDesignEntryClubs::summaryLabelsFitTheirText() {
    forms::Label& wins = m_->clubsUi.Label11(2);
    QVERIFY(wins.AutoSize());
    const int before = wins.Width();
    QVERIFY(before > 0);
    wins.SetCaption(QStringLiteral("Matches Gagnés: 12 (Dom:8) (Ext:4)"));
    QVERIFY(wins.Width() > before);
    QCOMPARE(wins.Width(), forms::toTwips(wins.sizeHint().width()));
    QCOMPARE(wins.Left(), 60);
    QCOMPARE(wins.Top(), 1695);
    // A text on one line, however long.
    QVERIFY(!wins.wordWrap());
    QVERIFY(wins.Height() < 400);
    wins.SetCaption(QStringLiteral("Matches Gagnés:"));
    QCOMPARE(wins.Width(), before);
    // The designed boxes stay as designed.
    QVERIFY(!m_->clubsUi.Label11(5).AutoSize());
    QCOMPARE(m_->clubsUi.Label11(5).Alignment(), forms::Align::Center);
    QCOMPARE(m_->clubsUi.Label11(5).Font().size, 13.5);
}

void TstDesignEntryClubs::crestStrip() {
    QVERIFY(m_->clubsPanel.Timer2);
    QCOMPARE(m_->clubsPanel.Timer2->Interval(), 15);
    QVERIFY(!m_->clubsPanel.Timer2->Enabled());
    QCOMPARE(m_->clubsPanel.Frame9->widget()->parentWidget(), m_->clubsPanel.Frame10);
    QCOMPARE(m_->clubsPanel.Frame9->Height(), 1500);
    QCOMPARE(m_->clubsPanel.Frame9->BackColor(), forms::colors::White);
    for (int k = 0; k < 20; ++k) {
        const forms::Image& crest = m_->clubsUi.ImBlas(k);
        QCOMPARE(crest.widget()->parentWidget(), m_->clubsPanel.Frame9);
        QVERIFY2(!crest.Picture().isNull(), qPrintable(QString::number(k)));
        // Crests of every height sit within the strip's height.
        QVERIFY(crest.Top() >= -15 && crest.Top() <= 420);
        QVERIFY(crest.Top() + crest.Height() <= 1500 + 30);
        // By club index: the summary box and the graph borrow them so.
        QCOMPARE(crest.Picture().toImage(), app::crestPicture(k).toImage());
    }
    QVERIFY(!m_->clubsUi.Image2->Picture().isNull());
}

void TstDesignEntryClubs::handPointer_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"T1(0)", "T2(0)", "LabMois(0)", "Label2(4)", "T1P(0)", "T2P(0)"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstDesignEntryClubs::handPointer() {
    QFETCH(QString, name);
    QWidget* w = find(*m_, name)->widget();
    QVERIFY(w->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(w->cursor().hotSpot(), app::handCursor().hotSpot());
    QCOMPARE(w->cursor().pixmap().toImage(), app::handCursor().pixmap().toImage());
}

void TstDesignEntryClubs::panelsShownInTurn() {
    // The colour the window shows at a point of a control, in its container.
    auto colourAt = [&](const QImage& shot, forms::Control* c, int dx, int dy) {
        const QPoint p = c->widget()->mapTo(m_, QPoint(dx, dy));
        return forms::toBgr(shot.pixelColor(p));
    };
    m_->show();
    const QImage plain = m_->grab().toImage();
    QCOMPARE(colourAt(plain, m_->entryPanel.LabMois.at(0), 2, 2), forms::Bgr(0x311B09));
    QCOMPARE(colourAt(plain, m_->entryPanel.CJ1.at(0), 3, 9), forms::Bgr(0x00FFFF));
    QCOMPARE(colourAt(plain, m_->entryPanel.CR2.at(0), 8, 9), forms::Bgr(0x0000FF));

    // The sheet lies over the whole window once brought to the front.
    m_->clubsUi.FraPlanning->SetVisible(true);
    m_->clubsUi.FraPlanning->ZOrder();
    const QImage sheet = m_->grab().toImage();
    QCOMPARE(colourAt(sheet, m_->clubsPanel.Label29.at(5), 5, 5), forms::Bgr(0xC0C0FF));
    QCOMPARE(colourAt(sheet, m_->clubsPanel.Label29.at(6), 5, 5), forms::Bgr(0xC0FFFF));
    QCOMPARE(colourAt(sheet, m_->clubsUi.FraPlanning, 10300 / 15, 500 / 15), forms::colors::White);

    const QString out = qEnvironmentVariable("DESIGN_PNG_DIR");
    if (!out.isEmpty()) {
        plain.save(out + QStringLiteral("/main.png"));
        sheet.save(out + QStringLiteral("/sheet.png"));
    }
    m_->clubsUi.FraPlanning->SetVisible(false);
}

QTEST_MAIN(TstDesignEntryClubs)
#include "tst_design_entry_clubs.moc"
