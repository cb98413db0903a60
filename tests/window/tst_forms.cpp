/*
 * Checks the toolkit's controls against the behaviour that event-driven form code relies on: when
 * change and click signals fire, how control arrays load, unload and tolerate missing indexes, and
 * how text boxes look. Each test builds its own window and drives the controls from code or
 * simulated input, then compares signal counts, values or pictures. The picture tests compare a
 * box with a reference drawn beside it, or the window before and after, so they need a shown
 * window, painted before it is read, and usually the focus parked elsewhere.
 */
#include <QAccessible>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "forms/ControlArray.h"
#include "forms/Controls.h"

using namespace forms;

namespace {
// Whether code can call w.setText(text).
template <class W, class = void>
struct TakesSetText : std::false_type {};
// Chosen when w.setText(QString()) compiles for an lvalue W. If setText is deleted or not
// accessible, substitution fails silently and the primary template answers false, so the question
// itself is no compile error.
template <class W>
struct TakesSetText<W, std::void_t<decltype(std::declval<W&>().setText(QString()))>>
    : std::true_type {};
}  // namespace

// Qt's setText would bypass Change, the auto-size and the cursor's place: the
// toolkit's controls take their texts through SetCaption and SetText only.
static_assert(TakesSetText<QLabel>::value && TakesSetText<QLineEdit>::value);
// The checks on Qt's own classes show that the trait can answer true, so the false answers here
// come from the controls and not from a trait that rejects everything.
static_assert(!TakesSetText<Label>::value);
static_assert(!TakesSetText<TextBox>::value);

// QtTest runs the private slots as tests in the order declared. A slot ending in _data is not a
// test: it supplies the rows for the slot of the same name, which then runs once per row.
class TstForms : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void sortedListInsertsAfterEqualTexts();
    void choosingFromCodeRunsClick();
    void checkBoxValueFromCodeRunsClick();
    void comboBoxEntriesAreNotChosen_data();
    void comboBoxEntriesAreNotChosen();
    void labelChangeOnlyWhenCaptionDiffers();
    void textBoxChangeFromCodeAndTyping();
    void loadedElementCopiesTheDesignHidden();
    void unloadKeepsTheDesignedElement();
    void twoWiringsReachLaterElements();
    void missingElementSkipsTheStatement_data();
    void missingElementSkipsTheStatement();
    void windowlessControlsLieUnderTheOthers();
    void lockedBoxShowsTheStartOfAWideText();
    void lockedBoxTextReachesTheScreen();
    void lockedBoxLooksAsALineEdit_data();
    void lockedBoxLooksAsALineEdit();
    void boxTextIsTheLineEditsText_data();
    void boxTextIsTheLineEditsText();
    void lockedBoxChangeRunsOncePerNewText();
    void boxEndsInTheFontAndColoursLastSet();
};

namespace {
// What the window shows where w lies: its backing store, as last painted.
QImage onScreen(QWidget& window, QWidget& w) {
    // Paints requested by the statements just run are still queued; without this the grab would
    // show the window as it was before them.
    QCoreApplication::processEvents();
    const QPixmap screen = window.screen()->grabWindow(window.winId());
    // Widget coordinates are logical while the grabbed pixmap is in device pixels. At a ratio of
    // 2, a control at (10, 10) of 60 x 19 is cut out at (20, 20) as 120 x 38.
    const QRect r(w.mapTo(&window, QPoint(0, 0)) * screen.devicePixelRatio(),
                  w.size() * screen.devicePixelRatio());
    // One fixed format without alpha, so that two pictures compare by their colours alone.
    return screen.copy(r).toImage().convertToFormat(QImage::Format_RGB32);
}
}  // namespace

// The order ignores case, and an equal text goes after those already there: "a|1" lands behind
// "A|1", and "B|2" behind "b|2". A plain character-code sort would put both capitals first.
void TstForms::sortedListInsertsAfterEqualTexts() {
    QWidget w;
    ListBox list(&w);
    list.SetSorted(true);
    for (const char* t : {"b|2", "A|1", "a|1", "B|2", "c"}) list.AddItem(QString::fromLatin1(t));
    QStringList got;
    for (int i = 0; i < list.ListCount(); ++i) got << list.List(i);
    QCOMPARE(got, (QStringList{"A|1", "a|1", "b|2", "B|2", "c"}));
}

