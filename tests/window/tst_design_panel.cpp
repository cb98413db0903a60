// The command buttons, the news banner, the sending, donors, about and
// configuration panels and the title block at their design place and look,
// and the splash window.

#include <QScreen>
#include <QtTest>
#include <map>

#include "app/AppPanel.h"
#include "app/Pictures.h"
#include "app/Splach.h"
#include "clubs/ClubsPanel.h"
#include "entry/EntryPanel.h"
#include "panel/Panels.h"
#include "state/AppControls.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

namespace {

forms::Control* controlNamed(Main& m, const QString& name) {
    const std::map<QString, forms::Control*> controls = {
        {"Label8", m.appUi.Label8},
        {"Image6", m.appPanel.Image6},
        {"Frame5", m.panelUi.Frame5},
        {"Shape1", m.panels.Shape1},
        {"Label14", m.panels.Label14},
        {"LabMaj", m.panelUi.LabMaj},
        {"Frame6", m.panels.Frame6},
        {"Label15(0)", &m.panels.Label15(0)},
        {"Label15(1)", &m.panels.Label15(1)},
        {"Label15(2)", &m.panels.Label15(2)},
        {"Label21", m.panelUi.Label21},
        {"Text1", m.panels.Text1},
        {"List7", m.panels.List7},
        {"Combo1", m.panels.Combo1},
        {"Text3(1)", &m.panels.Text3(1)},
        {"MDP", m.panelUi.MDP},
        {"Pseudo", m.panels.Pseudo},
        {"Label17(0)", &m.panels.Label17(0)},
        {"Label17(2)", &m.panels.Label17(2)},
        {"Shape2", m.panels.Shape2},
        {"Text2", m.panels.Text2},
        {"Label16", m.panels.Label16},
        {"List8", m.panels.List8},
        {"FraDon", m.panelUi.FraDon},
        {"Label20(0)", &m.panels.Label20(0)},
        {"Label20(2)", &m.panels.Label20(2)},
        {"Label18", m.panels.Label18},
        {"Shape7(0)", &m.panels.Shape7(0)},
        {"Label22(0)", &m.panels.Label22(0)},
        {"Image18(0)", &m.panels.Image18(0)},
        {"List5", m.panels.List5},
        {"FraAP", m.panels.FraAP},
        {"Label24(0)", &m.panels.Label24(0)},
        {"Label24(2)", &m.panels.Label24(2)},
        {"Label24(5)", &m.panels.Label24(5)},
        {"Label24(6)", &m.panels.Label24(6)},
        {"Image8", m.panels.Image8},
        {"FraCon", m.panels.FraCon},
        {"Check4", m.panels.Check4},
        {"Check5", m.panels.Check5},
        {"Check6", m.panelUi.Check6},
        {"LabEQPref", m.panels.LabEQPref},
        {"List6", m.panels.List6},
        {"Image9", m.panels.Image9},
        {"Frame1", m.entryPanel.Frame1},
        {"Frame2", m.entryUi.Frame2},
        {"Frame7", m.standingsUi.Frame7},
        {"Frame10", m.clubsPanel.Frame10},
    };
    if (name.startsWith(QLatin1String("BtN(")))
        return &m.panelUi.BtN(name.mid(4).chopped(1).toInt());
    const auto it = controls.find(name);
    return it == controls.end() ? nullptr : it->second;
}

QWidget* containerNamed(Main& m, const QString& name) {
    if (name == QLatin1String("window")) return &m;
    forms::Control* c = controlNamed(m, name);
    if (c) return c->widget();
    const std::map<QString, QWidget*> others = {{"Frame8", m.standingsUi.Frame8},
                                                {"Frame4", m.standingsUi.Frame4},
                                                {"FraPlus", m.standingsUi.FraPlus},
                                                {"FraPlanning", m.clubsUi.FraPlanning}};
    const auto it = others.find(name);
    return it == others.end() ? nullptr : it->second;
}

QString captionOf(forms::Control* c) {
    if (auto* l = dynamic_cast<forms::Label*>(c)) return l->Caption();
    if (auto* t = dynamic_cast<forms::TextBox*>(c)) return t->Text();
    if (auto* k = dynamic_cast<forms::CheckBox*>(c)) return k->Caption();
    if (auto* f = dynamic_cast<forms::Frame*>(c)) return f->Caption();
    return QString();
}

// "9.75 b": size, then b(old), i(talic), u(nderlined).
forms::FontSpec fontOf(const QString& text) {
    forms::FontSpec f;
    const QStringList parts = text.split(QLatin1Char(' '));
    f.size = parts.value(0).toDouble();
    const QString style = parts.value(1);
    f.bold = style.contains(QLatin1Char('b'));
    f.italic = style.contains(QLatin1Char('i'));
    f.underline = style.contains(QLatin1Char('u'));
    return f;
}

bool hasHandCursor(forms::Control* c) {
    const QWidget* w = c->widget();
    if (!w->testAttribute(Qt::WA_SetCursor)) return false;
    const QCursor hand = app::handCursor();
    return w->cursor().hotSpot() == hand.hotSpot() &&
           w->cursor().pixmap().toImage() == hand.pixmap().toImage();
}

}  // namespace

