/*
 * Bridges Qt's widgets and the toolkit's events: overridden handlers and Qt's own signals end in
 * the signals that the controls declare, with mouse positions in twips. Setters that affect size
 * go through Control's Move, so that the twips kept there and the widget agree, while copyFrom
 * builds a control array's further elements from the first without running Change. Text boxes
 * carry the largest part, a paint path of their own which draws from a cached panel picture and
 * from text layouts shared by the boxes of one font, and hands over to QLineEdit whenever its
 * result could differ.
 */
#include "forms/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <unordered_map>

namespace forms {

namespace {

// Gives the horizontal half of an alignment; the callers add the vertical half, top for labels and
// centre for text boxes.
Qt::Alignment toQt(Align align) {
    switch (align) {
        case Align::Right:
            return Qt::AlignRight;
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

// Shared by the controls' move handlers: W needs a mouseMoved signal taking these four numbers.
// The position is that of the event, relative to the widget that received it.
template <class W>
void emitMove(W* w, QMouseEvent* e) {
    Q_EMIT w->mouseMoved(buttonsOf(e->buttons()), shiftOf(e->modifiers()), twipsX(e->position()),
                         twipsY(e->position()));
}

}  // namespace

// --- Label

Label::Label(QWidget* parent) : QLabel(parent), Control(this) {
    makeWindowless();
    // Without this QLabel would guess the format, and a caption that looks like markup would be
    // shown as rich text.
    setTextFormat(Qt::PlainText);
    SetWordWrap(true);
    // Without tracking Qt reports moves only while a button is held, and mouseMoved would stay
    // silent as the pointer passes over.
    setMouseTracking(true);
    QLabel::setAlignment(Qt::AlignTop | Qt::AlignLeft);
    SetFont(FontSpec{});
    applyPalette();
}

void Label::SetCaption(const QString& caption) {
    if (caption == text()) return;
    QLabel::setText(caption);
    // The size follows before changed runs, so a handler that reads Width or Height sees the
    // values for the new caption.
    fitToText();
    Q_EMIT changed();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    // With word wrap on, the size hint would be that of a wrapped block instead of one line.
    // Turning auto-size off again does not bring the wrapping back.
    if (autoSize_) QLabel::setWordWrap(false);
    fitToText();
}

// Resizes through Move, not resize, so that the twips held by Control follow. The top left corner
// stays where it is whatever the alignment, so the label grows to the right and downwards.
void Label::fitToText() {
    if (!autoSize_) return;
    const QSize size = sizeHint();
    Move(Left(), Top(), toTwips(size.width()), toTwips(size.height()));
}

void Label::changeEvent(QEvent* e) {
    // QLabel handles the change first, so that the size hint read afterwards is the one for the
    // new font.
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) fitToText();
}

void Label::SetAlignment(Align align) {
    align_ = align;
    QLabel::setAlignment(Qt::AlignTop | toQt(align));
}

void Label::SetBorder(bool border) {
    setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

// The text is set on QLabel directly, which keeps changed from running for a copy. autoSize_ comes
// last: in a fresh label it is still false while the font and the text are set, so neither makes
// the label resize itself on the way.
void Label::copyFrom(const Label& other) {
    copyBaseFrom(other);
    QLabel::setText(other.text());
    SetAlignment(other.align_);
    SetWordWrap(other.wordWrap());
    setFrameStyle(other.frameStyle());
    autoSize_ = other.autoSize_;
}

void Label::mousePressEvent(QMouseEvent* e) {
    // Any other button pressed meanwhile resets this: left down, right down, left up gives no
    // clicked.
    pressed_ = e->button() == Qt::LeftButton;
    Q_EMIT mouseDown(buttonsOf(e->buttons()), shiftOf(e->modifiers()), twipsX(e->position()),
                     twipsY(e->position()));
    e->accept();
}

// A click is a left press and a left release that both fall on the label; dragging off before
// letting go cancels it. clicked is emitted last, with pressed_ already reset, so that a handler
// that opens a dialog leaves no half-finished press behind.
void Label::mouseReleaseEvent(QMouseEvent* e) {
    const bool click =
        pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click) Q_EMIT clicked();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent. As pressed_
// is not set, the release that follows emits nothing, and a double click gives clicked once and
// then dblClicked.
void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    Q_EMIT dblClicked();
}

void Label::mouseMoveEvent(QMouseEvent* e) {
    // An event left ignored would go on to the parent widget, and a Frame there would report the
    // same move as its own.
    e->accept();
    emitMove(this, e);
}

// --- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), Control(this) {
    setMouseTracking(true);
    SetFont(FontSpec{});
    applyPalette();
    // textChanged covers typing and SetText alike, and stays silent when the text set equals the
    // one shown.
    connect(this, &QLineEdit::textChanged, this, [this] { Q_EMIT changed(); });
}

void TextBox::SetText(const QString& t) {
    QLineEdit::setText(t);
    // A locked box shows a text wider than itself from its start, as the
    // toolkit's boxes show a text set from code.
    if (isReadOnly()) setCursorPosition(0);
}

void TextBox::SetAlignment(Align align) {
    align_ = align;
    QLineEdit::setAlignment(Qt::AlignVCenter | toQt(align));
}

// The order matters: the length limit and the read-only state must be in place before SetText,
// which cuts the text to the one and places the cursor by the other. The signals are blocked for
// the text, so copying an element does not run Change.
void TextBox::copyFrom(const TextBox& other) {
    copyBaseFrom(other);
    SetAlignment(other.align_);
    setReadOnly(other.isReadOnly());
    setFrame(other.hasFrame());
    setMaxLength(other.maxLength());
    setFocusPolicy(other.focusPolicy());
    const QSignalBlocker quiet(this);
    SetText(other.Text());
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    Q_EMIT dblClicked();
}

void TextBox::mouseMoveEvent(QMouseEvent* e) {
    QLineEdit::mouseMoveEvent(e);
    e->accept();
    emitMove(this, e);
}

namespace {

// QLineEdit's own room around its text line, inside the style's contents.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

// The style's panel of a line edit over the box's background, drawn once for
// each look and copied from then on: the tables repaint hundreds of them, and
// the style's rounded, smoothed outline is the costliest part. A null pixmap
// when a copy could not look the same.
QPixmap panelOf(const QLineEdit& box, const QStyleOptionFrame& panel, qreal dpr) {
    const QPalette& palette = panel.palette;
    const QBrush& background = palette.brush(box.backgroundRole());
    // The copy is filled with the background colour before the panel is drawn on it. With a
    // background that is see-through or patterned, what shows around the rounded corners depends
    // on more than that one colour.
    if (!box.autoFillBackground() || background.style() != Qt::SolidPattern ||
        !background.isOpaque())
        return {};
    // Everything the style's drawing may depend on.
    const QStyle* style = box.style();
    // The address tells live style objects apart; the name is added to the key because a later
    // style may be created at the same address.
    const auto address = quintptr(style);
    // Holds 14 words for the values listed first and one for each colour role; a value added to
    // the key needs a larger count here. The place of NoRole, which the loop skips, stays unused
    // at the end.
    std::array<quint32, 14 + QPalette::NColorRoles> key{};
    size_t n = 0;
    key[n++] = quint32(address);
    key[n++] = quint32(quint64(address) >> 32);
    key[n++] = quint32(qHash(style->name()));
    key[n++] = quint32(box.width());
    key[n++] = quint32(box.height());
    key[n++] = quint32(panel.rect.x());
    key[n++] = quint32(panel.rect.y());
    key[n++] = quint32(panel.rect.width());
    key[n++] = quint32(panel.rect.height());
    key[n++] = quint32(panel.state);
    // Two small values share a word, the second in the upper 16 bits: a line width of 1 with a mid
    // line width of 2 gives 0x20001.
    key[n++] = quint32(panel.lineWidth) | quint32(panel.midLineWidth) << 16;
    key[n++] = quint32(panel.features) | quint32(panel.direction) << 16;
    key[n++] = quint32(box.backgroundRole()) | quint32(box.foregroundRole()) << 16;
    key[n++] = quint32(std::lround(dpr * 64));
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role == QPalette::NoRole) continue;
        const QBrush& brush = palette.brush(QPalette::ColorRole(role));
        // A gradient or texture cannot be told by one colour value, so two different looks could
        // get the same key; such a palette gets no copy.
        if (brush.style() != Qt::SolidPattern) return {};
        key[n++] = brush.color().rgba();
    }
    // The cache wants a string, so the raw words are taken as UTF-16 units, two for each 32-bit
    // word. The length is given because zero units may occur within the key and must not end it.
    const QString name(reinterpret_cast<const QChar*>(key.data()), int(n * 2));
    QPixmap pixmap;
    if (QPixmapCache::find(name, &pixmap)) return pixmap;
    // Sized in device pixels: a box of 80 by 20 at a ratio of 2 gets a pixmap of 160 by 40. The
    // ratio is set before painting, so that the style draws in the box's own coordinates.
    pixmap = QPixmap(box.size() * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(background.color());
    {
        // As a painter on the box starts.
        QPainter painter(&pixmap);
        painter.setPen(palette.color(box.foregroundRole()));
        painter.setBackground(background);
        painter.setFont(box.font());
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, &box);
    }
    // The cache has a size limit and may drop the copy at any time; the next paint that misses it
    // draws it anew.
    QPixmapCache::insert(name, pixmap);
    return pixmap;
}

}  // namespace