void TstForms::choosingFromCodeRunsClick() {
    QWidget w;
    ListBox list(&w);
    list.AddItem(QStringLiteral("Aucune"));
    list.AddItem(QStringLiteral("AS Corvelle"));
    QSignalSpy clicks(&list, &ListBox::clicked);
    // Choosing an entry from code must emit clicked just as a user's click does, since handlers
    // hang on that signal.
    list.SetListIndex(1);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.Text(), QStringLiteral("AS Corvelle"));
    list.SetListIndex(1);  // the same entry again changes nothing
    QCOMPARE(clicks.count(), 1);
    // -1 removes the choice: the text becomes empty, but no click is reported, so the count stays
    // at 1.
    list.SetListIndex(-1);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.Text(), QString());
}

void TstForms::checkBoxValueFromCodeRunsClick() {
    QWidget w;
    CheckBox box(&w);
    QSignalSpy clicks(&box, &CheckBox::clicked);
    // The box starts unticked, so 1, 1, 0 makes two real changes; the repeated 1 must not report a
    // click.
    box.SetValue(1);
    box.SetValue(1);
    box.SetValue(0);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(box.Value(), 0);
}

void TstForms::comboBoxEntriesAreNotChosen_data() {
    QTest::addColumn<bool>("editable");
    QTest::newRow("editable") << true;
    QTest::newRow("list only") << false;
}

// Qt's own combo box makes the first entry added to an empty list current. Here adding must leave
// the index at -1 and keep any typed text until code or the user chooses.
void TstForms::comboBoxEntriesAreNotChosen() {
    QFETCH(bool, editable);
    QWidget w;
    ComboBox combo(&w);
    combo.setEditable(editable);
    if (editable) combo.setEditText(QStringLiteral("tapé"));
    combo.AddItem(QStringLiteral("AS Corvelle"));
    combo.AddItem(QStringLiteral("US Valmoreau"));
    QCOMPARE(combo.ListCount(), 2);
    QCOMPARE(combo.ListIndex(), -1);
    QCOMPARE(combo.Text(), editable ? QStringLiteral("tapé") : QString());
    // With a choice made, a further entry must not move it.
    combo.SetListIndex(1);
    combo.AddItem(QStringLiteral("SO Vaudrelle"));
    QCOMPARE(combo.Text(), QStringLiteral("US Valmoreau"));
    // Clearing drops the entries and the shown text together, in both modes.
    combo.Clear();
    QCOMPARE(combo.ListCount(), 0);
    QCOMPARE(combo.Text(), QString());
    if (!editable) return;
    combo.setEditText(QStringLiteral("tapé"));
    combo.Clear();  // an empty list too
    QCOMPARE(combo.Text(), QString());
}

void TstForms::labelChangeOnlyWhenCaptionDiffers() {
    QWidget w;
    Label label(&w);
    // The spy sees two assignments of one caption. The first differs from the caption the label
    // starts with and counts; the second is equal and must stay silent.
    QSignalSpy changes(&label, &Label::changed);
    label.SetCaption(QStringLiteral("Aucune"));
    label.SetCaption(QStringLiteral("Aucune"));
    QCOMPARE(changes.count(), 1);
}

void TstForms::textBoxChangeFromCodeAndTyping() {
    QWidget w;
    TextBox box(&w);
    QSignalSpy changes(&box, &TextBox::changed);
    box.SetText(QStringLiteral("2"));
    // The typed "1" has to land after the "2" set from code, giving "21" and not "12", so SetText
    // must leave the cursor at the end. One change comes from the code and one from the key.
    QTest::keyClicks(&box, "1");
    QCOMPARE(box.Text(), QStringLiteral("21"));
    QCOMPARE(changes.count(), 2);
}

void TstForms::loadedElementCopiesTheDesignHidden() {
    QWidget w;
    ControlArray<Label> labels;
    // The window is the label's Qt parent and deletes it. It is declared before the array, so it
    // also outlives it.
    Label* first = new Label(&w);
    // Positions and sizes are in units of 15 to a pixel, as the pixel sizes noted in later tests
    // show: 1200 x 285 is 80 x 19 pixels.
    first->Move(300, 3525, 1200, 285);
    first->SetBackColor(0x80FF80);
    first->SetCaption(QStringLiteral("Equipe"));
    first->SetAlignment(Align::Center);
    first->Tag = QStringLiteral("x");
    labels.add(0, first);
    int wired = 0;
    // Wiring runs at once for the element already held, then again for the one Load makes, which
    // brings the counter to 2.
    labels.setWiring([&](Label&) { ++wired; });
    Label& second = labels.Load(1);
    QCOMPARE(wired, 2);
    QCOMPARE(second.Index, 1);
    QCOMPARE(second.widget()->parentWidget(), &w);
    QCOMPARE(second.Left(), 300);
    QCOMPARE(second.Width(), 1200);
    QCOMPARE(second.BackColor(), Bgr(0x80FF80));
    QCOMPARE(second.Caption(), QStringLiteral("Equipe"));
    QCOMPARE(second.Alignment(), Align::Center);
    QCOMPARE(second.Tag, QStringLiteral("x"));
    // Visibility is the exception to the copying: a loaded element stays hidden until code shows
    // it, so it can be placed and filled first.
    QVERIFY(!second.Visible());
}