class TstDesignPanel : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void buttons_data();
    void buttons();
    void controls_data();
    void controls();
    void stacking_data();
    void stacking();
    void handCursors();
    void passwordAndVersionBoxes();
    void donorsTicker();
    void aboutCredit();
    void splash_data();
    void splash();
    void splashLogoCloses();
};

void TstDesignPanel::buttons_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");

    struct Row {
        int index;
        const char* caption;
        const char* container;
        QRect place;
    };
    const Row rows[] = {
        {0, "Quitter", "window", {12615, 8520, 1950, 285}},
        {1, "Valider", "window", {10260, 3105, 1950, 285}},
        {2, "Meilleure Défense", "Frame8", {0, 405, 1950, 285}},
        {3, "Meilleure Attaque", "Frame8", {0, 60, 1950, 285}},
        {4, "Classement Général", "Frame8", {2370, 1785, 1950, 540}},
        {5, "Fair Play", "Frame8", {2370, 1095, 1950, 285}},
        {6, "A Propos", "window", {12615, 6330, 1950, 285}},
        {7, "Aide", "window", {12615, 6675, 1950, 285}},
        {8, "Goal Average", "Frame8", {2370, 1440, 1950, 285}},
        {9, "Mise à Jour", "window", {12615, 7035, 1950, 285}},
        {10, "Classement par Journée", "Frame8", {0, 750, 1950, 540}},
        {11, "Fermer", "Frame4", {14130, 9300, 1950, 285}},
        {12, "Graphiques", "window", {10245, 6690, 1950, 285}},
        {13, "Expé Fichier", "window", {12615, 7578, 1950, 285}},
        {14, "Envoyer", "Frame6", {3405, 2820, 1455, 285}},
        {15, "Fermer", "Frame6", {2415, 2820, 915, 285}},
        {16, "Partenaires et Donateurs", "window", {12615, 7929, 1950, 525}},
        {17, "Fermer", "FraDon", {2580, 5130, 1950, 285}},
        {18, "Matches Gagnés", "Frame8", {2370, 60, 1950, 285}},
        {19, "Fermer", "Frame8", {2370, 2565, 1950, 285}},
        {20, "Classements", "window", {10245, 6330, 1950, 285}},
        {21, "Tableau complet", "window", {10245, 7425, 1950, 285}},
        {22, "Matches Perdus", "Frame8", {2370, 405, 1950, 285}},
        {23, "Matches Nuls", "Frame8", {2370, 750, 1950, 285}},
        {24, "Fermer", "FraPlus", {4635, 2610, 1320, 285}},
        {25, "Le plus de....", "Frame8", {0, 1950, 1950, 285}},
        {26, "Fermer", "FraAP", {7500, 5565, 1920, 285}},
        {27, "Configuration", "window", {12615, 3105, 1950, 285}},
        {28, "Fermer", "FraCon", {2595, 2595, 1950, 285}},
        {29, "Classement Possible !!!", "Frame8", {0, 1350, 1950, 540}},
        {30, "Insérer", "Frame6", {2145, 1665, 915, 285}},
        {31, "Bonus - Malus", "Frame8", {0, 2565, 1950, 285}},
        {32, "Sauvegarde", "Frame6", {3405, 1665, 1455, 285}},
        {33, "Equipes", "window", {10245, 7065, 1950, 285}},
        {34, "Fermer", "FraPlanning", {12615, 8520, 1950, 285}},
        {35, "Imprimer", "FraPlanning", {180, 8520, 1950, 285}},
        {36, "Imprimer", "window", {10245, 7770, 1950, 285}},
        {37, "Imprimer", "Frame4", {4365, 9300, 1950, 285}},
        {38, "Equipe", "Frame4", {6390, 9300, 1950, 285}},
        {39, "Dream Team", "FraCon", {3915, 465, 630, 435}},
    };
    for (const Row& r : rows)
        QTest::addRow("BtN(%d) %s", r.index, r.caption)
            << r.index << QString::fromUtf8(r.caption) << QString::fromLatin1(r.container)
            << r.place;
}