// A text as the line edit lays out its own: one line, trailing spaces kept.
struct TextBox::LaidOutText {
    // A QTextLayout cannot be copied or moved, which is why LaidOutTexts holds these by pointer.
    QTextLayout layout;
    // The line edit centres the ink of a text taller than its font.
    int inkHeight = 0;
    bool rightToLeft = false;
};

struct TextBox::LaidOutTexts {
    std::unordered_map<QString, std::unique_ptr<LaidOutText>> byText;
};

void TextBox::paintEvent(QPaintEvent* e) {
    if (!paintShownText()) QLineEdit::paintEvent(e);
}

// A box without the focus shows only its panel and its text, drawn here
// exactly where and as the line edit draws them, from a copy of the panel and
// a shared layout of the text: the line edit lays the text out again and
// measures its ink at every paint. Whatever else may show (a cursor, a
// selection, a text scrolled with the cursor, a style sheet, ...) is left to
// the line edit: then nothing is drawn here and this returns false.
bool TextBox::paintShownText() {
    if (hasFocus() || dropping_ || hasSelectedText() || echoMode() != Normal ||
        !inputMask().isEmpty() || !placeholderText().isEmpty() || !actions().isEmpty() ||
        testAttribute(Qt::WA_StyleSheet) || layoutDirection() != Qt::LeftToRight)
        return false;
    // A copy drawn at a fractional scale would not fall on the same pixels.
    const qreal dpr = devicePixelRatioF();
    if (dpr != std::floor(dpr)) return false;
    const LaidOutText& laid = laidOut();
    if (laid.rightToLeft) return false;

    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    // Example of the centring below: contents at y 2 and 20 high with a height of 15 give 2 + (20
    // - 15 + 1) / 2 = 5, the odd pixel going above the text.
    const int height = std::max(laid.inkHeight, metrics.height());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int top = contents.y() + (contents.height() - height + 1) / 2;
    if (align & Qt::AlignBottom)
        top = contents.y() + contents.height() - height - VerticalMargin;
    else if (align & Qt::AlignTop)
        top = contents.y() + VerticalMargin;
    const QRect line(contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin,
                     height);
    const QTextLine laidLine = laid.layout.lineAt(0);
    // The width is rounded and one pixel added: 40.3 counts as 41. A text wider than its line may
    // be scrolled by the cursor's position, which is known to the line edit alone.
    const int used = qRound(laidLine.naturalTextWidth()) + 1;
    if (used > line.width()) return false;
    // How far the text is shifted to the left; a negative value moves it right. With 41 pixels
    // used in a line of 100, right alignment gives 41 - 100 + 1 = -58 and centring (41 - 100) / 2
    // = -29.
    int scroll = 0;
    switch (align & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
        case Qt::AlignRight:
            scroll = used - line.width() + 1;
            break;
        case Qt::AlignHCenter:
            scroll = (used - line.width()) / 2;
            break;
        default:
            break;
    }
    const QPixmap back = panelOf(*this, panel, dpr);
    // The last reason to give up, tested before a painter is opened on the box, so that returning
    // false leaves nothing drawn.
    if (back.isNull()) return false;

    QPainter painter(this);
    painter.drawPixmap(0, 0, back);
    painter.setClipRect(contents);
    painter.setPen(palette().text().color());
    // The line edit keeps the ascent in whole pixels, cut.
    const int ascent = int(laidLine.ascent());
    // The layout is moved up by what its line's ascent has over the font's, so that the baseline
    // stays at the font's place: with ascents of 14 and 12 the drawing starts 2 pixels higher. A
    // line can have a larger ascent when some characters come from a substitute font.
    laid.layout.draw(&painter, line.topLeft() - QPoint(scroll, ascent - metrics.ascent()), {},
                     contents);
    return true;
}

