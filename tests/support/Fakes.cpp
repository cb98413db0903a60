/*
 * Dialog calls are recorded and answered from queues that the test fills, requests to end the
 * program are counted, and images go to a PDF file. When the lifecycle double really stops the
 * event loops, its destructor makes them usable again for the next test.
 */
#include "support/Fakes.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTimer>

namespace testing {

platform::MsgAnswer ScriptedDialogs::msgBox(const QString& prompt, platform::MsgButtons buttons,
                                            platform::MsgIcon icon, const QString& title) {
    shown.append({prompt, buttons, icon, title});
    // The box is recorded before the hook runs and its answer is taken afterwards, so whileShown
    // can inspect shown and still queue the answer to this very box.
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

QString ScriptedDialogs::inputBox(const QString& prompt, const QString&, const QString&,
                                  platform::InputEcho echo) {
    prompts << prompt;
    echoes << echo;
    if (whileShown) whileShown();
    if (inputs.empty()) return {};
    const QString s = inputs.front();
    inputs.pop_front();
    return s;
}

RecordingLifecycle::~RecordingLifecycle() {
    if (endsEventLoops && ends > 0) allowEventLoopsAgain();
}

void RecordingLifecycle::endProgram() {
    ++ends;
    if (endsEventLoops) QCoreApplication::exit(0);
}

// The zero timer fires as soon as exec runs, so the loop returns at once. Call it with an
// application object and outside the application's own running loop.
void allowEventLoopsAgain() {
    // The application's own loop clears the exit when it returns.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void PdfPrinter::printLandscape(const QImage& image) {
    QPdfWriter writer(path_);
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&writer)) return;
    const QRect page = painter.viewport();
    // The image grows or shrinks to fit: 1000x500 on an 800x600 viewport is drawn 800x400 from the
    // top left corner.
    painter.drawImage(QRect(page.topLeft(), image.size().scaled(page.size(), Qt::KeepAspectRatio)),
                      image);
    painter.end();
    ++pages;
}

}  // namespace testing