void TstDesignPanel::buttons() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, container);
    QFETCH(QRect, place);

    testing::TestProgram p;
    Main& m = p.window();
    QCOMPARE(m.panelUi.BtN.Count(), 40);
    QVERIFY(m.panelUi.BtN.exists(index));
    forms::Label& b = m.panelUi.BtN(index);
    QCOMPARE(b.Index, index);
    QCOMPARE(b.Caption(), caption);
    QCOMPARE(b.widget()->parentWidget(), containerNamed(m, container));
    QCOMPARE(QRect(b.Left(), b.Top(), b.Width(), b.Height()), place);
    QCOMPARE(b.Alignment(), forms::Align::Center);
    QCOMPARE(b.ForeColor(), forms::Bgr(0xFFFF));
    // Navy at design, the sending button green; the start-up repaints them all.
    QCOMPARE(b.BackColor(), forms::Bgr(index == 13 ? 0x8000 : 0x800000));
    QVERIFY(!b.Transparent());
    QCOMPARE(b.Visible(), index != 13);
    QVERIFY(hasHandCursor(&b));
    if (index == 39) {
        QCOMPARE(b.Font().size, 8.25);
        QVERIFY(!b.Font().bold);
    } else {
        QCOMPARE(b.Font().size, 9.75);
        QVERIFY(b.Font().bold);
    }
}

