/*
 * Lays out a small frameless window in code and fills it once, on construction. The ground shape
 * is created first, because later siblings are drawn over earlier ones. A click on the logo closes
 * the window early, but the object lives on until its owner destroys it, so closing it again later
 * does no harm.
 */
#include "app/Splach.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/Constants.h"
#include "app/Pictures.h"

namespace app {

namespace {

forms::Label* line(QWidget* parent, int left, int top, int width, int height, forms::Bgr color,
                   const forms::FontSpec& font) {
    auto* l = new forms::Label(parent);
    l->Move(left, top, width, height);
    l->SetForeColor(color);
    l->SetFont(font);
    l->SetAlignment(forms::Align::Center);
    l->SetTransparent(true);
    return l;
}

}  // namespace

Splach::Splach(const QString& urlServeur, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), urlServeur_(urlServeur) {
    setObjectName(QStringLiteral("Splach"));
    // Keeps the splash from taking the keyboard focus when it appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, forms::bgr(0x80FF));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(forms::toPixels(FormWidth), forms::toPixels(FormHeight));

    Shape1 = new forms::Shape(this);
    Shape1->Move(60, 60, 3270, 4545);
    Shape1->SetFillColor(forms::colors::WindowBackground);
    Shape1->SetFilled(true);
    Shape1->SetBorderColor(0xC0C0C0);

    Image2 = new forms::Image(this);
    Image2->Move(510, 1680, 1905, 3750);
    Image1 = new forms::Image(this);
    Image1->Move(1080, 2250, 1245, 1185);
    Image1->SetVisible(false);

    forms::FontSpec edition;
    edition.size = 18;
    edition.bold = true;
    // The negative left is balanced by the width: the label's middle falls near 1702, close to the
    // window's middle at 1695.
    Label8 = line(this, -285, 30, 3975, 1065, 0x40C0, edition);
    forms::FontSpec link;
    link.size = 9.75;
    link.underline = true;
    Label2 = line(this, -150, 1230, 3705, 285, 0x400000, link);
    Label1 = line(this, 765, 4305, 3705, 285, 0x400000, link);

    connect(Image2, &forms::Image::clicked, this, &Splach::Image2_Click);
    Load();
}

void Splach::Load() {
    Label8->SetCaption(NomEdition + QLatin1Char('\n') + QStringLiteral("2023 - 2024."));
    Label2->SetCaption(QStringLiteral("Version: %1.%2").arg(VersionMajor).arg(VersionMinor));
    QString address = urlServeur_;
    // Removes a single slash at most; an empty address stays empty.
    if (address.endsWith(QLatin1Char('/'))) address.chop(1);
    Label1->SetCaption(address);

    Image2->SetPicture(logoPicture());
    Image2->setAccessibleName(NomEdition);
    Image1->SetPicture(splashExtraPicture());
    Image1->SetVisible(VersionMajor <= 0);

    // Without a screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Splach::Image2_Click() { close(); }

}  // namespace app
