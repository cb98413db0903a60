// The built-in pictures: each loads, has the size its place on screen allows
// and a transparent ground; the crests are all different; the hand's hot spot
// is its fingertip.

#include <QtTest>
#include <functional>

#include "app/Pictures.h"

// Lets a QTest data column hold a getter. The macro specialises a Qt template, so it must stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<QPixmap()>)

namespace {

using Getter = std::function<QPixmap()>;

// Asks the icon for the first size it offers, so that the size test measures the stored picture
// and not a scaled one. A null icon gives a null pixmap, which sizes() reports as a picture that
// did not load.
QPixmap iconPixmap() {
    const QIcon icon = app::windowIcon();
    return icon.isNull() ? QPixmap() : icon.pixmap(icon.availableSizes().value(0));
}

// Mean colour of the pixels that are mostly opaque.
QColor meanInk(const QImage& image) {
    // The sums are 64-bit and the means are rounded down by the integer division.
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Leaves out the ground and the half-transparent edge pixels, whose colour would blur
            // the mean.
            if (c.alpha() < 200) continue;
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    // With no pixel opaque enough the result is an invalid colour, which also avoids dividing by
    // zero; arrowColours() checks for it before reading the channels.
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

}  // namespace

class TstPictures : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void sizes_data();
    void sizes();
    void crestsAreAllDifferent();
    void outsideIndexesGiveNothing_data();
    void outsideIndexesGiveNothing();
    void arrowColours_data();
    void arrowColours();
    void handHotSpotIsTheFingertip();
};

// Each row holds a function and not a picture, so loading happens inside the test that checks it.
// Where least and most are equal the size is exact, as 8 x 8 for the arrows; crests may range from
// 66 x 72 to 100 x 100.
void TstPictures::sizes_data() {
    QTest::addColumn<Getter>("get");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QSize>("most");
    QTest::newRow("logo") << Getter(app::logoPicture) << QSize(140, 140) << QSize(159, 158);
    // The lambda captures i by value because it runs later in sizes(), long after this loop has
    // ended.
    for (int i = 0; i < 20; ++i)
        QTest::addRow("crest %d", i)
            << Getter([i] { return app::crestPicture(i); }) << QSize(66, 72) << QSize(100, 100);
    for (int k = 0; k < 3; ++k)
        QTest::addRow("arrow %d", k)
            << Getter([k] { return app::arrowPicture(k); }) << QSize(8, 8) << QSize(8, 8);
    QTest::newRow("hand") << Getter([] { return app::handCursor().pixmap(); }) << QSize(32, 32)
                          << QSize(32, 32);
    QTest::newRow("donation") << Getter(app::donationPicture) << QSize(124, 26) << QSize(124, 26);
    QTest::newRow("splash extra") << Getter(app::splashExtraPicture) << QSize(83, 79)
                                  << QSize(83, 79);
    QTest::newRow("icon") << Getter(iconPixmap) << QSize(64, 64) << QSize(64, 64);
}

void TstPictures::sizes() {
    QFETCH(Getter, get);
    QFETCH(QSize, least);
    QFETCH(QSize, most);
    const QPixmap picture = get();
    QVERIFY(!picture.isNull());
    QVERIFY2(picture.width() >= least.width() && picture.width() <= most.width() &&
                 picture.height() >= least.height() && picture.height() <= most.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
    // A transparent ground, so that the picture sits on any background.
    const QImage image = picture.toImage();
    // Needed before the corner check: without an alpha channel every pixel would read as fully
    // opaque.
    QVERIFY(image.hasAlphaChannel());
    const int w = image.width() - 1, h = image.height() - 1;
    // Takes the lowest alpha of the four corners, so one clear corner is enough. A crest that
    // fills its other corners still passes.
    const int clearest = qMin(qMin(image.pixelColor(0, 0).alpha(), image.pixelColor(w, 0).alpha()),
                              qMin(image.pixelColor(0, h).alpha(), image.pixelColor(w, h).alpha()));
    QCOMPARE_LT(clearest, 64);
}

void TstPictures::crestsAreAllDifferent() {
    QList<QImage> crests;
    for (int i = 0; i < 20; ++i) {
        // Images in different formats compare as unequal even when they look alike, so all are
        // brought to one format before the comparison.
        crests << app::crestPicture(i).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!crests.last().isNull());
    }
    // Compares each pair once, 20 * 19 / 2 = 190 in all, and names both crests when two are the
    // same.
    for (int i = 0; i < 20; ++i)
        for (int j = i + 1; j < 20; ++j)
            QVERIFY2(crests[i] != crests[j], qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
}

// The nearest indexes outside each range: just before the first picture and just after the last,
// 20 for crests and 3 for arrows.
void TstPictures::outsideIndexesGiveNothing_data() {
    QTest::addColumn<Getter>("get");
    QTest::newRow("crest -1") << Getter([] { return app::crestPicture(-1); });
    QTest::newRow("crest 20") << Getter([] { return app::crestPicture(20); });
    QTest::newRow("arrow -1") << Getter([] { return app::arrowPicture(-1); });
    QTest::newRow("arrow 3") << Getter([] { return app::arrowPicture(3); });
}

void TstPictures::outsideIndexesGiveNothing() {
    QFETCH(Getter, get);
    QVERIFY(get().isNull());
}

void TstPictures::arrowColours_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("tone");
    QTest::newRow("rise") << 0 << "green";
    QTest::newRow("fall") << 1 << "red";
    QTest::newRow("same") << 2 << "grey";
}

void TstPictures::arrowColours() {
    QFETCH(int, k);
    QFETCH(QString, tone);
    const QColor ink = meanInk(app::arrowPicture(k).toImage());
    QVERIFY(ink.isValid());
    const int r = ink.red(), g = ink.green(), b = ink.blue();
    // The leading channel must beat both others by more than 60: a mean of (40, 160, 50) counts as
    // green. Grey wants neighbouring channels less than 16 apart and a red between 60 and 200,
    // which rules out near black and near white.
    if (tone == QLatin1String("green"))
        QVERIFY(g > r + 60 && g > b + 60);
    else if (tone == QLatin1String("red"))
        QVERIFY(r > g + 60 && r > b + 60);
    else
        QVERIFY(qAbs(r - g) < 16 && qAbs(g - b) < 16 && r > 60 && r < 200);
}

void TstPictures::handHotSpotIsTheFingertip() {
    const QCursor cursor = app::handCursor();
    QCOMPARE(cursor.hotSpot(), QPoint(app::HandHotSpotX, app::HandHotSpotY));
    const QImage hand = cursor.pixmap().toImage();
    const int x = cursor.hotSpot().x(), y = cursor.hotSpot().y();
    // The hot spot is on the hand, and nothing of the hand lies above it.
    QCOMPARE_GE(hand.pixelColor(x, y).alpha(), 200);
    // Starts at the image height, meaning not found. The break leaves just the column loop; the
    // changed value of top is what then ends the row loop. A blank image would keep the height and
    // fail the comparison with y.
    int top = hand.height();
    for (int row = 0; row < hand.height() && top == hand.height(); ++row)
        for (int col = 0; col < hand.width(); ++col)
            if (hand.pixelColor(col, row).alpha() >= 128) {
                top = row;
                break;
            }
    QCOMPARE(top, y);
    // It is the middle of the fingertip, not one of its sides.
    QCOMPARE_GE(hand.pixelColor(x - 1, y).alpha(), 128);
    // With the check on the left neighbour, this requires the hand to extend on both sides of the
    // hot spot in its top row.
    QCOMPARE_GE(hand.pixelColor(x + 1, y).alpha(), 128);
}

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