void TstDesignPanel::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fore");  // -1: not looked at
    QTest::addColumn<int>("back");  // -1: transparent
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("visible");

    const int face = int(forms::colors::ButtonFace);
    const int white = 0xFFFFFF;
    auto row = [](const char* name, const char* container, QRect place, const char* caption,
                  int fore, int back, const char* font, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container) << place
                            << QString::fromUtf8(caption) << fore << back
                            << QString::fromLatin1(font) << visible;
    };
    // Title block.
    row("Label8", "window", {270, 165, 2955, 1185}, "Vexlo 2 2023 - 2024", 0x8000, -1, "24 i",
        true);
    row("Image6", "window", {990, 75, 2385, 2370}, "", -1, -1, "", true);
    // News banner and update stamp.
    row("Frame5", "window", {720, 2625, 8805, 300}, "", -1, white, "", true);
    row("Label14", "Frame5", {135, 0, 8565, 270}, "Texte a ajouter", 0x800000, -1, "9.75 b", true);
    row("LabMaj", "window", {12615, 7578, 1950, 285}, "Maj", 0xC0C0C0, -1, "8.25", true);
    // Sending panel.
    row("Frame6", "window", {4605, 3630, 4965, 3195}, "Expédition fichier", -1, face, "", false);
    row("Label15(0)", "Frame6", {405, 225, 4290, 420},
        "Texte d'intro (Attention à l'orthographe, pas de diacritiques, merci.)", -1, -1, "", true);
    row("Label15(1)", "Frame6", {705, 1335, 2370, 270}, "Equipe  Bonus ou Malus (+ ou -)", -1, -1,
        "", true);
    row("Label21", "Frame6", {4815, 90, 150, 150}, "", -1, 0xFFFF, "", true);
    row("Text1", "Frame6", {420, 675, 4275, 450}, "", -1, 0xC0FFFF, "", true);
    row("List7", "Frame6", {3150, 1155, 1545, 420}, "", -1, white, "", true);
    row("Combo1", "Frame6", {195, 1650, 1110, 315}, "", -1, -1, "", true);
    row("Text3(1)", "Frame6", {1380, 1665, 720, 285}, "", -1, white, "", true);
    row("MDP", "Frame6", {2400, 2340, 960, 285}, "", -1, 0x80FF, "", true);
    row("Pseudo", "Frame6", {3405, 2340, 1455, 285}, "", -1, 0x80FF, "", true);
    row("Text2", "Frame6", {375, 2745, 630, 255}, "1.0", -1, white, "", true);
    row("Label16", "Frame6", {1290, 2745, 630, 255}, "1.0", -1, face, "", true);
    row("List8", "window", {10448, 8130, 1545, 615}, "", -1, white, "", false);
    // Partners and donors.
    row("FraDon", "window", {4440, 3390, 5670, 5565}, "", -1, white, "", false);
    row("Label20(0)", "FraDon", {637, 1035, 4170, 1305},
        "Souvent les gens savent reconnaitre le travail effectué, C'est très plaisant, donc ce "
        "cadre est pour eux...",
        0x800000, -1, "9.75 b", true);
    row("Label20(2)", "FraDon", {2505, 3240, 2070, 450}, "Et, si vous voulez y apparaitre...",
        0x800000, -1, "8.25 b", true);
    row("Label18", "FraDon", {690, 2610, 4065, 315}, "Donateurs", -1, face, "9.75 b", true);
    row("Label22(0)", "FraDon", {2295, 3840, 2535, 285}, "Ce logiciel vous a plu...", -1, -1,
        "8.25", true);
    row("Image18(0)", "FraDon", {2625, 4110, 1860, 390}, "", -1, -1, "", true);
    row("List5", "FraDon", {0, 0, 0, 0}, "", -1, white, "", false);
    // About.
    row("FraAP", "window", {0, 2925, 9600, 5895}, "", -1, face, "", false);
    row("Label24(0)", "FraAP", {615, 165, 8430, 615}, "Championnat de Vexlo 2.", 0x80, -1, "18 b",
        true);
    row("Label24(6)", "FraAP", {3870, 660, 3825, 360}, "Version: ", 0x400000, -1, "12 b", true);
    row("Label24(5)", "FraAP", {750, 3675, 8430, 420}, "Me contacter.", 0x400000, -1, "12 bu",
        true);
    row("Image8", "FraAP", {7125, 75, 2385, 2370}, "", -1, -1, "", true);
    // Configuration.
    row("FraCon", "window", {10020, 15, 4590, 3075}, "", -1, face, "", false);
    row("Check4", "FraCon", {135, 135, 3780, 300}, "Mise à jour automatique au lancement", -1, face,
        "", true);
    row("Check6", "FraCon", {135, 405, 3780, 300}, "Activer l'aide au suivi dans les tableaux", -1,
        face, "", true);
    row("Check5", "FraCon", {135, 660, 3780, 300}, "Surligner son équipe préférée", -1, face, "",
        true);
    row("LabEQPref", "FraCon", {480, 1020, 1755, 255}, "Aucune", -1, 0xC0FFFF, "", true);
    row("List6", "FraCon", {2565, 1035, 1890, 1395}, "", -1, 0xC0E0FF, "", true);
    row("Image9", "FraCon", {810, 1695, 1005, 885}, "", -1, -1, "", true);
}

void TstDesignPanel::controls() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(int, fore);
    QFETCH(int, back);
    QFETCH(QString, font);
    QFETCH(bool, visible);

    testing::TestProgram p;
    Main& m = p.window();
    forms::Control* c = controlNamed(m, name);
    QVERIFY2(c, qPrintable(name));
    QCOMPARE(c->widget()->parentWidget(), containerNamed(m, container));
    if (!place.isNull()) QCOMPARE(QRect(c->Left(), c->Top(), c->Width(), c->Height()), place);
    QCOMPARE(captionOf(c), caption);
    if (fore >= 0) QCOMPARE(c->ForeColor(), forms::Bgr(fore));
    if (back >= 0) {
        QVERIFY(!c->Transparent());
        QCOMPARE(c->BackColor(), forms::Bgr(back));
    } else if (dynamic_cast<forms::Label*>(c)) {
        QVERIFY(c->Transparent());
    }
    if (!font.isEmpty()) {
        const forms::FontSpec want = fontOf(font);
        QCOMPARE(c->Font().name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(c->Font().size, want.size);
        QCOMPARE(c->Font().bold, want.bold);
        QCOMPARE(c->Font().italic, want.italic);
        QCOMPARE(c->Font().underline, want.underline);
    }
    QCOMPARE(c->Visible(), visible);
}

