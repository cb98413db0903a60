// A program that sends the results file as a contributor does, through the
// real window and the real desktop shell: server address, pseudo and password
// as its arguments. It writes nothing of its own, so that what it prints is
// what the program and the opener print.
#include <QApplication>

#include "panel/Dispatcher.h"
#include "panel/Panels.h"
#include "state/PanelControls.h"
#include "support/TestProgram.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) return 2;
    testing::TestProgram p;
    p.otherShell = std::make_unique<platform::DesktopShell>();
    p.writeFile(QStringLiteral("championnat.ini"),
                testing::TestProgram::serverOnly(QString::fromLocal8Bit(argv[1])));
    p.writeResults("[Resultats]\r\n");
    p.dialogs.answers.push_back(platform::MsgAnswer::No);  // no download at start
    Main& m = p.start();
    m.panelUi.BtN(13).SetVisible(true);
    panel::BtN_Click(m, 13);
    if (!m.panels.Frame6->Visible()) return 3;
    m.panels.Pseudo->SetText(QString::fromUtf8(argv[2]));
    m.panelUi.MDP->SetText(QString::fromUtf8(argv[3]));
    panel::BtN_Click(m, 14);
    return m.panels.Frame6->Visible() ? 4 : 0;
}