const TextBox::LaidOutText& TextBox::laidOut() {
    // The tables show a few hundred short texts (numbers, names) over and
    // over: each is laid out once for every box of its font. Never destroyed:
    // freed at exit, after the application has let go of its fonts, the
    // layouts would free their font engines too late.
    static auto* const byFont = new std::deque<std::pair<QFont, LaidOutTexts>>;
    // The search through the fonts runs once for a box and is then remembered in layouts_ until
    // changeEvent resets it.
    if (!layouts_) {
        // Found by comparing fonts: a font's key is a string built anew at
        // each call, and the boxes change font as scores come and go.
        const QFont& f = font();
        for (auto& [shown, texts] : *byFont) {
            if (shown != f) continue;
            layouts_ = &texts;
            break;
        }
        // Adding at the end of a deque leaves its elements where they are, so the pointers held by
        // other boxes stay valid. A vector would move them.
        if (!layouts_) layouts_ = &byFont->emplace_back(f, LaidOutTexts{}).second;
    }
    auto& byText = layouts_->byText;
    const QString t = text();
    auto it = byText.find(t);
    if (it != byText.end()) return *it->second;
    // This frees the layouts of the font for all its boxes, so a returned reference may be used
    // only until the next call. The map itself stays, and with it the layouts_ pointers.
    if (byText.size() >= 4096) byText.clear();  // a bound, never reached in practice
    auto laid = std::make_unique<LaidOutText>();
    // The layout is found by text() but holds displayText(), and boxes share it. The caller must
    // therefore have ruled out masks and other echo modes, as paintShownText does before it calls.
    laid->layout.setText(displayText());
    laid->layout.setFont(font());
    laid->layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    laid->layout.setTextOption(option);
    laid->layout.beginLayout();
    // paintShownText reads this one line by its index 0.
    laid->layout.createLine();
    laid->layout.endLayout();
    laid->inkHeight = fontMetrics().boundingRect(t).height();
    laid->rightToLeft = t.isRightToLeft();
    return *byText.emplace(t, std::move(laid)).first->second;
}