void TstForms::unloadKeepsTheDesignedElement() {
    QWidget w;
    ControlArray<Label> labels;
    labels.add(1, new Label(&w));
    labels.Load(2);
    labels.Load(3);
    labels.Unload(3);
    labels.Unload(7);  // missing: nothing happens
    labels.Unload(1);  // designed: stays
    QVERIFY(labels.exists(2));
    QVERIFY(!labels.exists(3));
    QVERIFY(labels.exists(1));
    // The upper bound follows what is left: it was 3 while that element existed, and with 1 and 2
    // remaining it is 2.
    QCOMPARE(labels.UBound(), 2);
}

// Two subsystems wiring one array: both handlers reach the elements made later.
void TstForms::twoWiringsReachLaterElements() {
    QWidget w;
    ControlArray<TextBox> cells;
    cells.add(0, new TextBox(&w));
    QStringList runs;
    cells.setWiring([&](TextBox& b) { runs << QStringLiteral("a%1").arg(b.Index); });
    // A second wiring is added to the first and does not replace it. Both run at once for element
    // 0, giving a0 and b0, and Load(1) then runs them in the order they were set, giving a1 and
    // b1.
    cells.setWiring([&](TextBox& b) { runs << QStringLiteral("b%1").arg(b.Index); });
    cells.Load(1);
    QCOMPARE(runs, (QStringList{"a0", "b0", "a1", "b1"}));
}

// The text in each row picks a branch of the click handler in the test. A name the handler does
// not know would fall through to its last branch, the one for loading.
void TstForms::missingElementSkipsTheStatement_data() {
    QTest::addColumn<QString>("statement");
    QTest::newRow("text past the end") << "text";
    QTest::newRow("shown past the end") << "show";
    QTest::newRow("moved and coloured") << "move";
    QTest::newRow("below the start") << "below";
    QTest::newRow("load without a design") << "load";
}

