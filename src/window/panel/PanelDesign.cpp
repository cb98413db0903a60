/*
 * Creates the news strip, the sending, donors, about and configuration panels and the table of
 * label-buttons, and stores the controls in the window's control groups, where the handlers find
 * them. buildPanel makes the frames first because the builders after it fill them, and the buttons
 * last because they go into those frames. Some buttons lie in frames of the standings and clubs
 * groups, which are not made here and must exist beforehand. Within one parent, a control made
 * later lies over the earlier ones, so the order of creation matters. wirePanel connects finished
 * controls and so has to follow buildPanel.
 */
#include "panel/PanelDesign.h"

#include <QLineEdit>

#include "app/Constants.h"
#include "app/Pictures.h"
#include "forms/Design.h"
#include "panel/Community.h"
#include "panel/Donateurs.h"
#include "panel/Panels.h"
#include "panel/Sending.h"
#include "state/ClubsControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace panel {

namespace {

// Design colours of the label-buttons; the start-up gives them their normal
// background near its end.
constexpr forms::Bgr ButtonBack = 0x800000;
// The bytes run blue, green, red: 0x8000 has only its green byte set, to 0x80, which gives a dark
// green.
constexpr forms::Bgr SendButtonBack = 0x8000;
// Red and green both full, hence yellow.
constexpr forms::Bgr ButtonText = 0xFFFF;

using forms::colors::Navy;
// Only the lowest byte is set, so this is red at half strength.
constexpr forms::Bgr DarkRed = 0x80;
using forms::colors::DarkBlue;
constexpr forms::Bgr LightYellow = 0xC0FFFF;
// Red 0xFF with green 0x80 and no blue.
constexpr forms::Bgr Orange = 0x80FF;

// The face name stays FontSpec's default, so toQFont applies its 0.88 scale: 9.75 points become
// 9.75 * 0.88 * 96 / 72 = 11.44, set as 11 pixels.
forms::FontSpec font(double size, bool bold = false, bool underline = false) {
    forms::FontSpec f;
    f.size = size;
    f.bold = bold;
    f.underline = underline;
    return f;
}

// For texts lying on a coloured frame or shape: an opaque label would paint its own box over that
// ground.
forms::Label* transparentLabel(QWidget* parent, int left, int top, int width, int height,
                               const QString& caption) {
    forms::Label* l = forms::label(parent, left, top, width, height, caption);
    l->SetTransparent(true);
    return l;
}

forms::TextBox* textBox(QWidget* parent, int left, int top, int width, int height) {
    auto* t = new forms::TextBox(parent);
    t->Move(left, top, width, height);
    return t;
}

// Hands the same frame back, so that a builder can set it up and keep it in one statement.
forms::Frame* panelFrame(forms::Frame* frame, forms::Bgr back) {
    frame->SetBackColor(back);
    frame->SetBorder(false);
    return frame;
}

// One row of the button table. The index is the button's key in BtN and also the number of its
// dispatcher block (16 is the donors panel, 17 its "Fermer"), so renumbering a row changes what a
// click runs.
struct ButtonDesign {
    int index;
    const char* caption;
    // Where the button lies: the window or one of the panels.
    enum Container {
        Window,
        Frame8,
        Frame4,
        Frame6,
        FraDon,
        FraPlus,
        FraAP,
        FraCon,
        FraPlanning
    } container;
    // Twips, counted from the container's own corner: 1950 by 285 is a button of 130 by 19 pixels.
    // Moving a row to another container therefore needs a new left and top as well.
    int left, top, width, height;
};

// clang-format off
const ButtonDesign Buttons[] = {
    {0, "Quitter", ButtonDesign::Window, 12615, 8520, 1950, 285},
    {1, "Valider", ButtonDesign::Window, 10260, 3105, 1950, 285},
    {2, "Meilleure Défense", ButtonDesign::Frame8, 0, 405, 1950, 285},
    {3, "Meilleure Attaque", ButtonDesign::Frame8, 0, 60, 1950, 285},
    {4, "Classement Général", ButtonDesign::Frame8, 2370, 1785, 1950, 540},
    {5, "Fair Play", ButtonDesign::Frame8, 2370, 1095, 1950, 285},
    {6, "A Propos", ButtonDesign::Window, 12615, 6330, 1950, 285},
    {7, "Aide", ButtonDesign::Window, 12615, 6675, 1950, 285},
    {8, "Goal Average", ButtonDesign::Frame8, 2370, 1440, 1950, 285},
    {9, "Mise à Jour", ButtonDesign::Window, 12615, 7035, 1950, 285},
    {10, "Classement par Journée", ButtonDesign::Frame8, 0, 750, 1950, 540},
    {11, "Fermer", ButtonDesign::Frame4, 14130, 9300, 1950, 285},
    {12, "Graphiques", ButtonDesign::Window, 10245, 6690, 1950, 285},
    {13, "Expé Fichier", ButtonDesign::Window, 12615, 7578, 1950, 285},
    {14, "Envoyer", ButtonDesign::Frame6, 3405, 2820, 1455, 285},
    {15, "Fermer", ButtonDesign::Frame6, 2415, 2820, 915, 285},
    {16, "Partenaires et Donateurs", ButtonDesign::Window, 12615, 7929, 1950, 525},
    {17, "Fermer", ButtonDesign::FraDon, 2580, 5130, 1950, 285},
    {18, "Matches Gagnés", ButtonDesign::Frame8, 2370, 60, 1950, 285},
    {19, "Fermer", ButtonDesign::Frame8, 2370, 2565, 1950, 285},
    {20, "Classements", ButtonDesign::Window, 10245, 6330, 1950, 285},
    {21, "Tableau complet", ButtonDesign::Window, 10245, 7425, 1950, 285},
    {22, "Matches Perdus", ButtonDesign::Frame8, 2370, 405, 1950, 285},
    {23, "Matches Nuls", ButtonDesign::Frame8, 2370, 750, 1950, 285},
    {24, "Fermer", ButtonDesign::FraPlus, 4635, 2610, 1320, 285},
    {25, "Le plus de....", ButtonDesign::Frame8, 0, 1950, 1950, 285},
    {26, "Fermer", ButtonDesign::FraAP, 7500, 5565, 1920, 285},
    {27, "Configuration", ButtonDesign::Window, 12615, 3105, 1950, 285},
    {28, "Fermer", ButtonDesign::FraCon, 2595, 2595, 1950, 285},
    {29, "Classement Possible !!!", ButtonDesign::Frame8, 0, 1350, 1950, 540},
    {30, "Insérer", ButtonDesign::Frame6, 2145, 1665, 915, 285},
    {31, "Bonus - Malus", ButtonDesign::Frame8, 0, 2565, 1950, 285},
    {32, "Sauvegarde", ButtonDesign::Frame6, 3405, 1665, 1455, 285},
    {33, "Equipes", ButtonDesign::Window, 10245, 7065, 1950, 285},
    {34, "Fermer", ButtonDesign::FraPlanning, 12615, 8520, 1950, 285},
    {35, "Imprimer", ButtonDesign::FraPlanning, 180, 8520, 1950, 285},
    {36, "Imprimer", ButtonDesign::Window, 10245, 7770, 1950, 285},
    {37, "Imprimer", ButtonDesign::Frame4, 4365, 9300, 1950, 285},
    {38, "Equipe", ButtonDesign::Frame4, 6390, 9300, 1950, 285},
    {39, "Dream Team", ButtonDesign::FraCon, 3915, 465, 630, 435},
};
// clang-format on

QWidget* containerOf(Main& m, ButtonDesign::Container c) {
    // There is no default case, so a compiler that checks enum switches can report a container
    // added without its frame. Window leaves the switch and gets the window itself.
    switch (c) {
        case ButtonDesign::Frame8:
            return m.standingsUi.Frame8;
        case ButtonDesign::Frame4:
            return m.standingsUi.Frame4;
        case ButtonDesign::Frame6:
            return m.panels.Frame6;
        case ButtonDesign::FraDon:
            return m.panelUi.FraDon;
        case ButtonDesign::FraPlus:
            return m.standingsUi.FraPlus;
        case ButtonDesign::FraAP:
            return m.panels.FraAP;
        case ButtonDesign::FraCon:
            return m.panels.FraCon;
        case ButtonDesign::FraPlanning:
            return m.clubsUi.FraPlanning;
        case ButtonDesign::Window:
            break;
    }
    return &m;
}

void buildButtons(Main& m) {
    for (const ButtonDesign& d : Buttons) {
        // The container becomes the Qt parent: it deletes the label with itself, and a hidden
        // panel hides its buttons too. The frame pointers must be set by now.
        auto* b = new forms::Label(containerOf(m, d.container));
        b->Move(d.left, d.top, d.width, d.height);
        // The table holds UTF-8 bytes; another decoding would spoil accents such as the one in
        // "Meilleure Défense".
        b->SetCaption(QString::fromUtf8(d.caption));
        b->SetAlignment(forms::Align::Center);
        // Button 39 is only 630 twips wide, 42 pixels, and takes the plain 8.25 point default
        // instead of the bold 9.75.
        b->SetFont(d.index == 39 ? forms::FontSpec{} : font(9.75, true));
        b->SetForeColor(ButtonText);
        b->SetBackColor(d.index == 13 ? SendButtonBack : ButtonBack);
        b->SetMousePointer(app::handCursor());
        // Read back from the label, so this has to come after SetCaption.
        b->setAccessibleName(b->Caption());
        // Button 13 starts hidden, which leaves LabMaj, at the same place and of the same size, in
        // view.
        if (d.index == 13) b->SetVisible(false);
        m.panelUi.BtN.add(d.index, b);
    }
}

void buildNews(Main& m) {
    panelFrame(m.panelUi.Frame5, forms::colors::White);
    // Made before Label14, which has to lie over the coloured bar to be read.
    m.panels.Shape1 = new forms::Shape(m.panelUi.Frame5);
    m.panels.Shape1->Move(45, 0, 8670, 285);
    m.panels.Shape1->SetKind(forms::ShapeKind::RoundedRectangle);
    m.panels.Shape1->SetFillColor(0x80FFFF);
    m.panels.Shape1->SetFilled(true);
    m.panels.Label14 =
        transparentLabel(m.panelUi.Frame5, 135, 0, 8565, 270, QStringLiteral("Texte a ajouter"));
    m.panels.Label14->SetForeColor(Navy);
    m.panels.Label14->SetAlignment(forms::Align::Center);
    m.panels.Label14->SetFont(font(9.75, true));

    // Under the sending button, which is made after it.
    m.panelUi.LabMaj = transparentLabel(&m, 12615, 7578, 1950, 285, QStringLiteral("Maj"));
    m.panelUi.LabMaj->SetAlignment(forms::Align::Center);
    m.panelUi.LabMaj->SetForeColor(0xC0C0C0);
}

void buildSending(Main& m) {
    forms::Frame* f = panelFrame(m.panels.Frame6, forms::colors::ButtonFace);
    f->SetCaption(QStringLiteral("Expédition fichier"));

    m.panels.Label15.add(
        0, transparentLabel(f, 405, 225, 4290, 420,
                            QStringLiteral("Texte d'intro (Attention à l'orthographe, pas de "
                                           "diacritiques, merci.)")));
    // No text, just a bordered yellow square of 150 twips, 10 pixels a side.
    m.panelUi.Label21 = forms::label(f, 4815, 90, 150, 150, QString());
    m.panelUi.Label21->SetBackColor(0xFFFF);
    m.panelUi.Label21->SetBorder(true);

    m.panels.Text1 = textBox(f, 420, 675, 4275, 450);
    m.panels.Text1->SetBackColor(LightYellow);

    m.panels.Label15.add(1, transparentLabel(f, 705, 1335, 2370, 270,
                                             QStringLiteral("Equipe  Bonus ou Malus (+ ou -)")));
    m.panels.List7 = new forms::ListBox(f);
    m.panels.List7->Move(3150, 1155, 1545, 420);

    m.panels.Combo1 = new forms::ComboBox(f);
    // Editable, so a text can be typed as well as picked from the list.
    m.panels.Combo1->setEditable(true);
    m.panels.Combo1->Move(195, 1650, 1110, 315);
    // Added under key 1; code that reads Text3 has to use that key, as no element 0 is made here.
    m.panels.Text3.add(1, textBox(f, 1380, 1665, 720, 285));

    forms::Label* credentials =
        transparentLabel(f, 1755, 2070, 2955, 240, QStringLiteral("Mot de passe et Pseudo"));
    credentials->SetAlignment(forms::Align::Right);
    m.panels.Label15.add(2, credentials);

    m.panelUi.MDP = textBox(f, 2400, 2340, 960, 285);
    m.panelUi.MDP->SetBackColor(Orange);
    m.panelUi.MDP->SetAlignment(forms::Align::Center);
    // Masks the characters on the screen only; the box's text is still what was typed.
    m.panelUi.MDP->setEchoMode(QLineEdit::Password);
    m.panels.Pseudo = textBox(f, 3405, 2340, 1455, 285);
    m.panels.Pseudo->SetBackColor(Orange);
    m.panels.Pseudo->SetAlignment(forms::Align::Center);

    forms::Label* version = forms::label(f, 510, 2295, 525, 195, QStringLiteral("Version"));
    version->SetBackColor(forms::colors::White);
    version->SetAutoSize(true);
    m.panels.Label17.add(2, version);
    // Made before the captions and boxes that lie on it: the shape reaches from 2460 down to 3135,
    // and Text2 and Label16, at 2745, would vanish under a filled shape made later.
    m.panels.Shape2 = new forms::Shape(f);
    m.panels.Shape2->Move(285, 2460, 1845, 675);
    m.panels.Shape2->SetKind(forms::ShapeKind::RoundedRectangle);
    m.panels.Shape2->SetFillColor(LightYellow);
    m.panels.Shape2->SetFilled(true);
    // The keys do not follow the places: 1 is the left caption, above Text2, and 0 the right one,
    // above Label16.
    m.panels.Label17.add(1,
                         transparentLabel(f, 360, 2535, 810, 180, QStringLiteral("Sur fichier")));
    m.panels.Label17.add(0, transparentLabel(f, 1335, 2535, 810, 180, QStringLiteral("Actuelle")));

    m.panels.Text2 = textBox(f, 375, 2745, 630, 255);
    m.panels.Text2->SetText(QStringLiteral("1.0"));
    m.panels.Text2->SetAlignment(forms::Align::Center);
    // Locked: the box shows its text but does not take typing.
    m.panels.Text2->SetLocked(true);
    m.panels.Label16 = forms::label(f, 1290, 2745, 630, 255, QStringLiteral("1.0"));
    m.panels.Label16->SetBackColor(forms::colors::ButtonFace);
    m.panels.Label16->SetBorder(true);
    m.panels.Label16->SetAlignment(forms::Align::Center);

    // A child of the window, not of Frame6: its place counts from the window's corner, and hiding
    // Frame6 does not hide it.
    m.panels.List8 = new forms::ListBox(&m);
    m.panels.List8->Move(10448, 8130, 1545, 615);
    m.panels.List8->SetVisible(false);
}

void buildDonors(Main& m) {
    forms::Frame* f = panelFrame(m.panelUi.FraDon, forms::colors::White);

    // The league's logo, small, over the thanks.
    m.panels.Image10 = new forms::Image(f);
    // The picture is scaled to the square below, 900 twips or 60 pixels a side, whatever its own
    // size.
    m.panels.Image10->SetStretch(true);
    m.panels.Image10->Move(2385, 75, 900, 900);
    m.panels.Image10->SetPicture(app::logoPicture());
    // A picture has no caption, so assistive tools need a name given to it.
    m.panels.Image10->setAccessibleName(app::NomEdition);
    m.panels.Image10->SetMousePointer(app::handCursor());

    const forms::FontSpec bold975 = font(9.75, true);
    // The centred navy texts differ only in place, wording and font; k is the key in Label20. The
    // captures are by reference, which holds because the lambda is used only inside this function.
    auto thanks = [&](int k, int left, int top, int width, int height, const QString& caption,
                      const forms::FontSpec& spec) {
        forms::Label* l = transparentLabel(f, left, top, width, height, caption);
        l->SetAlignment(forms::Align::Center);
        l->SetForeColor(Navy);
        l->SetFont(spec);
        m.panels.Label20.add(k, l);
    };
    thanks(0, 637, 1035, 4170, 1305,
           QStringLiteral("Souvent les gens savent reconnaitre le travail effectué, C'est très "
                          "plaisant, donc ce cadre est pour eux..."),
           bold975);
    // This box begins at 1815 while text 0's ends at 1035 + 1305 = 2340. Being transparent, it
    // does not blot out the part of text 0 beneath it.
    thanks(1, 570, 1815, 4305, 750,
           QStringLiteral("Si vous vous reconnaissez dans cette liste, je vous remercie "
                          "chaleureusement !"),
           bold975);

    // The ticker's display: this caption stands until the first tick of Timer1 replaces it.
    m.panels.Label18 = forms::label(f, 690, 2610, 4065, 315, QStringLiteral("Donateurs"));
    m.panels.Label18->SetBorder(true);
    m.panels.Label18->SetAlignment(forms::Align::Center);
    m.panels.Label18->SetBackColor(forms::colors::ButtonFace);
    m.panels.Label18->SetFont(bold975);

    thanks(2, 2505, 3240, 2070, 450, QStringLiteral("Et, si vous voulez y apparaitre..."),
           font(8.25, true));

    // Comes before the text and the donation picture, which lie inside its bounds and must stay on
    // top of the fill.
    auto* box = new forms::Shape(f);
    box->Move(2190, 3750, 2745, 885);
    box->SetKind(forms::ShapeKind::RoundedRectangle);
    box->SetFillColor(LightYellow);
    box->SetFilled(true);
    m.panels.Shape7.add(0, box);

    forms::Label* liked =
        transparentLabel(f, 2295, 3840, 2535, 285, QStringLiteral("Ce logiciel vous a plu..."));
    liked->SetAlignment(forms::Align::Center);
    m.panels.Label22.add(0, liked);

    auto* donate = new forms::Image(f);
    donate->Move(2625, 4110, 1860, 390);
    donate->SetPicture(app::donationPicture());
    donate->SetMousePointer(app::handCursor());
    donate->setAccessibleName(QStringLiteral("Faire un don"));
    // wireDonateurs connects the click of element 0, so the picture has to be stored under that
    // key before the wiring.
    m.panels.Image18.add(0, donate);

    m.panels.List5 = new forms::ListBox(f);
    // Hidden because it only stores data: ChargeDonateurs fills it, and Timer1_Timer reads its
    // entries and keeps the position in its Tag. Label18 shows the result.
    m.panels.List5->SetVisible(false);
    // A child of the window, so hiding FraDon does not stop it; the blocks that close the panel
    // have to do that themselves.
    m.panelUi.Timer1 = new forms::Timer(&m);
    m.panelUi.Timer1->SetInterval(800);
    // Off until ChargeDonateurs has read a complete list with the panel visible, or the pointer
    // moves over the panel's background.
    m.panelUi.Timer1->SetEnabled(false);
}

void buildAbout(Main& m) {
    forms::Frame* f = panelFrame(m.panels.FraAP, forms::colors::ButtonFace);

    // Makes one bold line and files it in Label24 under k. The label is returned so that a caller
    // can centre it or change its pointer.
    auto line = [&](int k, int left, int top, int width, int height, const QString& caption,
                    forms::Bgr color, double size, bool underline = false) {
        forms::Label* l = transparentLabel(f, left, top, width, height, caption);
        l->SetForeColor(color);
        l->SetFont(font(size, true, underline));
        m.panels.Label24.add(k, l);
        return l;
    };
    line(0, 615, 165, 8430, 615, QStringLiteral("Championnat de Vexlo 2."), DarkRed, 18);
    line(1, 615, 660, 3090, 360, QStringLiteral("Aout 2023 --> Mai 2024."), DarkRed, 12);
    line(6, 3870, 660, 3825, 360, QStringLiteral("Version: "), DarkBlue, 12);
    line(2, 405, 1290, 6645, 915,
         QStringLiteral("Logiciel complètement Gratuit (même si vous pouvez faire un don dans le "
                        "module ''Partenaires et Donateurs'')  élaboré par:"),
         DarkBlue, 12);
    // The author's line, under the credit; its text is left empty.
    forms::Label* author = line(3, 405, 2205, 8925, 420, QString(), DarkBlue, 12, true);
    author->SetAlignment(forms::Align::Center);
    author->SetMousePointer(app::handCursor());
    line(4, 405, 2790, 8925, 915,
         QStringLiteral("Remerciements à l'équipe dévouée qui m'aide à faire les mises à jour "
                        "les soirs de matches. (à laquelle vous pouvez participer en me "
                        "contactant ici...)"),
         DarkBlue, 12);
    forms::Label* contact =
        line(5, 750, 3675, 8430, 420, QStringLiteral("Me contacter."), DarkBlue, 12, true);
    contact->SetAlignment(forms::Align::Center);
    contact->SetMousePointer(app::handCursor());

    m.panels.Image8 = new forms::Image(f);
    m.panels.Image8->SetStretch(true);
    m.panels.Image8->Move(7125, 75, 2385, 2370);
    m.panels.Image8->SetPicture(app::logoPicture());
    m.panels.Image8->setAccessibleName(app::NomEdition);
}

void buildConfiguration(Main& m) {
    forms::Frame* f = panelFrame(m.panels.FraCon, forms::colors::ButtonFace);

    // The boxes share left edge and width and differ only in top and caption. They end at 135 +
    // 3780 = 3915, exactly where button 39 begins in the same panel.
    auto check = [&](int top, const QString& caption) {
        auto* c = new forms::CheckBox(f);
        c->Move(135, top, 3780, 300);
        c->SetBackColor(forms::colors::ButtonFace);
        c->SetCaption(caption);
        return c;
    };
    m.panels.Check4 = check(135, QStringLiteral("Mise à jour automatique au lancement"));
    m.panelUi.Check6 = check(405, QStringLiteral("Activer l'aide au suivi dans les tableaux"));
    m.panels.Check5 = check(660, QStringLiteral("Surligner son équipe préférée"));

    // Starts with the same word as the first entry of List6, meaning no club. Its Tag later
    // carries the "T" that FermerConfiguration looks for.
    m.panels.LabEQPref = forms::label(f, 480, 1020, 1755, 255, QStringLiteral("Aucune"));
    m.panels.LabEQPref->SetBorder(true);
    m.panels.LabEQPref->SetAlignment(forms::Align::Center);
    m.panels.LabEQPref->SetBackColor(LightYellow);

    // Left empty here: Configuration fills it at the first opening, from the club names.
    m.panels.List6 = new forms::ListBox(f);
    m.panels.List6->Move(2565, 1035, 1890, 1395);
    m.panels.List6->SetBackColor(0xC0E0FF);

    // Gets no picture yet; Configuration sets the favourite club's crest while it fills List6.
    m.panels.Image9 = new forms::Image(f);
    m.panels.Image9->Move(810, 1695, 1005, 885);
}

}  // namespace