void TextBox::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    // The pointer leads to the layouts of the former font; the next paint looks up those of the
    // new one.
    if (e->type() == QEvent::FontChange) layouts_ = nullptr;
}

// A drag over an unlocked box shows where its text would drop.
void TextBox::dragEnterEvent(QDragEnterEvent* e) {
    dropping_ = true;
    QLineEdit::dragEnterEvent(e);
}

void TextBox::dragLeaveEvent(QDragLeaveEvent* e) {
    // A drag ends either here or in dropEvent. Both must reset the flag, or the box would stay on
    // the line edit's slower painting.
    dropping_ = false;
    QLineEdit::dragLeaveEvent(e);
}

void TextBox::dropEvent(QDropEvent* e) {
    dropping_ = false;
    QLineEdit::dropEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e) {
    // QLineEdit goes first, as it may select the whole text when the focus comes by Tab; a
    // gotFocus handler can then still change the selection.
    QLineEdit::focusInEvent(e);
    Q_EMIT gotFocus();
}

// --- TextArea

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent), Control(this) {
    setMouseTracking(true);
    // A scroll area's mouse events arise on its viewport, so tracking has to be on there too for
    // moves without a button.
    viewport()->setMouseTracking(true);
    SetFont(FontSpec{});
    applyPalette();
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Q_EMIT changed(); });
}