// Which of two overlapping controls lies over the other.
void TstDesignPanel::stacking_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("title over the logo") << "Image6"
                                         << "Label8";
    QTest::newRow("banner text over its ground") << "Shape1"
                                                 << "Label14";
    QTest::newRow("sending button over the stamp") << "LabMaj"
                                                   << "BtN(13)";
    QTest::newRow("crest strip over Tableau complet") << "BtN(21)"
                                                      << "Frame10";
    QTest::newRow("crest strip over Imprimer") << "BtN(36)"
                                               << "Frame10";
    QTest::newRow("version labels over their ground") << "Shape2"
                                                      << "Label17(0)";
    QTest::newRow("donation picture over its ground") << "Shape7(0)"
                                                      << "Image18(0)";
    QTest::newRow("banner over the entry grid") << "Frame1"
                                                << "Frame5";
    QTest::newRow("sending panel over the entry grid") << "Frame1"
                                                       << "Frame6";
    QTest::newRow("sending panel over the home/away table") << "Frame7"
                                                            << "Frame6";
    QTest::newRow("donors panel over the entry grid") << "Frame1"
                                                      << "FraDon";
    QTest::newRow("configuration over the calendar") << "Frame2"
                                                     << "FraCon";
}

void TstDesignPanel::stacking() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    testing::TestProgram p;
    Main& m = p.window();
    forms::Control* low = controlNamed(m, lower);
    forms::Control* high = controlNamed(m, upper);
    QVERIFY(low && high);
    QWidget* below = low->widget();
    QWidget* above = high->widget();
    QCOMPARE(below->parentWidget(), above->parentWidget());
    const QObjectList& siblings = below->parentWidget()->children();
    QVERIFY(siblings.indexOf(below) < siblings.indexOf(above));
}

void TstDesignPanel::handCursors() {
    testing::TestProgram p;
    Main& m = p.window();
    QVERIFY(hasHandCursor(&m.panels.Image18(0)));
    QVERIFY(hasHandCursor(m.panels.Image10));
    QVERIFY(hasHandCursor(&m.panels.Label24(5)));
    QVERIFY(hasHandCursor(&m.panels.Label24(3)));
    QVERIFY(!hasHandCursor(&m.panels.Label24(4)));
}

void TstDesignPanel::passwordAndVersionBoxes() {
    testing::TestProgram p;
    Main& m = p.window();
    QCOMPARE(m.panelUi.MDP->echoMode(), QLineEdit::Password);
    QCOMPARE(m.panels.Pseudo->echoMode(), QLineEdit::Normal);
    QCOMPARE(m.panelUi.MDP->Alignment(), forms::Align::Center);
    QVERIFY(m.panels.Text2->Locked());
    QVERIFY(!m.panels.Text1->Locked());
    QVERIFY(m.panels.Combo1->isEditable());
    QCOMPARE(m.panels.Label15(2).Alignment(), forms::Align::Right);
    // "Version" is sized to its text, so it shows whole.
    forms::Label& version = m.panels.Label17(2);
    QCOMPARE(version.Caption(), QStringLiteral("Version"));
    QCOMPARE(QPoint(version.Left(), version.Top()), QPoint(510, 2295));
    QVERIFY(forms::toPixels(version.Width()) >=
            version.fontMetrics().horizontalAdvance(version.Caption()));
    QCOMPARE(m.panels.Shape2->FillColor(), forms::Bgr(0xC0FFFF));
    QCOMPARE(m.panels.Shape1->FillColor(), forms::Bgr(0x80FFFF));
    QCOMPARE(m.panels.Shape1->Kind(), forms::ShapeKind::RoundedRectangle);
}

void TstDesignPanel::donorsTicker() {
    testing::TestProgram p;
    Main& m = p.window();
    QCOMPARE(m.panelUi.Timer1->Interval(), 800);
    QVERIFY(!m.panelUi.Timer1->Enabled());
    QVERIFY(!m.panels.List5->Sorted());
    QCOMPARE(m.panels.List5->ListCount(), 0);
    QCOMPARE(m.panels.List5->Tag, QString());
    QCOMPARE(m.panels.Shape7(0).FillColor(), forms::Bgr(0xC0FFFF));
    QVERIFY(!m.panels.Image18(0).Picture().isNull());
}

