#include "support/Fakes.h"

#include <QPainter>
#include <QPdfWriter>

namespace testing {

platform::MsgAnswer ScriptedDialogs::msgBox(const QString& prompt, platform::MsgButtons buttons,
                                            platform::MsgIcon icon, const QString& title) {
    shown.append({prompt, buttons, icon, title});
    if (whileShown) whileShown();
    if (!answers.empty()) {
        const platform::MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (buttons) {
        case platform::MsgButtons::YesNo:
        case platform::MsgButtons::YesNoCancel:
            return platform::MsgAnswer::No;
        default:
            break;
    }
    return platform::MsgAnswer::Ok;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString&, const QString&) {
    prompts << prompt;
    if (inputs.empty()) return {};
    const QString s = inputs.front();
    inputs.pop_front();
    return s;
}

void PdfPrinter::printLandscape(const QImage& image) {
    QPdfWriter writer(path_);
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&writer)) return;
    const QRect page = painter.viewport();
    painter.drawImage(QRect(page.topLeft(), image.size().scaled(page.size(), Qt::KeepAspectRatio)),
                      image);
    painter.end();
    ++pages;
}

}  // namespace testing