// The values are bits: Both is 3 and holds Horizontal (1) and Vertical (2), so each bar is tested
// by itself.
void TextArea::SetScrollBars(ScrollBars bars) {
    const bool horizontal = (int(bars) & int(ScrollBars::Horizontal)) != 0;
    const bool vertical = (int(bars) & int(ScrollBars::Vertical)) != 0;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextArea::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) Q_EMIT clicked();
}

void TextArea::mouseMoveEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseMoveEvent(e);
    emitMove(this, e);
}

// --- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this) {
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetFont(FontSpec{});
    applyPalette();
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no entry is current any more, which is not a choice.
        if (row >= 0) Q_EMIT clicked();
    });
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    // Read before QListWidget handles the press, which moves the current row. A press on another
    // entry has then already run clicked through currentRowChanged, and the test below adds one
    // just for the entry that was current before.
    const int before = currentRow();
    QListWidget::mousePressEvent(e);
    // A click on the entry already chosen is a Click too.
    const QListWidgetItem* hit = itemAt(e->position().toPoint());
    if (hit && e->button() == Qt::LeftButton && row(hit) == before) Q_EMIT clicked();
}

void ListBox::AddItem(const QString& text) {
    if (!sorted_) {
        addItem(text);
        return;
    }
    // After the last entry that is not greater, as a sorted list box inserts.
    int lo = 0, hi = count();
    // Looks for the first entry greater than the text by halving the range. Adding "bob" to Ann,
    // Bob, Cid: mid 1 is Bob, equal without case, so lo is 2; mid 2 is Cid, greater, so hi is 2;
    // the entry goes in at 2, behind Bob. The entries must be in order already: SetSorted does not
    // sort those present, and SetList leaves a changed text in its place.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(item(mid)->text(), text, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    insertItem(lo, text);
}

void ListBox::RemoveItem(int index) {
    // takeItem only detaches the entry and hands it to the caller, which has to delete it. An
    // index outside the list is ignored.
    if (index >= 0 && index < count()) delete takeItem(index);
}

void ListBox::Clear() {
    const QSignalBlocker blocker(this);
    clear();
}

QString ListBox::List(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::SetList(int index, const QString& text) {
    if (QListWidgetItem* it = item(index)) it->setText(text);
}

void ListBox::SetListIndex(int index) {
    if (index < 0 || index >= count()) {
        // Every index outside the list acts as -1. The current row and the selection are separate
        // in Qt, so both are cleared, with the signals blocked.
        const QSignalBlocker blocker(this);
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    // Choosing the entry already chosen changes nothing, as with the toolkit.
    setCurrentRow(index);
}

QString ListBox::Text() const {
    const QListWidgetItem* it = currentItem();
    return it ? it->text() : QString();
}

void ListBox::mouseMoveEvent(QMouseEvent* e) {
    QListWidget::mouseMoveEvent(e);
    emitMove(this, e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QListWidget::mouseDoubleClickEvent(e);
    Q_EMIT dblClicked();
}

// --- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), Control(this) {
    setMouseTracking(true);
    SetFont(FontSpec{});
    applyPalette();
    // activated comes from the user's choice alone, also when the entry chosen is the current one;
    // SetListIndex from code therefore does not run clicked.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] { Q_EMIT clicked(); });
}

void ComboBox::AddItem(const QString& text) {
    // Qt chooses the first entry of an empty list; the toolkit chooses none.
    const int index = currentIndex();
    // Kept because changing the index also replaces the text of an editable box. For an empty list
    // with "abc" typed in, addItem may move the index from -1 to 0; it is set back to -1 and "abc"
    // is put back.
    const QString shown = currentText();
    addItem(text);
    if (currentIndex() == index) return;
    setCurrentIndex(index);
    if (isEditable()) setEditText(shown);
}

void ComboBox::Clear() {
    clear();
    if (isEditable()) setEditText(QString());
}

void ComboBox::mouseMoveEvent(QMouseEvent* e) {
    QComboBox::mouseMoveEvent(e);
    emitMove(this, e);
}

// --- CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), Control(this) {
    setMouseTracking(true);
    SetFont(FontSpec{});
    applyPalette();
    // toggled also reports setChecked from code, which the button's own clicked does not. The
    // signal emitted is the one this class declares, which hides the button's.
    connect(this, &QCheckBox::toggled, this, [this] { Q_EMIT clicked(); });
}

void CheckBox::mouseMoveEvent(QMouseEvent* e) {
    QCheckBox::mouseMoveEvent(e);
    // QCheckBox may leave a move without a pressed button ignored, and it would then go on to the
    // container as well.
    e->accept();
    emitMove(this, e);
}

// --- Frame

Frame::Frame(QWidget* parent) : QFrame(parent), Control(this) {
    setMouseTracking(true);
    SetFont(FontSpec{});
    applyPalette();
}

void Frame::SetCaption(const QString& caption) {
    caption_ = caption;
    // The caption is merely painted, so assistive technologies learn it from here.
    setAccessibleName(caption);
    update();
}

void Frame::SetBorder(bool border) {
    border_ = border;
    update();
}

void Frame::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Frame::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

void Frame::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emitMove(this, e);
}