void buildPanel(Main& m) {
    // The only one of these frames left visible; the others start hidden and wait for their
    // opening.
    m.panelUi.Frame5 = new forms::Frame(&m);
    m.panelUi.Frame5->Move(720, 2625, 8805, 300);
    m.panels.FraCon = new forms::Frame(&m);
    m.panels.FraCon->Move(10020, 15, 4590, 3075);
    m.panels.FraCon->SetVisible(false);
    m.panelUi.FraDon = new forms::Frame(&m);
    m.panelUi.FraDon->Move(4440, 3390, 5670, 5565);
    m.panelUi.FraDon->SetVisible(false);
    m.panels.FraAP = new forms::Frame(&m);
    m.panels.FraAP->Move(0, 2925, 9600, 5895);
    m.panels.FraAP->SetVisible(false);
    m.panels.Frame6 = new forms::Frame(&m);
    m.panels.Frame6->Move(4605, 3630, 4965, 3195);
    m.panels.Frame6->SetVisible(false);

    // The news strip must precede the buttons, as LabMaj has to lie under button 13. The buttons
    // come last, over the other contents of their panels.
    buildNews(m);
    buildSending(m);
    buildDonors(m);
    buildAbout(m);
    buildConfiguration(m);
    buildButtons(m);
}

// Needs the finished controls: wireCommunity, for one, walks the labels present in Label24, and a
// label added later would stay unconnected. It should run once, since a second run would connect
// the handlers twice.
void wirePanel(Main& m) {
    wireSending(m);
    wireDonateurs(m);
    wireCommunity(m);
}

}  // namespace panel
