/*
 * Creates the logo and the title label as children of the main window, which deletes them with
 * itself, and keeps plain pointers to them.
 */
#include "state/AppControls.h"

#include "app/Constants.h"
#include "app/Pictures.h"
#include "state/Main.h"

namespace app {

void AppControls::buildApp(Main& m) {
    m.setWindowIcon(windowIcon());

    // The box keeps its designed size whatever the picture's.
    Image6 = new forms::Image(&m);
    Image6->SetStretch(true);
    Image6->Move(990, 75, 2385, 2370);
    Image6->SetPicture(logoPicture());
    Image6->setAccessibleName(NomEdition);

    Label8 = new forms::Label(&m);
    Label8->Move(270, 165, 2955, 1185);
    Label8->SetCaption(QStringLiteral("Vexlo 2 2023 - 2024"));
    // Colours hold blue in the high byte, so 0x8000 is a dark green.
    Label8->SetForeColor(0x8000);
    forms::FontSpec title;
    title.size = 24;
    title.italic = true;
    Label8->SetFont(title);
    Label8->SetAlignment(forms::Align::Center);
    Label8->SetTransparent(true);
}

void wireApp(Main& m) { (void)m; }

}  // namespace app
