#include "state/Main.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "forms/Control.h"
#include "forms/Units.h"

namespace {

// The frame around the client area, as the platform draws a sizable window.
constexpr int FrameWidthTwips = 120;
constexpr int FrameHeightTwips = 465;

}  // namespace

// Here, so that the window library holds Main's vtable.
Main::~Main() = default;

void Main::SetFormSize(int width, int height) {
    formWidth_ = width;
    formHeight_ = height;
    resize(forms::toPixels(width - FrameWidthTwips), forms::toPixels(height - FrameHeightTwips));
}

void Main::EndWithoutSaving() {
    ended_ = true;
    hide();
    if (svc.lifecycle) svc.lifecycle->endProgram();
}

void Main::closeEvent(QCloseEvent* e) {
    if (!ended_) Q_EMIT unloading();
    closed_ = true;
    e->accept();
}

void Main::mouseMoveEvent(QMouseEvent* e) {
    Q_EMIT mouseMoved(forms::buttonsOf(e->buttons()), forms::shiftOf(e->modifiers()),
                      forms::twipsX(e->position()), forms::twipsY(e->position()));
}
