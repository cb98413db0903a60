#include "forms/Control.h"

#include <QHash>
#include <QPalette>

namespace forms {

namespace {

// The control of each widget that is one: stacking looks its siblings up
// here, a dynamic cast per sibling costing more than all the rest.
QHash<const QObject*, const Control*>& controlOf() {
    static auto* const controls = new QHash<const QObject*, const Control*>;
    return *controls;
}

}  // namespace

Control::Control(QWidget* self) : self_(self) { controlOf().insert(self, this); }

Control::~Control() { controlOf().remove(self_); }

void Control::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    self_->setGeometry(toPixels(left_), toPixels(top_), toPixels(width_), toPixels(height_));
}

void Control::copyBaseFrom(const Control& other) {
    Move(other.left_, other.top_, other.width_, other.height_);
    Tag = other.Tag;
    self_->setToolTip(other.self_->toolTip());
    if (other.self_->testAttribute(Qt::WA_SetCursor)) self_->setCursor(other.self_->cursor());
    self_->setEnabled(other.self_->isEnabled());
    // Qt announces every name set to assistive technologies, even an equal one.
    if (self_->accessibleName() != other.self_->accessibleName())
        self_->setAccessibleName(other.self_->accessibleName());
    back_ = other.back_;
    fore_ = other.fore_;
    transparent_ = other.transparent_;
    applyPalette();
    SetFont(other.font_);
}

void Control::SetBackColor(Bgr color) {
    if (color == back_) return;
    back_ = color;
    applyPalette();
}

void Control::SetForeColor(Bgr color) {
    if (color == fore_) return;
    fore_ = color;
    applyPalette();
}

void Control::SetTransparent(bool transparent) {
    if (transparent == transparent_ && paletteApplied_ != ~quint64(0)) return;
    transparent_ = transparent;
    applyPalette();
}

void Control::applyPalette() {
    // One palette for each pair of colours, shared by the controls showing it:
    // a copy of the control's own would copy every brush at each change. Only
    // the roles set here are the control's; the others come from its container.
    static QHash<quint64, QPalette> byColours;
    const quint64 key = quint64(back_) << 32 | fore_;
    self_->setAutoFillBackground(!transparent_);
    if (key == paletteApplied_) return;
    paletteApplied_ = key;
    auto it = byColours.constFind(key);
    if (it == byColours.constEnd()) {
        QPalette palette;
        const QColor back = bgr(back_);
        const QColor fore = bgr(fore_);
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Button, back);
        palette.setColor(QPalette::WindowText, fore);
        palette.setColor(QPalette::Text, fore);
        palette.setColor(QPalette::ButtonText, fore);
        it = byColours.insert(key, palette);
    }
    self_->setPalette(*it);
}

void Control::SetFont(const FontSpec& font) {
    if (fontApplied_ && font == font_) return;
    font_ = font;
    fontApplied_ = true;
    self_->setFont(toQFont(font_));
}

void Control::SetFontBold(bool bold) {
    if (font_.bold == bold) return;
    font_.bold = bold;
    fontApplied_ = true;
    self_->setFont(toQFont(font_));
}

void Control::makeWindowless() {
    windowless_ = true;
    ZOrder();
}

void Control::ZOrder() {
    if (!windowless_) {
        self_->raise();
        return;
    }
    QWidget* parent = self_->parentWidget();
    if (!parent) return;
    // Children are kept in stacking order, the bottom one first.
    for (QObject* child : parent->children()) {
        if (child == self_) continue;
        const Control* sibling = controlOf().value(child);
        if (sibling && !sibling->windowless_) {
            self_->stackUnder(sibling->self_);
            return;
        }
    }
    self_->raise();
}

int buttonsOf(Qt::MouseButtons buttons) {
    int b = NoButton;
    if (buttons & Qt::LeftButton) b |= LeftButton;
    if (buttons & Qt::RightButton) b |= RightButton;
    if (buttons & Qt::MiddleButton) b |= MiddleButton;
    return b;
}

int shiftOf(Qt::KeyboardModifiers modifiers) {
    int s = 0;
    if (modifiers & Qt::ShiftModifier) s |= 1;
    if (modifiers & Qt::ControlModifier) s |= 2;
    if (modifiers & Qt::AltModifier) s |= 4;
    return s;
}

}  // namespace forms
