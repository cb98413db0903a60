#pragma once
// The controls of the window toolkit, on Qt's own widgets so that assistive
// technologies can read them. Their events are Qt signals named as the
// toolkit's events: clicked (Click), dblClicked (DblClick), mouseMoved
// (MouseMove, with buttons, shift state and the position in twips), changed
// (Change), gotFocus (GotFocus), timer (Timer).

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>

#include "forms/Control.h"

namespace forms {

enum class Align { Left = 0, Right = 1, Center = 2 };

class Label : public QLabel, public Control {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent);

    QString Caption() const { return text(); }
    // Runs Change when the caption differs from the one shown.
    void SetCaption(const QString& caption);
    // Would bypass Change and the auto-size: captions go through SetCaption.
    void setText(const QString&) = delete;
    Align Alignment() const { return align_; }
    void SetAlignment(Align align);
    void SetWordWrap(bool wrap) { QLabel::setWordWrap(wrap); }
    // A single-line border, as the toolkit's "fixed single" border style.
    void SetBorder(bool border);
    // Sized to its text on one line: the caption and the font set the size.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    void copyFrom(const Label& other);

  Q_SIGNALS:
    void clicked();
    void dblClicked();
    void mouseMoved(int button, int shift, int x, int y);
    void mouseDown(int button, int shift, int x, int y);
    void changed();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void fitToText();
    Align align_ = Align::Left;
    bool pressed_ = false;
    bool autoSize_ = false;
};

class TextBox : public QLineEdit, public Control {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent);

    QString Text() const { return text(); }
    // Runs Change whenever the text changes, by typing or from here.
    void SetText(const QString& t);
    // Would bypass where SetText leaves the cursor: texts go through SetText.
    void setText(const QString&) = delete;
    Align Alignment() const { return align_; }
    void SetAlignment(Align align);
    bool Locked() const { return isReadOnly(); }
    // A locked box takes the focus from a click only: Tab passes it by, from
    // one box the user can type into to the next.
    void SetLocked(bool locked) {
        setReadOnly(locked);
        setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
    }
    void SetBorder(bool border) { setFrame(border); }

    void copyFrom(const TextBox& other);

  Q_SIGNALS:
    void changed();
    void clicked();
    void dblClicked();
    void gotFocus();
    void mouseMoved(int button, int shift, int x, int y);

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    struct LaidOutText;
    struct LaidOutTexts;
    bool paintShownText();
    const LaidOutText& laidOut();

    Align align_ = Align::Left;
    bool dropping_ = false;
    // The texts laid out in this box's font, shared by the boxes of that font.
    LaidOutTexts* layouts_ = nullptr;
};

enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// A text box of several lines with a scroll bar.
class TextArea : public QPlainTextEdit, public Control {
    Q_OBJECT
  public:
    explicit TextArea(QWidget* parent);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& t) { setPlainText(t); }
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked) { setReadOnly(locked); }
    // The bars named are always shown, the others never; without a
    // horizontal bar long lines wrap at the box's edge.
    void SetScrollBars(ScrollBars bars);

  Q_SIGNALS:
    void changed();
    void clicked();
    void mouseMoved(int button, int shift, int x, int y);

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// A list box, plain or sorted (ascending text order, case ignored). Choosing
// an entry, by the user or from code, runs Click.
class ListBox : public QListWidget, public Control {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }

    void AddItem(const QString& text);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    void SetList(int index, const QString& text);
    int ListIndex() const { return currentRow(); }
    // -1 clears the choice; another entry runs Click as a user's choice does.
    void SetListIndex(int index);
    // The chosen entry's text, "" when none.
    QString Text() const;

  Q_SIGNALS:
    void clicked();
    void dblClicked();
    void mouseMoved(int button, int shift, int x, int y);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    bool sorted_ = false;
};

// A combo box; editable, its Text is what its box holds.
class ComboBox : public QComboBox, public Control {
    Q_OBJECT
  public:
    explicit ComboBox(QWidget* parent);
    // Adds an entry without choosing it: the box keeps its text.
    void AddItem(const QString& text);
    // Empties the list and the box.
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index) { setCurrentIndex(index); }
    QString Text() const { return currentText(); }

  Q_SIGNALS:
    void clicked();
    void mouseMoved(int button, int shift, int x, int y);

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

// Value 0 or 1; a change of value, by the user or from code, runs Click.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
  public:
    explicit CheckBox(QWidget* parent);
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value) { setChecked(value != 0); }
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

  Q_SIGNALS:
    void clicked();
    void mouseMoved(int button, int shift, int x, int y);

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

// A container: frames and picture boxes. An optional caption is drawn at the
// top left as the toolkit draws a frame's title.
class Frame : public QFrame, public Control {
    Q_OBJECT
  public:
    explicit Frame(QWidget* parent);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetBorder(bool border);
    void SetPicture(const QPixmap& picture);

  Q_SIGNALS:
    void clicked();
    void mouseMoved(int button, int shift, int x, int y);

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    QString caption_;
    QPixmap picture_;
    bool border_ = false;
};

enum class ShapeKind {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5
};

class Shape : public QWidget, public Control {
    Q_OBJECT
  public:
    explicit Shape(QWidget* parent);
    ShapeKind Kind() const { return kind_; }
    void SetKind(ShapeKind kind);
    Bgr FillColor() const { return fill_; }
    void SetFillColor(Bgr color);
    // Filled solid when true, else only the border shows.
    void SetFilled(bool filled);
    Bgr BorderColor() const { return border_; }
    void SetBorderColor(Bgr color);
    void SetBorderVisible(bool visible);

    void copyFrom(const Shape& other);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    ShapeKind kind_ = ShapeKind::Rectangle;
    Bgr fill_ = colors::White;
    Bgr border_ = colors::Black;
    bool filled_ = false;
    bool borderVisible_ = true;
};

// A line from (X1, Y1) to (X2, Y2), in twips within its container.
class Line : public QWidget, public Control {
    Q_OBJECT
  public:
    explicit Line(QWidget* parent);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetPoints(int x1, int y1, int x2, int y2);
    void SetBorderColor(Bgr color);
    void SetBorderWidth(int pixels);

    void copyFrom(const Line& other);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Bgr color_ = colors::Black;
    int width_ = 1;
};

// A picture. Without Stretch it takes the picture's size, as the toolkit's
// image control does.
class Image : public QLabel, public Control {
    Q_OBJECT
  public:
    explicit Image(QWidget* parent);
    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

    void copyFrom(const Image& other);

  Q_SIGNALS:
    void clicked();
    void mouseMoved(int button, int shift, int x, int y);
    void mouseDown(int button, int shift, int x, int y);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void showPicture();
    QPixmap picture_;
    bool stretch_ = false;
    bool pressed_ = false;
};

class Timer : public QObject {
    Q_OBJECT
  public:
    explicit Timer(QObject* parent);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

  Q_SIGNALS:
    void timer();

  private:
    QTimer timer_;
    bool enabled_ = false;
};

}  // namespace forms