// Paints in layers: the picture at its own size, the outline over it, then the title over the
// outline. A frame with a caption gets the outline even when border_ is false.
void Frame::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (picture_.isNull() && caption_.isEmpty() && !border_) return;
    QPainter painter(this);
    if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
    const QFontMetrics metrics(font());
    const int titleHeight = caption_.isEmpty() ? 0 : metrics.height();
    if (border_ || !caption_.isEmpty()) {
        painter.setPen(QColor(0xA0, 0xA0, 0xA0));
        // The outline's top edge runs through the middle of the title. With a title 16 high in a
        // frame of 100, y is 8 and the height 91, which puts the bottom edge on row 99, the last
        // one.
        const int y = titleHeight / 2;
        painter.drawRect(QRect(0, y, width() - 1, height() - 1 - y));
    }
    if (!caption_.isEmpty()) {
        // Starts 8 pixels in and is 6 wider than the text, 3 on each side. Filling it with the
        // window colour interrupts the outline behind the title.
        const QRect title(8, 0, metrics.horizontalAdvance(caption_) + 6, titleHeight);
        painter.fillRect(title, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(title, Qt::AlignCenter, caption_);
    }
}

// --- Shape

Shape::Shape(QWidget* parent) : QWidget(parent), Control(this) {
    makeWindowless();
    // Presses and moves go through to whatever lies beneath, so a shape laid over a control does
    // not keep the mouse from it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTransparent(true);
}

void Shape::SetKind(ShapeKind kind) {
    kind_ = kind;
    update();
}

void Shape::SetFillColor(Bgr color) {
    if (fill_ == color) return;
    fill_ = color;
    update();
}

void Shape::SetFilled(bool filled) {
    filled_ = filled;
    update();
}

void Shape::SetBorderColor(Bgr color) {
    border_ = color;
    update();
}

void Shape::SetBorderVisible(bool visible) {
    borderVisible_ = visible;
    update();
}

void Shape::copyFrom(const Shape& other) {
    copyBaseFrom(other);
    kind_ = other.kind_;
    fill_ = other.fill_;
    border_ = other.border_;
    filled_ = other.filled_;
    borderVisible_ = other.borderVisible_;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(borderVisible_ ? QPen(bgr(border_)) : Qt::NoPen);
    painter.setBrush(filled_ ? QBrush(bgr(fill_)) : Qt::NoBrush);
    // The pen is centred on the edge, half a pixel to each side. Drawn on whole coordinates, a
    // smoothed border would spread over two pixel rows and be cut at the widget's rim.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle ||
        kind_ == ShapeKind::RoundedSquare) {
        // The square kinds take the shorter side and sit in the middle: a widget of 20 by 10
        // leaves 19 by 9, so the side is 9 and x runs from 5.5 to 14.5.
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    switch (kind_) {
        case ShapeKind::Oval:
        case ShapeKind::Circle:
            painter.drawEllipse(r);
            break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare: {
            const qreal radius = std::min(r.width(), r.height()) / 6.0;
            painter.drawRoundedRect(r, radius, radius);
            break;
        }
        default:
            painter.drawRect(r);
            break;
    }
}