void TstDesignPanel::aboutCredit() {
    testing::TestProgram p;
    Main& m = p.window();
    QCOMPARE(m.panels.Label24(2).Caption(),
             QStringLiteral("Logiciel complètement Gratuit (même si vous pouvez faire un don dans "
                            "le module ''Partenaires et Donateurs'')  élaboré par:"));
    QCOMPARE(m.panels.Label24(4).Caption(),
             QStringLiteral("Remerciements à l'équipe dévouée qui m'aide à faire les mises à jour "
                            "les soirs de matches. (à laquelle vous pouvez participer en me "
                            "contactant ici...)"));
    QCOMPARE(m.panels.Label24(1).Caption(), QStringLiteral("Aout 2023 --> Mai 2024."));
    QCOMPARE(m.panels.Label24(5).Alignment(), forms::Align::Center);
}

void TstDesignPanel::splash_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("address");
    QTest::newRow("final slash dropped") << "http://vexlo.example.org/"
                                         << "http://vexlo.example.org";
    QTest::newRow("without a final slash") << "http://vexlo.example.org"
                                           << "http://vexlo.example.org";
    QTest::newRow("only the last slash") << "http://h.example/a//"
                                         << "http://h.example/a/";
    QTest::newRow("no address") << ""
                                << "";
}

void TstDesignPanel::splash() {
    QFETCH(QString, url);
    QFETCH(QString, address);

    app::Splach s(url);
    QVERIFY(s.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(s.windowType(), Qt::SplashScreen);
    QVERIFY(s.isWindow());
    QCOMPARE(s.size(), QSize(226, 312));  // 3390 x 4680 twips
    QCOMPARE(s.palette().color(QPalette::Window), forms::bgr(0x80FF));
    QVERIFY(s.autoFillBackground());
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QVERIFY((s.geometry().center() - screen->availableGeometry().center()).manhattanLength() <= 2);

    QCOMPARE(QRect(s.Shape1->Left(), s.Shape1->Top(), s.Shape1->Width(), s.Shape1->Height()),
             QRect(60, 60, 3270, 4545));
    QCOMPARE(s.Shape1->FillColor(), forms::Bgr(0xFFFFFF));
    QCOMPARE(s.Shape1->BorderColor(), forms::Bgr(0xC0C0C0));
    // The ground lies behind everything else.
    QCOMPARE(s.children().indexOf(s.Shape1), 0);

    QCOMPARE(s.Label8->Caption(), QStringLiteral("Vexlo 2\n2023 - 2024."));
    QCOMPARE(s.Label8->ForeColor(), forms::Bgr(0x40C0));
    QCOMPARE(s.Label8->Font().size, 18.0);
    QVERIFY(s.Label8->Font().bold);
    QCOMPARE(QRect(s.Label8->Left(), s.Label8->Top(), s.Label8->Width(), s.Label8->Height()),
             QRect(-285, 30, 3975, 1065));
    QCOMPARE(s.Label2->Caption(), QStringLiteral("Version: 1.2"));
    QCOMPARE(s.Label2->ForeColor(), forms::Bgr(0x400000));
    QVERIFY(s.Label2->Font().underline);
    QCOMPARE(QPoint(s.Label2->Left(), s.Label2->Top()), QPoint(-150, 1230));
    QCOMPARE(s.Label1->Caption(), address);
    QCOMPARE(QRect(s.Label1->Left(), s.Label1->Top(), s.Label1->Width(), s.Label1->Height()),
             QRect(765, 4305, 3705, 285));
    for (forms::Label* l : {s.Label8, s.Label2, s.Label1}) {
        QVERIFY(l->Transparent());
        QCOMPARE(l->Alignment(), forms::Align::Center);
    }

    QCOMPARE(QPoint(s.Image2->Left(), s.Image2->Top()), QPoint(510, 1680));
    QVERIFY(!s.Image2->Picture().isNull());
    QCOMPARE(QPoint(s.Image1->Left(), s.Image1->Top()), QPoint(1080, 2250));
    QVERIFY(!s.Image1->Picture().isNull());
    QVERIFY(!s.Image1->Visible());  // this build's major version is 1
}

void TstDesignPanel::splashLogoCloses() {
    app::Splach s(QStringLiteral("http://vexlo.example.org/"));
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTest::mouseClick(s.Image2, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!s.isVisible());
    // Closing it again, as the start-up does, changes nothing.
    s.close();
    QVERIFY(!s.isVisible());
}

QTEST_MAIN(TstDesignPanel)
#include "tst_design_panel.moc"