// A statement on an element the array does not hold, run from an event
// handler, is skipped: no exception, nothing changes on the window, nothing
// shows anywhere, and what it reads is an element's defaults.
void TstForms::missingElementSkipsTheStatement() {
    QFETCH(QString, statement);
    QWidget w;
    w.resize(300, 120);
    ControlArray<TextBox> cells;
    cells.add(0, new TextBox(&w));
    cells(0).SetText(QStringLiteral("12"));
    // The array now holds 0 and 1, so index 2 is the first one past the end.
    cells.Load(1).SetVisible(true);
    ControlArray<Label> captions;  // none designed
    // Watches a real element, so that a write meant for a missing one cannot land there unnoticed.
    QSignalSpy changes(&cells(0), &TextBox::changed);
    Label button(&w);
    button.Move(0, 900, 900, 285);
    button.SetCaption(QStringLiteral("OK"));
    bool threw = false;
    // These starting values are ones the checks refuse. If the handler does not run, or stops
    // halfway, the test fails instead of passing on leftovers.
    QString read = QStringLiteral("not read");
    bool visible = true;
    QObject::connect(&button, &Label::clicked, &w, [&] {
        // Caught inside the handler because an exception must not travel through Qt's event
        // delivery; the flag carries the result out to the check.
        try {
            if (statement == "text") {
                cells(2).SetText(QStringLiteral("99"));
                read = cells(2).Text();
                visible = cells(2).Visible();
            } else if (statement == "show") {
                cells(5).SetVisible(true);
                visible = cells(5).Visible();
                read = cells(5).Text();
            } else if (statement == "move") {
                // 4500 x 1800 is 300 x 120 pixels, the whole window, and it is then coloured red
                // and shown. Any effect on the window would therefore change the picture compared
                // afterwards.
                cells(2).Move(0, 0, 4500, 1800);
                cells(2).SetBackColor(colors::Red);
                cells(2).SetVisible(true);
                read = QString::number(cells(2).Width());
                visible = cells(2).widget()->isVisible();
            } else if (statement == "below") {
                cells(-1).SetText(QStringLiteral("7"));
                read = cells(-1).Text();
                visible = cells(-1).Visible();
            } else {
                // With no designed element to copy, Load has nothing to make. It must still return
                // something that accepts these calls, and a second Load of the same index must
                // behave the same.
                captions.Load(3).SetCaption(QStringLiteral("Equipe"));
                captions.Load(3).SetVisible(true);
                read = captions(3).Caption();
                visible = captions.Load(3).widget()->isVisible();
            }
        } catch (...) {
            threw = true;
        }
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Taken once the window is exposed and just before the click, so that the click is all that
    // lies between the two pictures.
    const QImage before = onScreen(w, w);
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(!threw);
    // The moved row reads a width, whose default gives "0"; the other rows read a text or caption,
    // which is empty.
    QCOMPARE(read, statement == "move" ? QStringLiteral("0") : QString());
    QVERIFY(!visible);
    QCOMPARE(onScreen(w, w), before);
    QCOMPARE(cells.Count(), 2);
    // Reading or writing a missing index must not create it, and at() reports it as null.
    QVERIFY(!cells.exists(2) && !cells.at(2) && !captions.at(3));
    QCOMPARE(cells(0).Text(), QStringLiteral("12"));
    QCOMPARE(changes.count(), 0);
    // Shown nowhere else either.
    for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(top == &w || !top->isVisible());
}

void TstForms::windowlessControlsLieUnderTheOthers() {
    QWidget w;
    TextBox box(&w);
    Label later(&w);  // made after the box, still under it
    Label last(&w);
    later.ZOrder();  // to the front of the labels only
    // Qt keeps child widgets in stacking order with the topmost last, so an index in this list
    // tells which control lies over which. The expected order is last, later, box.
    const QObjectList order = w.children();
    QVERIFY(order.indexOf(&later) < order.indexOf(&box));
    QVERIFY(order.indexOf(&last) < order.indexOf(&later));
    box.ZOrder();
    // For a control that is not windowless, ZOrder goes to the very front, which is the end of the
    // list.
    QVERIFY(w.children().indexOf(&box) == w.children().size() - 1);
}

void TstForms::lockedBoxShowsTheStartOfAWideText() {
    QWidget w;
    w.resize(200, 50);
    // Both boxes may share one place because grab() renders a widget by itself, whatever covers it
    // in the window.
    auto makeBox = [&](Align align) {
        auto* box = new TextBox(&w);
        box->Move(0, 0, 900, 285);  // 60 x 19 pixels
        box->SetAlignment(align);
        box->SetLocked(true);
        box->SetText(QStringLiteral("Sporting Cléronde"));
        return box;
    };
    TextBox* centred = makeBox(Align::Center);
    TextBox* left = makeBox(Align::Left);
    w.show();
    // Too wide for its box, a centred text shows its beginning as a left-aligned one.
    QCOMPARE(centred->grab().toImage(), left->grab().toImage());
}

// A locked box draws its text itself: each new text shows at the next paint,
// as a box drawn by the line edit would show it.
void TstForms::lockedBoxTextReachesTheScreen() {
    QWidget w;
    w.resize(300, 60);
    // Putting the boxes inside a frame at (10, 10) makes their position in the window differ from
    // that in their parent, which onScreen has to map.
    QFrame frame(&w);
    frame.setGeometry(10, 10, 280, 40);
    TextBox locked(&frame), plain(&frame);
    locked.Move(0, 0, 900, 285);
    plain.Move(1500, 0, 900, 285);
    locked.SetLocked(true);
    // A focused box may show a cursor, which would make two otherwise equal pictures differ.
    QLineEdit focus(&w);  // the focus stays away from both
    focus.move(0, 40);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    focus.setFocus();
    QList<QImage> shown;
    // The empty text between others checks that the former text is wiped, not merely drawn over.
    for (const char* text : {"12", "7", "", "-3"}) {
        locked.SetText(QString::fromLatin1(text));
        plain.SetLocked(false);
        plain.SetText(QString::fromLatin1(text));
        plain.SetLocked(true);  // drawn by this class from now on, with its line edit current
        plain.update();
        shown << onScreen(w, locked);
        QCOMPARE(shown.last(), onScreen(w, plain));
    }
    // And each text shows as itself.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) QVERIFY(shown[i] != shown[j]);
}

// The rows give frame, alignment, text, bold, background and lock in the order of the columns. The
// box is 80 pixels wide, so the long names overflow it, while accents and cedilla test ink above
// and below the usual letter height.
void TstForms::lockedBoxLooksAsALineEdit_data() {
    QTest::addColumn<bool>("frame");
    QTest::addColumn<Align>("align");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<Bgr>("back");
    QTest::addColumn<bool>("locked");
    const Bgr white = colors::White;
    QTest::newRow("frame, left") << true << Align::Left << "12" << false << white << true;
    QTest::newRow("frame, right") << true << Align::Right << "12" << false << white << true;
    QTest::newRow("frame, centre") << true << Align::Center << "-3" << false << white << true;
    QTest::newRow("no frame, left") << false << Align::Left << "Valbrune" << false << white << true;
    QTest::newRow("no frame, right") << false << Align::Right << "Tornac" << false << white << true;
    QTest::newRow("no frame, centre") << false << Align::Center << "7" << false << white << true;
    QTest::newRow("empty") << true << Align::Center << "" << false << white << true;
    QTest::newRow("ink above and below")
        << true << Align::Center << "Éj Çà" << false << white << true;
    QTest::newRow("bold") << true << Align::Center << "Tornac" << true << white << true;
    QTest::newRow("coloured") << true << Align::Right << "38" << false << Bgr(0xC0FFC0) << true;
    QTest::newRow("wider, centre")
        << true << Align::Center << "Sporting Cléronde de Valbrune" << false << white << true;
    QTest::newRow("wider, right, no frame")
        << false << Align::Right << "Sporting Cléronde de Valbrune" << false << white << true;
    QTest::newRow("unlocked, centre") << true << Align::Center << "3" << false << white << false;
    QTest::newRow("unlocked, empty") << true << Align::Center << "" << false << white << false;
    QTest::newRow("unlocked, bold, coloured")
        << true << Align::Left << "Tornac" << true << Bgr(0x80FF80) << false;
    QTest::newRow("unlocked, wider")
        << true << Align::Center << "Sporting Cléronde de Valbrune" << false << white << false;
    QTest::newRow("wider, bold") << true << Align::Left << "Sporting Cléronde" << true << white
                                 << true;
}

// A box without the focus, locked or not, whoever draws it, looks exactly as
// a line edit that Qt draws with the same font, colours, frame, alignment,
// size and text, both on the screen and rendered: so its text stays put when
// the box takes the focus.
void TstForms::lockedBoxLooksAsALineEdit() {
    QFETCH(bool, frame);
    QFETCH(Align, align);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(Bgr, back);
    QFETCH(bool, locked);
    QWidget w;
    w.resize(200, 100);
    TextBox box(&w);
    box.Move(150, 150, 1200, 285);  // 80 x 19 pixels
    box.SetBorder(frame);
    box.SetAlignment(align);
    box.SetFontBold(bold);
    box.SetBackColor(back);
    box.SetLocked(locked);
    box.SetText(text);
    QLineEdit plain(&w);
    // Same size, 40 pixels lower: the box at 150 units starts at pixel 10, so this edit starts at
    // 50 and ends above the focus holder at 80.
    plain.setGeometry(box.geometry().translated(0, 40));
    // Font, palette and alignment are taken from the box itself, so a difference in the pictures
    // can only come from the drawing.
    plain.setFont(box.font());
    plain.setPalette(box.palette());
    plain.setAutoFillBackground(true);
    plain.setFrame(frame);
    plain.setAlignment(box.alignment());
    plain.setReadOnly(locked);
    plain.setText(text);
    // setText leaves the cursor at the end, and a line edit scrolls to keep it in view. Only the
    // locked case is brought back to the start; an unlocked wide text keeps its cursor at the end.
    if (locked) plain.setCursorPosition(0);  // a text set from code shows from its start
    QLineEdit focus(&w);
    focus.setGeometry(0, 80, 50, 19);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    focus.setFocus();
    QCOMPARE(onScreen(w, box), onScreen(w, plain));
    // The screen check covers what was painted in the window, and this one a fresh rendering of
    // each widget; the two can take different paths.
    QCOMPARE(box.grab().toImage(), plain.grab().toImage());
}

void TstForms::boxTextIsTheLineEditsText_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("locked") << "locked";
    QTest::newRow("locked, focused") << "focused";
    QTest::newRow("unlocked") << "unlocked";
    QTest::newRow("copied") << "copied";
    QTest::newRow("hidden") << "hidden";
}

// Whatever reads the line edit itself (selection, copying, a screen reader
// through the accessibility interface) finds the box's text, at once.
void TstForms::boxTextIsTheLineEditsText() {
    QFETCH(QString, state);
    QWidget w;
    TextBox box(&w), other(&w);
    other.Move(0, 400, 900, 285);
    // Every state but "unlocked" is locked, so the copied and hidden rows test a locked box too.
    box.SetLocked(state != "unlocked");
    QLineEdit focus(&w);
    focus.move(0, 60);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    focus.setFocus();
    if (state == "focused") box.setFocus();
    // Hidden before the text is set: a hidden box gets no paint, so the text must reach the line
    // edit without waiting for one.
    if (state == "hidden") box.SetVisible(false);
    box.SetText(QStringLiteral("Valbrune"));
    TextBox* read = &box;
    if (state == "copied") {
        other.copyFrom(box);
        read = &other;
    }
    // Read through the base class so that the answer is the line edit's own text, even if TextBox
    // declares a text() of its own.
    const QLineEdit& edit = *read;
    QCOMPARE(read->Text(), QStringLiteral("Valbrune"));
    QCOMPARE(edit.text(), QStringLiteral("Valbrune"));
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(read);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("Valbrune"));
    read->selectAll();
    QCOMPARE(read->selectedText(), QStringLiteral("Valbrune"));
}

