// The league logo, the window icon, the rank arrows, the hand pointer, the
// donation banner and the splash window's "bêta" badge.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include "Draw.h"

namespace draw {
namespace {

// The logo and the icon share these colours, so a change here alters both.
const QColor kNavy = rgb(0x0e2257);
const QColor kBlue = rgb(0x23479e);
const QColor kGold = rgb(0xe8b830);
const QColor kGrass = rgb(0x2f9e4c);

// A green pitch disk with mowing stripes and the centre circle.
void pitch(QPainter& p, QPointF c, qreal r) {
    p.save();
    QPainterPath disk;
    disk.addEllipse(c, r, r);
    // The stripes and the halfway line are drawn as plain rectangles and a full-width line; this
    // clip gives them their round ends. The restore at the end lifts it again for the caller.
    p.setClipPath(disk, Qt::IntersectClip);
    QRadialGradient g(c - QPointF(0, r * 0.3), r * 1.3);
    g.setColorAt(0, kGrass.lighter(118));
    g.setColorAt(1, kGrass.darker(135));
    p.fillRect(disk.boundingRect(), g);
    // Seven bands of this width span the disk: r = 54.5 gives about 15.6 px each. The lighter ones
    // lie at offsets -2, 0 and 2, with bare grass between them and at both sides.
    const qreal sw = r / 3.5;
    for (int i = -4; i <= 4; i += 2)
        p.fillRect(QRectF(c.x() + i * sw - sw / 2, c.y() - r, sw, 2 * r),
                   QColor(255, 255, 255, 22));
    p.setPen(QPen(QColor(255, 255, 255, 120), qMax(1.0, r * 0.03)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c.x() - r, c.y() + r * 0.12), QPointF(c.x() + r, c.y() + r * 0.12));
    p.drawEllipse(QPointF(c.x(), c.y() + r * 0.12), r * 0.45, r * 0.45);
    p.restore();
}

QImage logo() {
    const int size = 150;
    QImage image = canvas(size, size);
    QPainter p(&image);
    smooth(p);
    const QPointF c(75, 75);
    // Outer ring, navy, with a gold rim inside and out.
    QRadialGradient ring(c - QPointF(0, 30), 110);
    ring.setColorAt(0, kBlue.lighter(120));
    ring.setColorAt(1, kNavy.darker(120));
    p.setPen(QPen(kGold.darker(130), 1.5));
    p.setBrush(ring);
    // Radius 73.5 plus half the 1.5 pen is 74.25, just inside the 75 px from centre to border. The
    // whole disk is filled; the pitch later covers its middle and leaves the ring.
    p.drawEllipse(c, 73.5, 73.5);
    p.setPen(QPen(kGold, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 70, 70);
    // Twenty stars, one per club, round the ring.
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (int i = 0; i < 20; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + i * 18.0);
        // The stars' centres lie about midway between the rims at 70 and 55.5. An outer radius of
        // 4.6 makes them reach from 57.9 to 67.1, clear of both.
        const QPointF at = c + QPointF(qCos(a), qSin(a)) * 62.5;
        // The star is turned by its own angle on the ring, so its first point faces outwards.
        p.drawPath(starPath(at, 4.6, 1.9, 5, -90.0 + i * 18.0));
    }
    p.setPen(QPen(kGold, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 55.5, 55.5);
    // The rim at 55.5 is 2 px wide, so its inner edge is at 54.5 and the pitch meets it without a
    // gap.
    pitch(p, c, 54.5);
    // The ball, with a few speed lines behind it.
    const QPointF bc(c.x() + 4, c.y() - 16);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The lines end 24 px left of the ball's centre, 3 px clear of its edge at radius 21. The
    // middle one is longer, and all rise by 2 px towards the ball.
    for (int k = 0; k < 3; ++k) {
        const qreal y = bc.y() - 8 + k * 8;
        const qreal len = (k == 1) ? 20 : 14;
        p.drawLine(QPointF(bc.x() - 24 - len, y + 2), QPointF(bc.x() - 24, y));
    }
    ball(p, bc, 21);

    // The name on a ribbon across the lower half.
    const QRectF rb(6, 86, 138, 30);
    QPainterPath ribbon;
    ribbon.moveTo(rb.left(), rb.top() + 3);
    // A quadratic curve gets only halfway to its control point: the ends are at y = 89 and the
    // control point at 81, so the middle of the top edge is at 85. The lower edge bends equally,
    // from 117 to 113, which keeps the ribbon 28 px thick.
    ribbon.quadTo(rb.center().x(), rb.top() - 5, rb.right(), rb.top() + 3);
    ribbon.lineTo(rb.right(), rb.bottom() + 1);
    ribbon.quadTo(rb.center().x(), rb.bottom() - 7, rb.left(), rb.bottom() + 1);
    ribbon.closeSubpath();
    QLinearGradient rg(rb.topLeft(), rb.bottomLeft());
    rg.setColorAt(0, rgb(0xe03a3a));
    rg.setColorAt(1, rgb(0x9c1414));
    p.setPen(QPen(kGold, 2.0));
    p.setBrush(rg);
    p.drawPath(ribbon);
    // The adjusted box runs from y = 85 to 113, the ribbon's extent at its middle, so the name is
    // centred on the arch and not on rb. The 10 px taken off each side limit the text to 118 px
    // before it shrinks.
    outlinedText(p, QStringLiteral("VEXLO 2"), sansFont(22, true), rb.adjusted(10, -1, -10, -3),
                 rgb(0xffffff), rgb(0x5a0a0a), 2.0);
    // Ends painting before the image is handed back, so that no painter is still open on it.
    p.end();
    return image;
}

QImage icon() {
    QImage image = canvas(64, 64);
    QPainter p(&image);
    smooth(p);
    const QPointF c(32, 32);
    QRadialGradient ring(c - QPointF(0, 12), 48);
    ring.setColorAt(0, kBlue.lighter(120));
    ring.setColorAt(1, kNavy.darker(120));
    p.setPen(QPen(kGold.darker(130), 1.2));
    p.setBrush(ring);
    p.drawEllipse(c, 31, 31);
    p.setPen(QPen(kGold, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 26, 26);
    pitch(p, c, 25);
    // The seal below overlaps the ball's lower right edge, so the ball has to be painted first.
    ball(p, QPointF(32, 28), 15);
    // A small "2" seal at the bottom right.
    const QPointF sc(48, 48);
    p.setPen(QPen(rgb(0x5a0a0a), 1.2));
    p.setBrush(rgb(0xd42c2c));
    p.drawEllipse(sc, 12.5, 12.5);
    // With an outline width of 0 outlinedText skips the stroke, so the transparent colour is never
    // used.
    outlinedText(p, QStringLiteral("2"), sansFont(19, true), QRectF(sc.x() - 9, sc.y() - 9, 18, 18),
                 rgb(0xffffff), Qt::transparent, 0);
    p.end();
    return image;
}

// Kind 2 draws two level bars, 0 an upward triangle and any other value a downward one; others()
// relies on these numbers.
QImage arrow(int kind) {
    QImage image = canvas(8, 8);
    QPainter p(&image);
    smooth(p);
    p.setPen(Qt::NoPen);
    if (kind == 2) {
        p.setBrush(rgb(0x8c8c8c));
        // The bars lie on whole pixel edges, so antialiasing does not blur them.
        p.drawRect(QRectF(1, 1, 6, 2));
        p.drawRect(QRectF(1, 5, 6, 2));
    } else {
        const bool up = kind == 0;
        const QColor colour = up ? rgb(0x1fa83a) : rgb(0xd9262b);
        QLinearGradient g(0, 0, 0, 8);
        g.setColorAt(0, up ? colour.lighter(120) : colour);
        g.setColorAt(1, up ? colour : colour.darker(120));
        p.setBrush(g);
        // The two triangles mirror each other in the 8 px square, y becoming 8 - y: the upper tip
        // at 0.3 matches the lower one at 7.7, and the base at 7.2 the one at 0.8.
        QPolygonF t;
        if (up)
            t << QPointF(4, 0.3) << QPointF(7.9, 7.2) << QPointF(0.1, 7.2);
        else
            t << QPointF(0.1, 0.8) << QPointF(7.9, 0.8) << QPointF(4, 7.7);
        p.drawPolygon(t);
    }
    p.end();
    return image;
}

// The pointing hand; its hot spot, the fingertip, is (11, 1).
QImage hand() {
    QImage image = canvas(32, 32);
    QPainter p(&image);
    smooth(p);
    // Centres the fingertip on pixel column 11 and puts its top on row 1.
    p.translate(-0.5, 0.5);
    QPainterPath h;
    // This rectangle fixes the hot spot: its middle, x = 12, is shifted to 11.5, the centre of
    // pixel column 11. Moving the finger or the shift moves the fingertip away from (11, 1).
    h.addRoundedRect(QRectF(9, 1, 6, 18), 3, 3);             // index finger
    h.addRoundedRect(QRectF(14.5, 10, 5.5, 10), 2.7, 2.7);   // middle, folded
    h.addRoundedRect(QRectF(19.5, 11, 5.5, 10), 2.7, 2.7);   // ring
    h.addRoundedRect(QRectF(24.5, 12.5, 5, 9.5), 2.5, 2.5);  // little finger
    QPainterPath palm;
    palm.moveTo(9, 16);
    palm.lineTo(29.5, 16);
    palm.lineTo(29.5, 22);
    palm.cubicTo(29.5, 26, 27, 29.5, 23, 29.5);
    palm.lineTo(14, 29.5);
    palm.cubicTo(11, 29.5, 9, 27.5, 8, 25);
    palm.closeSubpath();
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.75, -11, 5.5, 13), 2.75, 2.75);
    // The thumb is built upright round the origin, near its lower end. The transform applies the
    // last call first, so it is tilted to the left about that point and only then moved to the
    // palm's edge.
    thumb = QTransform().translate(10.5, 23.5).rotate(-48).map(thumb);
    // Neighbouring fingers overlap by half a pixel. Under the default odd-even rule those strips
    // would count as holes, so this must be set before the shapes are united.
    h.setFillRule(Qt::WindingFill);
    // Merging everything into one outline keeps the pen from tracing edges inside the hand, which
    // is why the lines between the fingers are drawn separately below.
    QPainterPath shape = h.united(palm).united(thumb).simplified();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(shape.translated(1.2, 1.2));
    p.setPen(QPen(rgb(0x101010), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(rgb(0xffffff));
    p.drawPath(shape);
    // Knuckle lines between the folded fingers.
    p.setPen(QPen(rgb(0x101010), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 12.5), QPointF(15, 18));
    p.drawLine(QPointF(20, 13), QPointF(20, 18.5));
    p.drawLine(QPointF(25, 14.5), QPointF(25, 19));
    p.end();
    return image;
}

QImage donation() {
    QImage image = canvas(124, 26);
    QPainter p(&image);
    smooth(p);
    // The inset of 0.75 is half the pen width, so the border just touches the image edge without
    // being cut. The corner radius of 12.25 is half the height and makes the ends semicircles.
    const QRectF r(0.75, 0.75, 122.5, 24.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, rgb(0xffd866));
    g.setColorAt(0.5, rgb(0xffbf2e));
    g.setColorAt(1, rgb(0xf09a10));
    p.setPen(QPen(rgb(0xa8680a), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 12.25, 12.25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(4, 2.5, 116, 9), 5, 5);

    // The heart and the text box are both centred on y = 13, the middle of the 26 px banner. The
    // heart ends at x = 25, leaving 5 px before the text.
    const QRectF hr(8, 5.5, 17, 15);
    QLinearGradient hg(hr.topLeft(), hr.bottomLeft());
    hg.setColorAt(0, rgb(0xf0443f));
    hg.setColorAt(1, rgb(0xb0141a));
    p.setPen(QPen(rgb(0x7a0a0e), 1.0));
    p.setBrush(hg);
    p.drawPath(heartPath(hr));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(12.5, 9.5), 2.0, 1.5);

    outlinedText(p, QStringLiteral("Faire un don"), sansFont(14, true), QRectF(30, 4, 88, 18),
                 rgb(0x4a2600), Qt::transparent, 0);
    p.end();
    return image;
}

QImage splashExtra() {
    QImage image = canvas(83, 79);
    QPainter p(&image);
    smooth(p);
    const QPointF c(41.5, 39.5);
    QRadialGradient g(c - QPointF(8, 10), 50);
    g.setColorAt(0, rgb(0xff8a3d));
    g.setColorAt(1, rgb(0xc93414));
    p.setPen(QPen(rgb(0x7c1c06), 1.2));
    p.setBrush(g);
    // With 24 points and radii as close as 38.5 and 34, the star becomes a round seal with a
    // toothed edge.
    p.drawPath(starPath(c, 38.5, 34, 24));
    p.setPen(QPen(QColor(255, 255, 255, 210), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 29, 29);

    // Turns about c instead of the image's corner. The seal is already painted, so only the text
    // below tilts, its right end rising.
    p.translate(c);
    p.rotate(-14);
    p.translate(-c);
    outlinedText(p, QStringLiteral("version"), sansFont(10, true),
                 QRectF(c.x() - 22, c.y() - 21, 44, 10), rgb(0xffe9b0), Qt::transparent, 0);
    outlinedText(p, QStringLiteral("bêta"), sansFont(24, true),
                 QRectF(c.x() - 26, c.y() - 9, 52, 26), rgb(0xffffff), rgb(0x7c1c06), 2.5);
    p.end();
    return image;
}

}  // namespace

// The names become file names, and the list order is also the order on both sheets.
std::vector<Picture> others() {
    return {
        {QStringLiteral("logo"), logo()},         {QStringLiteral("icon"), icon()},
        {QStringLiteral("arrow_up"), arrow(0)},   {QStringLiteral("arrow_down"), arrow(1)},
        {QStringLiteral("arrow_same"), arrow(2)}, {QStringLiteral("hand"), hand()},
        {QStringLiteral("donation"), donation()}, {QStringLiteral("splash_extra"), splashExtra()},
    };
}

}  // namespace draw