// --- Line

Line::Line(QWidget* parent) : QWidget(parent), Control(this) {
    makeWindowless();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTransparent(true);
}

void Line::SetPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // width_ is the line's own thickness in pixels and hides Control's width in twips. The extra
    // room keeps a level or upright line from getting a box without height or width.
    const int pad = TwipsPerPixel * std::max(1, width_);
    Move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + pad, std::abs(y2 - y1) + pad);
    update();
}

void Line::SetBorderColor(Bgr color) {
    color_ = color;
    update();
}

void Line::SetBorderWidth(int pixels) {
    // A thickness below 1 counts as 1. The box depends on the thickness, hence the new call of
    // SetPoints with the same ends.
    width_ = std::max(1, pixels);
    SetPoints(x1_, y1_, x2_, y2_);
}

void Line::copyFrom(const Line& other) {
    copyBaseFrom(other);
    color_ = other.color_;
    width_ = other.width_;
    // Comes after width_, from which SetPoints works out the size of the box.
    SetPoints(other.x1_, other.y1_, other.x2_, other.y2_);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(bgr(color_));
    pen.setWidth(width_);
    painter.setPen(pen);
    // The box's corner, as SetPoints placed it. A line from (300, 900) to (900, 300) is drawn from
    // (0, 600) to (600, 0) in twips, so its slope is kept whichever end is given first.
    const int ox = std::min(x1_, x2_), oy = std::min(y1_, y2_);
    painter.drawLine(toPixels(x1_ - ox), toPixels(y1_ - oy), toPixels(x2_ - ox),
                     toPixels(y2_ - oy));
}

// --- Image

Image::Image(QWidget* parent) : QLabel(parent), Control(this) {
    makeWindowless();
    setMouseTracking(true);
    SetTransparent(true);
}

void Image::SetPicture(const QPixmap& picture) {
    // Copies of a pixmap share their cache key, so this compares without looking at the pixels.
    // The Move below still runs for an equal picture, as the control may have been resized since.
    const bool same = picture.cacheKey() == picture_.cacheKey();
    picture_ = picture;
    if (!stretch_ && !picture_.isNull())
        Move(Left(), Top(), toTwips(picture_.width()), toTwips(picture_.height()));
    // The picture shown already is not drawn (a stretched one scaled) again.
    if (!same) showPicture();
}

// Redraws at the present size: turning stretch off does not resize the control, which takes the
// picture's size at the next SetPicture.
void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    showPicture();
}

void Image::copyFrom(const Image& other) {
    copyBaseFrom(other);
    stretch_ = other.stretch_;
    picture_ = other.picture_;
    showPicture();
}

void Image::showPicture() {
    if (picture_.isNull()) {
        clear();
        return;
    }
    // Scaled from the picture as it was given, not from the pixmap shown, so that repeated
    // resizing does not blur it further.
    setPixmap(stretch_ ? picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       : picture_);
}

void Image::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    if (stretch_) showPicture();
}

void Image::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
    Q_EMIT mouseDown(buttonsOf(e->buttons()), shiftOf(e->modifiers()), twipsX(e->position()),
                     twipsY(e->position()));
}

// The same rule as for labels. There is no double-click handler here, so Qt passes the second
// press to mousePressEvent and a double click gives clicked twice.
void Image::mouseReleaseEvent(QMouseEvent* e) {
    const bool click =
        pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click) Q_EMIT clicked();
}

void Image::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emitMove(this, e);
}

// --- Timer

Timer::Timer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, [this] { Q_EMIT timer(); });
}

void Timer::SetInterval(int ms) {
    timer_.setInterval(ms);
    // Starting a running timer makes it count from zero again, so the new interval begins now.
    if (enabled_ && ms > 0) timer_.start();
}

// Enabling without an interval is remembered but starts nothing; a later SetInterval with a
// positive value then sets the timer going. The two can thus be set in either order.
void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled_ && timer_.interval() > 0)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace forms