void TstForms::lockedBoxChangeRunsOncePerNewText() {
    QWidget w;
    TextBox box(&w);
    box.SetLocked(true);
    // With a limit of 3, "12345" is stored as "123" and counts as the second change. "1234" is cut
    // to the same "123", so the comparison with the old text must come after the cut.
    box.setMaxLength(3);
    QSignalSpy changes(&box, &TextBox::changed);
    box.SetText(QStringLiteral("12"));
    box.SetText(QStringLiteral("12"));
    QCOMPARE(changes.count(), 1);
    box.SetText(QStringLiteral("12345"));  // cut to the length limit, as a line edit cuts it
    QCOMPARE(box.Text(), QStringLiteral("123"));
    box.SetText(QStringLiteral("1234"));  // the same once cut: no change
    QCOMPARE(changes.count(), 2);
    // Handing the text over on unlocking is not an edit: the count stays at 2 and the line edit
    // holds the cut text.
    box.SetLocked(false);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(box.text(), QStringLiteral("123"));
}

// Fonts and palettes are shared and an equal one is not set again: a box
// taken through others and back shows exactly as one never changed.
void TstForms::boxEndsInTheFontAndColoursLastSet() {
    QWidget w;
    w.resize(200, 100);
    TextBox fresh(&w), changed(&w);
    for (TextBox* b : {&fresh, &changed}) {
        b->SetLocked(true);
        b->SetText(QStringLiteral("Valbrune"));
    }
    fresh.Move(150, 150, 1200, 285);
    changed.Move(150, 600, 1200, 285);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    changed.SetFontBold(true);
    changed.SetForeColor(colors::Red);
    // repaint() draws at once, where update() would let successive changes merge into one paint.
    // The bold red state is thus really drawn before the next one replaces it, as is the yellow
    // one below.
    changed.repaint();
    changed.SetFont(FontSpec{QStringLiteral("Arial"), 12});
    changed.SetBackColor(colors::Yellow);
    changed.repaint();
    // A default FontSpec, black and white must equal what a new box starts with, since the fresh
    // one never had them set.
    changed.SetFont(FontSpec{});
    changed.SetForeColor(colors::Black);
    changed.SetBackColor(colors::White);
    QCOMPARE(changed.font(), fresh.font());
    QCOMPARE(changed.palette().color(QPalette::Text), fresh.palette().color(QPalette::Text));
    QCOMPARE(changed.palette().color(QPalette::Base), fresh.palette().color(QPalette::Base));
    // The boxes lie at different places, but grab() renders each from its own corner, so only
    // their looks are compared.
    QCOMPARE(changed.grab().toImage(), fresh.grab().toImage());
}

// Supplies main() with a QApplication, which has to exist before the tests create widgets.
QTEST_MAIN(TstForms)
#include "tst_forms.moc"
