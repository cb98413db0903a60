// One crest per club, in club index order. Each club gets its own colours, a
// shield outline, an emblem and its initials.

#include <QLinearGradient>
#include <QtMath>

#include "Draw.h"

namespace draw {
namespace {

// Round and Oval share one branch in shapePath and differ only through the club's w and h, 92 by
// 92 against 74 by 96 for instance. Heater and Pointed narrow towards the foot, so crest gives
// their emblem a shorter box under a Chief band.
enum class Shape { Heater, Pointed, French, Round, Oval, RoundedSquare, Octagon };
// A new value needs its own case in paintEmblem: that switch has no default, so without one only
// the plain field would show. Bolt and Waves are also tested by name at two places in crest, which
// must agree.
enum class Emblem {
    Stripes,
    Hoops,
    Sash,
    Quarters,
    Lozenges,
    PerPale,
    Checks,
    Star,
    Chevron,
    Waves,
    Tower,
    Crown,
    Anchor,
    Cross,
    Tree,
    Mountains,
    Sun,
    Bolt,
    Ball,
    Flame
};
// Where the initials go: a band across the top, a scroll across the lower
// part, or straight on the field.
enum class Lettering { Chief, Scroll, Field };

// One row of the table below. Colours are written as 0xRRGGBB and turned into QColor by rgb()
// inside crest.
struct Club {
    QString initials;
    Shape shape;
    // The crest's size in painter units. The outline fills it except for a margin of 0.75 on each
    // side, and nearly all other measures are fractions of the result.
    int w, h;
    unsigned field;   // main colour, fills the shield
    // Also the first choice for the initials on a Chief band, and the colour of the line under
    // that band.
    unsigned charge;  // second colour, the emblem
    // Also fills the Chief band and the scroll, so it is the ground against which inkOn tests the
    // letters.
    unsigned trim;    // border
    Emblem emblem;
    Lettering lettering;
};

// The position in this array is the club index and becomes the number in the picture name, so
// reordering rows gives clubs each other's crests. The size 20 is repeated in the loop of
// crests(), and both must change together.
const Club kClubs[20] = {
    {"ASC", Shape::Heater, 80, 96, 0x1b2d63, 0x62bdf2, 0xd9dde4, Emblem::Stripes, Lettering::Chief},
    {"FCB", Shape::Round, 92, 92, 0xc62828, 0xffffff, 0x7a1010, Emblem::Star, Lettering::Scroll},
    {"USV", Shape::RoundedSquare, 84, 86, 0x1b7a3e, 0xffffff, 0x0f4524, Emblem::Hoops,
     Lettering::Chief},
    {"SP", Shape::Pointed, 78, 98, 0x7b1e3a, 0x8fd0f2, 0xe3c35a, Emblem::Sash, Lettering::Field},
    {"OA", Shape::Round, 94, 94, 0xffffff, 0x1f4fb5, 0x1f4fb5, Emblem::Flame, Lettering::Scroll},
    {"SCM", Shape::Heater, 82, 96, 0xef7d00, 0x1a1a1a, 0x1a1a1a, Emblem::Quarters,
     Lettering::Field},
    {"RCL", Shape::French, 80, 94, 0xf6c700, 0x0a6b38, 0x0a6b38, Emblem::Lozenges,
     Lettering::Chief},
    {"ACO", Shape::French, 82, 96, 0x5a2a82, 0xe9b824, 0xe9b824, Emblem::Crown, Lettering::Scroll},
    {"FCK", Shape::Pointed, 76, 96, 0x141414, 0xffffff, 0xcfd3d8, Emblem::Anchor, Lettering::Chief},
    {"ET", Shape::Heater, 80, 98, 0x1a1a1a, 0xc62828, 0xc62828, Emblem::Tower, Lettering::Chief},
    {"ASF", Shape::Round, 90, 90, 0x00838f, 0xffffff, 0x004f57, Emblem::Waves, Lettering::Field},
    {"USI", Shape::Heater, 80, 94, 0x5aaee8, 0xffffff, 0x123a73, Emblem::Cross, Lettering::Field},
    {"SS", Shape::Oval, 74, 96, 0x1f5130, 0xeadcb0, 0xeadcb0, Emblem::Tree, Lettering::Scroll},
    {"FCM", Shape::RoundedSquare, 86, 88, 0x8b1c24, 0xffffff, 0x4f0d12, Emblem::Mountains,
     Lettering::Chief},
    {"SOV", Shape::Octagon, 88, 88, 0x1e5bb8, 0xd7263d, 0xf2f2f2, Emblem::PerPale,
     Lettering::Field},
    {"ACE", Shape::Pointed, 80, 98, 0x12a2b8, 0x0d2a4a, 0x0d2a4a, Emblem::Sun, Lettering::Chief},
    {"RD", Shape::French, 80, 96, 0x1c1c1c, 0xf2c200, 0xf2c200, Emblem::Bolt, Lettering::Field},
    {"USR", Shape::Heater, 82, 96, 0xd32f2f, 0xffd54f, 0x7d1414, Emblem::Checks, Lettering::Scroll},
    {"FCG", Shape::RoundedSquare, 84, 90, 0xffb300, 0x0d2f6b, 0x0d2f6b, Emblem::Chevron,
     Lettering::Chief},
    {"SC", Shape::Round, 90, 90, 0xc2185b, 0xffffff, 0x6d0d33, Emblem::Ball, Lettering::Scroll},
};

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each channel is made
// linear before weighting, because sRGB values are not proportional to light.
qreal luminance(const QColor& c) {
    auto lin = [](qreal v) { return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white. Taking the larger
// luminance as numerator makes the order of the arguments irrelevant.
qreal contrast(const QColor& a, const QColor& b) {
    const qreal la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The club's own colours first; white or black only when neither stands out.
QColor inkOn(const QColor& ground, const QColor& first, const QColor& second) {
    // The order of the arguments is the preference, and 3.5 is the bar. For ASC on its pale trim,
    // the light blue charge reaches only about 1.5, so the navy field, at about 9.6, is taken.
    for (const QColor& c : {first, second})
        if (contrast(c, ground) >= 3.5) return c;
    // Reached when both colours fall short. The better of the two neutrals is taken without
    // testing it against 3.5, so a colour is always returned.
    return contrast(rgb(0xffffff), ground) >= contrast(rgb(0x141414), ground) ? rgb(0xffffff)
                                                                              : rgb(0x141414);
}

// Linear blend per channel: t = 0 gives a and t = 1 gives b. Keep t within 0 to 1, or the channels
// can leave the range fromRgbF expects.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Builds the outline inside r using fractions of its size. crest calls it twice, with the full
// rect and with a smaller one, so the same proportions give the outer edge and the inner field.
QPainterPath shapePath(Shape s, const QRectF& r) {
    const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height();
    const qreal cx = r.center().x(), b = r.bottom(), rt = r.right();
    QPainterPath p;
    switch (s) {
        case Shape::Heater:
            p.moveTo(l, t);
            p.lineTo(rt, t);
            p.lineTo(rt, t + h * 0.42);
            // The two curves mirror each other about cx and meet in the point at the bottom. The
            // first control point lies straight below the side, so the side runs into the curve
            // without a kink.
            p.cubicTo(rt, t + h * 0.74, cx + w * 0.26, b - h * 0.1, cx, b);
            p.cubicTo(cx - w * 0.26, b - h * 0.1, l, t + h * 0.74, l, t + h * 0.42);
            break;
        case Shape::Pointed:
            // The shoulders start 10% down and only the middle of the top edge reaches t. crest
            // makes the Chief band taller for this shape.
            p.moveTo(l, t + h * 0.1);
            p.quadTo(cx - w * 0.25, t + h * 0.1, cx, t);
            p.quadTo(cx + w * 0.25, t + h * 0.1, rt, t + h * 0.1);
            p.lineTo(rt, t + h * 0.55);
            p.quadTo(rt, t + h * 0.8, cx, b);
            p.quadTo(l, t + h * 0.8, l, t + h * 0.55);
            break;
        case Shape::French:
            p.moveTo(l, t);
            p.quadTo(cx, t + h * 0.09, rt, t);
            p.lineTo(rt, t + h * 0.74);
            // The lower edge runs at 6% above the bottom, and the next two curves pull it down to
            // a small tip at cx, b.
            p.quadTo(rt, b - h * 0.06, cx + w * 0.2, b - h * 0.06);
            p.quadTo(cx + w * 0.04, b - h * 0.05, cx, b);
            p.quadTo(cx - w * 0.04, b - h * 0.05, cx - w * 0.2, b - h * 0.06);
            p.quadTo(l, b - h * 0.06, l, t + h * 0.74);
            break;
        case Shape::Round:
        case Shape::Oval:
            p.addEllipse(r);
            break;
        case Shape::RoundedSquare:
            p.addRoundedRect(r, w * 0.2, w * 0.2);
            break;
        case Shape::Octagon: {
            // Cutting 0.29 of the width from each corner comes close to a regular octagon when r
            // is square, as each straight side keeps 1 - 2 * 0.29 = 0.42 of the width. The cut
            // uses w for both directions, so it stays at 45 degrees.
            const qreal c = w * 0.29;
            p.moveTo(l + c, t);
            p.lineTo(rt - c, t);
            p.lineTo(rt, t + c);
            p.lineTo(rt, b - c);
            p.lineTo(rt - c, b);
            p.lineTo(l + c, b);
            p.lineTo(l, b - c);
            p.lineTo(l, t + c);
            break;
        }
    }
    // The paths built by hand stop before their starting point. This adds the missing edge: the
    // left side for Heater, Pointed and French, the top left cut for Octagon.
    p.closeSubpath();
    return p;
}

// Field patterns cover the whole field rect f; charges sit in the emblem box e.
void paintEmblem(QPainter& p, Emblem emblem, const QRectF& f, const QRectF& e, const QColor& fc,
                 const QColor& cc) {
    // The shorter side of the box is the unit for the charges, so they keep their proportions when
    // e is not square.
    const qreal s = qMin(e.width(), e.height());
    const QPointF c = e.center();
    // This is the starting state for each case. Cases that stroke lines set a pen and may leave it
    // set, so the caller must not rely on pen or brush afterwards; crest resets them or restores
    // the painter. Several shapes below also run past f on purpose and depend on the clip crest
    // has set.
    p.setPen(Qt::NoPen);
    p.setBrush(cc);
    switch (emblem) {
        case Emblem::Stripes: {
            // An odd number keeps the field colour at both sides: of stripes 0 to 6, only 1, 3 and
            // 5 are painted.
            const int n = 7;
            const qreal sw = f.width() / n;
            for (int i = 1; i < n; i += 2)
                p.drawRect(QRectF(f.left() + i * sw, f.top(), sw, f.height()));
            break;
        }
        case Emblem::Hoops: {
            // Five bands share the box, and 1 and 3 are painted. The rect after the loop then
            // fills everything below the box, which makes the foot a charge band. Its height
            // reaches beyond f and the clip trims it.
            const qreal bh = e.height() / 5;
            for (int i = 1; i < 5; i += 2)
                p.drawRect(QRectF(f.left(), e.top() + i * bh, f.width(), bh));
            p.drawRect(QRectF(f.left(), e.top() + 5 * bh, f.width(), f.bottom()));
            break;
        }
        case Emblem::Sash: {
            // The band runs from top left to bottom right. Its ends lie d outside the corners, so
            // the clip cuts them along the shield's edge and no square end shows.
            const qreal d = f.width() * 0.2;
            QPolygonF band;
            band << QPointF(f.left() - d, f.top() + d) << QPointF(f.left() + d, f.top() - d)
                 << QPointF(f.right() + d, f.bottom() - d)
                 << QPointF(f.right() - d, f.bottom() + d);
            p.drawPolygon(band);
            break;
        }
        case Emblem::Quarters:
            // Top left and bottom right take the charge, the other two quarters stay field. The
            // split follows the centre of e, and the second rect overshoots to the right and
            // below, where the clip ends it.
            p.drawRect(QRectF(f.left(), f.top(), f.width() / 2, e.center().y() - f.top()));
            p.drawRect(QRectF(f.center().x(), e.center().y(), f.width(), f.height()));
            break;
        case Emblem::Lozenges: {
            const qreal dw = e.width() / 3.2, dh = e.height() / 2.2;
            for (int row = 0; row < 2; ++row)
                for (int i = 0; i < 3 - row; ++i) {
                    // Centres each row on c: row 0 has three lozenges at offsets -1, 0 and 1, row
                    // 1 has two at -0.5 and 0.5, so they sit below the gaps. The factor 1.05
                    // leaves a small space between neighbours.
                    const QPointF m(c.x() + (i - (2 - row) / 2.0) * dw * 1.05,
                                    e.top() + dh * (0.55 + row * 1.05));
                    QPolygonF lz;
                    lz << QPointF(m.x(), m.y() - dh / 2) << QPointF(m.x() + dw / 2, m.y())
                       << QPointF(m.x(), m.y() + dh / 2) << QPointF(m.x() - dw / 2, m.y());
                    p.drawPolygon(lz);
                }
            break;
        }
        case Emblem::PerPale:
            p.drawRect(QRectF(f.center().x(), f.top(), f.width(), f.height()));
            ball(p, QPointF(c.x(), f.bottom() - f.height() * 0.21), s * 0.19);
            break;
        case Emblem::Checks: {
            // Squares are sized from the width, six across. Rows start one square above e.top(),
            // so that the pattern also covers the strip over the box. For USR, q is 12.25 and
            // eight rows cover the field height of 87.5.
            const qreal q = f.width() / 6;
            for (int row = 0; row * q < f.height(); ++row)
                for (int col = 0; col < 6; ++col)
                    if ((row + col) % 2 == 0)
                        p.drawRect(QRectF(f.left() + col * q, e.top() + row * q - q, q, q));
            break;
        }
        case Emblem::Star:
            p.drawPath(starPath(c, s * 0.42, s * 0.17, 5));
            break;
        case Emblem::Chevron: {
            // The band is about equally deep along its length: 0.25 * s at the sides and 1.3 * t =
            // 0.26 * s at the peak. The star sits in the opening below.
            const qreal t = s * 0.2;
            QPolygonF ch;
            ch << QPointF(f.left(), e.bottom() - s * 0.05) << QPointF(c.x(), e.top() + s * 0.2)
               << QPointF(f.right(), e.bottom() - s * 0.05) << QPointF(f.right(), e.bottom() + t)
               << QPointF(c.x(), e.top() + s * 0.2 + t * 1.3) << QPointF(f.left(), e.bottom() + t);
            p.drawPolygon(ch);
            p.drawPath(starPath(QPointF(c.x(), e.bottom() + t * 0.2), s * 0.17, s * 0.07, 5));
            break;
        }
        case Emblem::Waves: {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(cc, s * 0.09, Qt::SolidLine, Qt::RoundCap));
            for (int k = 0; k < 3; ++k) {
                QPainterPath wave;
                const qreal y = c.y() + (k - 1) * s * 0.22;
                const qreal a = s * 0.06;
                const qreal step = f.width() / 6;
                wave.moveTo(f.left() - step, y);
                // Starts a step left of the field and ends beyond its right side, so the round
                // caps fall outside the clip. Rounding x / step gives successive integers, whose
                // parity flips the bend each step. A quadratic curve reaches half its control
                // offset, so 2 * a gives a wave of height a.
                for (qreal x = f.left() - step; x < f.right() + step; x += step)
                    wave.quadTo(x + step / 2, y + ((qRound(x / step) % 2) ? a : -a) * 2, x + step,
                                y);
                p.drawPath(wave);
            }
            break;
        }
        case Emblem::Tower: {
            const qreal tw = s * 0.56, th = s * 0.7;
            const QRectF body(c.x() - tw / 2, c.y() - th / 2 + s * 0.12, tw, th);
            QPainterPath t;
            t.addRect(body);
            const qreal mw = tw / 5;
            // Three merlons fill slots 0, 2 and 4 of five. The outer two are pushed out by 0.15 *
            // mw, so the top is slightly wider than the body. Each reaches 1 unit into the body,
            // so no seam can show.
            for (int i = 0; i < 5; i += 2)
                t.addRect(QRectF(
                    body.left() + i * mw - (i == 0 ? mw * 0.15 : 0) + (i == 4 ? mw * 0.15 : 0),
                    body.top() - mw * 1.1, mw, mw * 1.1 + 1));
            // The merlons overlap the body, and under the default odd-even rule that overlap would
            // count as a hole. Winding fill has to be set before simplified() merges the parts.
            t.setFillRule(Qt::WindingFill);
            p.drawPath(t.simplified());
            // Door and window are painted in the field colour rather than cut out, which works
            // because crest fills the field with one flat colour.
            p.setBrush(fc);
            QPainterPath door;
            const qreal dw = tw * 0.34;
            door.moveTo(c.x() - dw / 2, body.bottom() + 0.5);
            door.lineTo(c.x() - dw / 2, body.bottom() - th * 0.26);
            // The arc starts at the left, 180 degrees, and the negative sweep takes it clockwise
            // over the top to the right side. Its circle is centred at the height where the left
            // line ended, so the two join.
            door.arcTo(QRectF(c.x() - dw / 2, body.bottom() - th * 0.26 - dw / 2, dw, dw), 180,
                       -180);
            door.lineTo(c.x() + dw / 2, body.bottom() + 0.5);
            door.closeSubpath();
            p.drawPath(door);
            p.drawRoundedRect(
                QRectF(c.x() - tw * 0.07, body.top() + th * 0.16, tw * 0.14, th * 0.2), 1, 1);
            break;
        }
        case Emblem::Crown: {
            const qreal cw = s * 0.8, chh = s * 0.5;
            const QRectF b(c.x() - cw / 2, c.y() - chh / 2, cw, chh);
            QPainterPath cr;
            cr.moveTo(b.left(), b.bottom());
            cr.lineTo(b.left() - cw * 0.04, b.top() + chh * 0.18);
            cr.lineTo(b.left() + cw * 0.25, b.top() + chh * 0.55);
            cr.lineTo(c.x(), b.top());
            cr.lineTo(b.right() - cw * 0.25, b.top() + chh * 0.55);
            cr.lineTo(b.right() + cw * 0.04, b.top() + chh * 0.18);
            cr.lineTo(b.right(), b.bottom());
            cr.closeSubpath();
            p.drawPath(cr);
            p.drawEllipse(QPointF(b.left() - cw * 0.04, b.top() + chh * 0.14), s * 0.06, s * 0.06);
            p.drawEllipse(QPointF(c.x(), b.top() - s * 0.03), s * 0.065, s * 0.065);
            p.drawEllipse(QPointF(b.right() + cw * 0.04, b.top() + chh * 0.14), s * 0.06, s * 0.06);
            p.drawRoundedRect(QRectF(b.left(), b.bottom() + s * 0.04, cw, s * 0.12), 1.5, 1.5);
            // The field colour makes this dot look like a hole in the crown, so it must come after
            // the crown itself.
            p.setBrush(fc);
            p.drawEllipse(QPointF(c.x(), b.bottom() - chh * 0.25), s * 0.05, s * 0.05);
            break;
        }
        case Emblem::Anchor: {
            const qreal lw = s * 0.1;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(cc, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const qreal top = e.top() + s * 0.12, bottom = e.bottom() - s * 0.1;
            p.drawEllipse(QPointF(c.x(), top), s * 0.08, s * 0.08);
            p.drawLine(QPointF(c.x(), top + s * 0.08), QPointF(c.x(), bottom));
            p.drawLine(QPointF(c.x() - s * 0.22, top + s * 0.24),
                       QPointF(c.x() + s * 0.22, top + s * 0.24));
            QPainterPath arms;
            arms.moveTo(c.x() - s * 0.34, bottom - s * 0.26);
            arms.quadTo(c.x() - s * 0.3, bottom, c.x(), bottom);
            arms.quadTo(c.x() + s * 0.3, bottom, c.x() + s * 0.34, bottom - s * 0.26);
            p.drawPath(arms);
            // The parts so far were stroked lines. The flukes are filled, so the pen goes off and
            // the brush comes back; sgn mirrors one triangle to both sides.
            p.setPen(Qt::NoPen);
            p.setBrush(cc);
            for (int sgn : {-1, 1}) {
                QPolygonF fluke;
                fluke << QPointF(c.x() + sgn * s * 0.42, bottom - s * 0.22)
                      << QPointF(c.x() + sgn * s * 0.34, bottom - s * 0.38)
                      << QPointF(c.x() + sgn * s * 0.25, bottom - s * 0.2);
                p.drawPolygon(fluke);
            }
            break;
        }
        case Emblem::Cross: {
            const qreal t = f.width() * 0.2;
            p.drawRect(QRectF(f.center().x() - t / 2, f.top(), t, f.height()));
            // The crossbar is centred at 38% of the box, about 41% of the field's height with the
            // default box, so it lies above the middle as in a Latin cross.
            p.drawRect(QRectF(f.left(), e.top() + e.height() * 0.38 - t / 2, f.width(), t));
            break;
        }
        case Emblem::Tree: {
            const qreal tw = s * 0.8;
            for (int k = 0; k < 3; ++k) {
                // The tiers start at 0.08, 0.27 and 0.46 of s and are 0.3 * s high, so neighbours
                // overlap by 0.11 * s while the half widths grow. The trunk starts at 0.68, hidden
                // behind nothing but joined to the last tier, which ends at 0.76.
                const qreal y = e.top() + s * (0.08 + k * 0.19);
                const qreal half = tw * (0.26 + k * 0.12);
                QPolygonF tier;
                tier << QPointF(c.x(), y) << QPointF(c.x() + half, y + s * 0.3)
                     << QPointF(c.x() - half, y + s * 0.3);
                p.drawPolygon(tier);
            }
            p.drawRect(QRectF(c.x() - s * 0.06, e.top() + s * 0.68, s * 0.12, s * 0.16));
            break;
        }
        case Emblem::Mountains: {
            // Two peaks in shades between field and charge, snow in the charge.
            auto peak = [&](QPointF top, qreal half, const QColor& rock) {
                const QPointF l(top.x() - half, e.bottom()), r(top.x() + half, e.bottom());
                QPolygonF m;
                m << QPointF(l.x() - half, f.bottom()) << l << top << r
                  << QPointF(r.x() + half, f.bottom());
                p.setBrush(rock);
                p.drawPolygon(m);
                const qreal k = 0.34;
                // The snow line lies 34% of the way down both slopes. The points between sr and sl
                // give it a ragged lower edge.
                const QPointF sl = top + (l - top) * k, sr = top + (r - top) * k;
                QPolygonF snow;
                snow << top << sr << QPointF(top.x() + half * 0.14, sr.y() - half * 0.1)
                     << QPointF(top.x(), sr.y() + half * 0.06)
                     << QPointF(top.x() - half * 0.16, sl.y() - half * 0.12) << sl;
                p.setBrush(cc);
                p.drawPolygon(snow);
            };
            // The right peak is lower and nearer the field colour, so it looks further away. It
            // has to be drawn first because the left one overlaps it.
            peak(QPointF(c.x() + s * 0.24, c.y() - s * 0.12), s * 0.42, mix(fc, cc, 0.35));
            peak(QPointF(c.x() - s * 0.12, c.y() - s * 0.36), s * 0.5, mix(fc, cc, 0.55));
            p.setBrush(cc);
            // Covers the feet of both peaks with a foreground in the charge colour. Starting 0.5
            // above e.bottom() overlaps them, so no gap shows.
            p.drawRect(QRectF(f.left(), e.bottom() - 0.5, f.width(), f.height()));
            break;
        }
        case Emblem::Sun: {
            const QPointF sc(c.x(), c.y() + s * 0.08);
            p.setBrush(rgb(0xffd23f));
            for (int i = 0; i < 9; ++i) {
                // Nine rays from 180 to 360 degrees in steps of 22.5. With y pointing down these
                // angles lie above the centre, so the rays fan over the upper half only.
                const qreal a = qDegreesToRadians(180.0 + i * 22.5);
                const qreal a1 = a - 0.1, a2 = a + 0.1;
                QPolygonF ray;
                ray << sc + QPointF(qCos(a1), qSin(a1)) * s * 0.25
                    << sc + QPointF(qCos(a), qSin(a)) * s * 0.48
                    << sc + QPointF(qCos(a2), qSin(a2)) * s * 0.25;
                p.drawPolygon(ray);
            }
            p.drawEllipse(sc, s * 0.22, s * 0.22);
            p.setBrush(cc);
            // The water is drawn over the lower half of the disc, which makes the sun rise from
            // it. It must follow the disc and come before the wave lines.
            p.drawRect(QRectF(f.left(), sc.y(), f.width(), f.bottom()));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(fc, s * 0.06, Qt::SolidLine, Qt::RoundCap));
            for (int k = 0; k < 2; ++k) {
                const qreal y = sc.y() + s * (0.14 + k * 0.16);
                QPainterPath wave;
                const qreal step = s * 0.25;
                wave.moveTo(f.left(), y);
                int i = 0;
                for (qreal x = f.left(); x < f.right(); x += step, ++i)
                    wave.quadTo(x + step / 2, y + (i % 2 ? s * 0.07 : -s * 0.07), x + step, y);
                p.drawPath(wave);
            }
            break;
        }
        case Emblem::Bolt: {
            QPolygonF bolt;
            const qreal u = s / 10;
            bolt << QPointF(c.x() + 1.5 * u, c.y() - 4.6 * u)
                 << QPointF(c.x() - 2.6 * u, c.y() + 0.6 * u)
                 << QPointF(c.x() - 0.1 * u, c.y() + 0.6 * u)
                 << QPointF(c.x() - 1.6 * u, c.y() + 4.8 * u)
                 << QPointF(c.x() + 2.8 * u, c.y() - 0.9 * u)
                 << QPointF(c.x() + 0.4 * u, c.y() - 0.9 * u)
                 << QPointF(c.x() + 2.2 * u, c.y() - 4.6 * u);
            p.drawPolygon(bolt);
            break;
        }
        case Emblem::Ball:
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(cc, s * 0.05));
            // The ring's radius plus half the pen is 0.47 + 0.025 = 0.495 of s, which just fits
            // the box.
            p.drawEllipse(c, s * 0.47, s * 0.47);
            ball(p, c, s * 0.38);
            break;
        case Emblem::Flame: {
            const qreal u = s / 10;
            QPainterPath outer;
            // The outline starts and ends at the same point at the foot, and the two short curves
            // in the middle form the notch between the tips. The smaller inner flame is painted on
            // top afterwards.
            outer.moveTo(c.x(), c.y() + 4.5 * u);
            outer.cubicTo(c.x() - 4.2 * u, c.y() + 4.5 * u, c.x() - 4.2 * u, c.y() - 0.5 * u,
                          c.x() - 1.2 * u, c.y() - 4.6 * u);
            outer.cubicTo(c.x() - 1.0 * u, c.y() - 2.0 * u, c.x() + 0.2 * u, c.y() - 1.2 * u,
                          c.x() + 0.9 * u, c.y() - 0.9 * u);
            outer.cubicTo(c.x() + 0.8 * u, c.y() - 2.4 * u, c.x() + 1.6 * u, c.y() - 3.2 * u,
                          c.x() + 2.2 * u, c.y() - 3.6 * u);
            outer.cubicTo(c.x() + 4.8 * u, c.y() - 0.5 * u, c.x() + 4.0 * u, c.y() + 4.5 * u, c.x(),
                          c.y() + 4.5 * u);
            p.setBrush(cc);
            p.drawPath(outer);
            QPainterPath inner;
            inner.moveTo(c.x(), c.y() + 3.6 * u);
            inner.cubicTo(c.x() - 2.2 * u, c.y() + 3.6 * u, c.x() - 2.0 * u, c.y() + 0.6 * u,
                          c.x() - 0.2 * u, c.y() - 1.2 * u);
            inner.cubicTo(c.x() + 0.2 * u, c.y() + 0.4 * u, c.x() + 2.4 * u, c.y() + 0.6 * u, c.x(),
                          c.y() + 3.6 * u);
            p.setBrush(rgb(0xf5b324));
            p.drawPath(inner);
            break;
        }
    }
}

QImage crest(const Club& club) {
    QImage image = canvas(club.w, club.h);
    QPainter p(&image);
    smooth(p);
    const QColor field = rgb(club.field), charge = rgb(club.charge), trim = rgb(club.trim);
    // The outline pen is 1.2 wide and so reaches 0.6 beyond the path. An inset of 0.75 keeps it
    // inside the image.
    const QRectF all(0.75, 0.75, club.w - 1.5, club.h - 1.5);
    const qreal border = 3.5;
    const QPainterPath outer = shapePath(club.shape, all);
    const QPainterPath inner =
        shapePath(club.shape, all.adjusted(border, border, -border, -border));

    // Border: the trim colour, lit from above.
    QLinearGradient trimShade(0, 0, 0, club.h);
    trimShade.setColorAt(0, trim.lighter(125));
    trimShade.setColorAt(1, trim.darker(125));
    p.setPen(QPen(trim.darker(220), 1.2));
    p.setBrush(trimShade);
    p.drawPath(outer);

    // The clip holds the field, emblem, band and sheen inside the inner outline. restore() must
    // come before the scroll, which is wider than the field, and before the thin line, whose outer
    // half would be cut off.
    p.save();
    p.setClipPath(inner);
    const QRectF f = inner.boundingRect();
    p.fillRect(f, field);

    // The emblem fills what the lettering leaves free.
    QRectF e =
        f.adjusted(f.width() * 0.14, f.height() * 0.12, -f.width() * 0.14, -f.height() * 0.12);
    // These shapes get an emblem box of 0.5 instead of 0.56 of the height under a band. It starts
    // at 0.32, so it ends at 0.82 rather than 0.88, before the sides close in too far.
    const bool pointy = club.shape == Shape::Heater || club.shape == Shape::Pointed;
    QRectF band;
    switch (club.lettering) {
        case Lettering::Chief:
            band = QRectF(f.left(), f.top(), f.width(), f.height() * 0.27);
            e = QRectF(f.left() + f.width() * 0.14, band.bottom() + f.height() * 0.05,
                       f.width() * 0.72, f.height() * (pointy ? 0.5 : 0.56));
            // Comes after e is set, so the emblem box does not move. The band then ends at 0.31
            // and the box still starts at 0.32.
            if (club.shape == Shape::Pointed) band.setHeight(f.height() * 0.31);
            break;
        case Lettering::Scroll:
            // The box ends at 0.62 of the height, just above the scroll, which starts at 0.64.
            e = QRectF(f.left() + f.width() * 0.16, f.top() + f.height() * 0.1, f.width() * 0.68,
                       f.height() * 0.52);
            break;
        case Lettering::Field:
            // A charge goes below the initials rather than under them.
            if (club.emblem == Emblem::Bolt || club.emblem == Emblem::Waves)
                e = QRectF(f.left() + f.width() * 0.2, f.top() + f.height() * 0.47, f.width() * 0.6,
                           f.height() * 0.42);
            break;
    }
    paintEmblem(p, club.emblem, f, e, field, charge);

    if (club.lettering == Lettering::Chief) {
        p.setPen(Qt::NoPen);
        p.setBrush(trim);
        p.drawRect(band);
        p.setPen(QPen(charge, 1.4));
        p.drawLine(QPointF(f.left(), band.bottom()), QPointF(f.right(), band.bottom()));
    }
    // Sheen: light from the top left, shade towards the point.
    QLinearGradient sheen(f.topLeft(), QPointF(f.left() + f.width() * 0.3, f.bottom()));
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(f, sheen);
    p.restore();

    // A thin line between field and border.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trim.darker(170), 1.0));
    p.drawPath(inner);

    // Two initials get a larger size than three. The Field case makes its own, bigger font.
    const QFont font = sansFont(club.initials.size() > 2 ? 17 : 20, true, true);
    const QColor ink = rgb(0xffffff);
    switch (club.lettering) {
        case Lettering::Chief: {
            outlinedText(p, club.initials, font, band.adjusted(6, 2, -6, 0),
                         inkOn(trim, charge, field), Qt::transparent, 0);
            break;
        }
        case Lettering::Scroll: {
            const QRectF sb(all.left() - 0, f.top() + f.height() * 0.64, all.width(),
                            f.height() * 0.25);
            QPainterPath scroll;
            // The ends of the edge sit bend below sb.top() and the control point bend above it, so
            // the middle of the curve just touches sb.top(). The lower edge works the same way,
            // and the scroll arches upwards.
            const qreal bend = sb.height() * 0.22;
            scroll.moveTo(sb.left(), sb.top() + bend);
            scroll.quadTo(sb.center().x(), sb.top() - bend, sb.right(), sb.top() + bend);
            scroll.lineTo(sb.right(), sb.bottom() + bend);
            scroll.quadTo(sb.center().x(), sb.bottom() - bend, sb.left(), sb.bottom() + bend);
            scroll.closeSubpath();
            QLinearGradient rs(sb.topLeft(), sb.bottomLeft());
            rs.setColorAt(0, trim.lighter(130));
            rs.setColorAt(1, trim.darker(115));
            p.setPen(QPen(trim.darker(220), 1.0));
            p.setBrush(rs);
            p.drawPath(scroll);
            // White is tried first here, then the field colour. On the gold trim of ACO white
            // reaches only about 1.9, so the letters take the purple field colour at about 5.4.
            const QColor letters = inkOn(trim, ink, field);
            outlinedText(p, club.initials, font, sb.adjusted(8, 1, -8, 1), letters, Qt::transparent,
                         0);
            break;
        }
        case Lettering::Field: {
            // Must match the test that moved e earlier. The initials then cover 0.14 to 0.44 of
            // the height and the box starts at 0.47; for other emblems they lie across the
            // pattern, from 0.3 to 0.6.
            const bool below = club.emblem == Emblem::Bolt || club.emblem == Emblem::Waves;
            const QRectF tb(f.left() + 6, f.top() + f.height() * (below ? 0.14 : 0.3),
                            f.width() - 12, f.height() * 0.3);
            outlinedText(p, club.initials, sansFont(club.initials.size() > 2 ? 22 : 26, true, true),
                         tb, ink, rgb(0x101010, 220), 3.0);
            break;
        }
    }
    // Ends painting while the image is still here, so no painter is active on it when it is handed
    // back.
    p.end();
    return image;
}

}  // namespace

// Draws the crests anew on each call and returns them in table order. Numbers are padded to two
// digits, so index 3 becomes crest_03.
std::vector<Picture> crests() {
    std::vector<Picture> out;
    for (int i = 0; i < 20; ++i)
        out.push_back(
            {QStringLiteral("crest_%1").arg(i, 2, 10, QLatin1Char('0')), crest(kClubs[i])});
    return out;
}

}  // namespace draw
