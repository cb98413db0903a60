/*
 * Creates the logo in appPanel and the title in appUi, both owned by the main window through Qt's
 * parent link. MainLoad later gives the logo box the picture of clubsUi.Image2, so the one set
 * here lasts only until then.
 */
#include "app/AppDesign.h"

#include "app/AppPanel.h"
#include "app/Constants.h"
#include "app/Pictures.h"
#include "state/AppControls.h"
#include "state/Main.h"

namespace app {

void buildApp(Main& m) {
    m.setWindowIcon(windowIcon());

    // The box keeps its designed size whatever the picture's.
    m.appPanel.Image6 = new forms::Image(&m);
    m.appPanel.Image6->SetStretch(true);
    m.appPanel.Image6->Move(990, 75, 2385, 2370);
    m.appPanel.Image6->SetPicture(logoPicture());
    m.appPanel.Image6->setAccessibleName(NomEdition);

    m.appUi.Label8 = new forms::Label(&m);
    m.appUi.Label8->Move(270, 165, 2955, 1185);
    m.appUi.Label8->SetCaption(QStringLiteral("Vexlo 2 2023 - 2024"));
    m.appUi.Label8->SetForeColor(0x8000);
    forms::FontSpec title;
    title.size = 24;
    title.italic = true;
    m.appUi.Label8->SetFont(title);
    m.appUi.Label8->SetAlignment(forms::Align::Center);
    m.appUi.Label8->SetTransparent(true);
}

// No signal is connected; the cast only marks the parameter as used.
void wireApp(Main& m) { (void)m; }

}  // namespace app
