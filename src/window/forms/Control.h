#pragma once
// What every control of the window has: a place and size in twips, a tag, a
// tool tip, visibility, a mouse pointer and its index in a control array.

#include <QCursor>
#include <QString>
#include <QWidget>

#include "forms/Units.h"

namespace forms {

enum MouseButton { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };

class Control {
  public:
    explicit Control(QWidget* self);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return self_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int twips) { Move(twips, top_, width_, height_); }
    void SetTop(int twips) { Move(left_, twips, width_, height_); }
    void SetWidth(int twips) { Move(left_, top_, twips, height_); }
    void SetHeight(int twips) { Move(left_, top_, width_, twips); }
    virtual void Move(int left, int top, int width, int height);

    // The control's own setting, whatever its container shows.
    bool Visible() const { return !self_->isHidden(); }
    void SetVisible(bool visible) { self_->setVisible(visible); }
    bool Enabled() const { return self_->isEnabled(); }
    void SetEnabled(bool enabled) { self_->setEnabled(enabled); }

    QString Tag;
    int Index = 0;

    QString ToolTipText() const { return self_->toolTip(); }
    void SetToolTipText(const QString& tip) { self_->setToolTip(tip); }

    void SetMousePointer(const QCursor& cursor) { self_->setCursor(cursor); }
    // Brings the control to the front of its layer: labels, images, shapes and
    // lines are drawn on their container's surface, under every other control
    // of that container, as the toolkit draws them.
    void ZOrder();

    Bgr BackColor() const { return back_; }
    Bgr ForeColor() const { return fore_; }
    void SetBackColor(Bgr color);
    void SetForeColor(Bgr color);
    // Transparent controls let their container's background show through.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font);
    void SetFontBold(bool bold);

  protected:
    // What a new element of a control array takes from element 0.
    void copyBaseFrom(const Control& other);
    // Called by the constructors of the controls drawn on their container.
    void makeWindowless();
    void applyPalette();

  private:
    QWidget* self_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Bgr back_ = colors::White;
    Bgr fore_ = colors::Black;
    bool transparent_ = false;
    bool windowless_ = false;
    FontSpec font_;
    // What the widget was last given, so that setting the same again costs
    // nothing: Qt resolves, propagates and relays out even an equal font or
    // palette.
    bool fontApplied_ = false;
    quint64 paletteApplied_ = ~quint64(0);
};

// Mouse position of an event in twips, relative to the control.
inline int twipsX(const QPointF& p) { return toTwips(int(p.x())); }
inline int twipsY(const QPointF& p) { return toTwips(int(p.y())); }
int buttonsOf(Qt::MouseButtons buttons);
int shiftOf(Qt::KeyboardModifiers modifiers);

}  // namespace forms
