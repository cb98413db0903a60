/*
 * Builds shapes as painter paths and paints lettering and a football with QPainter. The path
 * builders only return geometry, so pen and brush stay the caller's choice, while outlinedText and
 * ball paint at once and restore the painter's state. The ball is worked out in three dimensions:
 * ballCorners gives the corners of the solid, and ball turns them to the viewer, flattens them and
 * paints ground, patches, seams, shading and rim in that order.
 */
#include "Draw.h"

#include <QFontMetricsF>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

namespace draw {

QColor rgb(unsigned v, int alpha) {
    return QColor((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff, alpha);
}

QImage canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill stray pixels would show
    // wherever nothing is painted.
    image.fill(Qt::transparent);
    return image;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont sansFont(qreal px, bool bold, bool narrow) {
    QFont font(narrow ? QStringLiteral("Liberation Sans") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(px)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath textPath(const QString& text, QFont font, const QRectF& box) {
    QPainterPath path;
    // The font needs a pixel size of at least 5, or the loop does not run and the path stays
    // empty. Text still too wide at 5 px is returned at that size, and height is not checked.
    for (int px = font.pixelSize(); px >= 5; --px) {
        font.setPixelSize(px);
        path = QPainterPath();
        path.addText(0, 0, font, text);
        if (path.boundingRect().width() <= box.width()) break;
    }
    // Centre on the letters' real ink, not on the font's ascent and descent.
    const QRectF ink = path.boundingRect();
    path.translate(box.center() - ink.center());
    return path;
}

void outlinedText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                  const QColor& fill, const QColor& outline, qreal outlineWidth) {
    const QPainterPath path = textPath(text, font, box);
    p.save();
    if (outlineWidth > 0) {
        // The stroke is centred on the letters' edge and the fill then covers its inner half, so a
        // width of 2 shows as a rim of about 1 px.
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal turnDeg) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between outer and inner: 5 points make 10 corners in steps of 36
        // degrees. The first is an outer one at turnDeg, and as y grows downwards, -90 is straight
        // up.
        const qreal a = qDegreesToRadians(turnDeg + i * 180.0 / points);
        const qreal r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath polygonPath(QPointF centre, qreal radius, int sides, qreal turnDeg) {
    QPainterPath path;
    for (int i = 0; i < sides; ++i) {
        const qreal a = qDegreesToRadians(turnDeg + i * 360.0 / sides);
        const QPointF pt(centre.x() + radius * qCos(a), centre.y() + radius * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Runs from the bottom tip up the left side to the notch, then down the right side with mirrored x
// fractions (0.12 and 0.88), so both halves must be changed together. Some control points lie
// outside b, but the curves stay inside.
QPainterPath heartPath(const QRectF& b) {
    const qreal x = b.x(), y = b.y(), w = b.width(), h = b.height();
    QPainterPath path;
    path.moveTo(x + w * 0.5, y + h);
    path.cubicTo(x + w * 0.12, y + h * 0.72, x - w * 0.02, y + h * 0.42, x + w * 0.02,
                 y + h * 0.24);
    path.cubicTo(x + w * 0.08, y - h * 0.04, x + w * 0.42, y - h * 0.06, x + w * 0.5, y + h * 0.22);
    path.cubicTo(x + w * 0.58, y - h * 0.06, x + w * 0.92, y - h * 0.04, x + w * 0.98,
                 y + h * 0.24);
    path.cubicTo(x + w * 1.02, y + h * 0.42, x + w * 0.88, y + h * 0.72, x + w * 0.5, y + h);
    path.closeSubpath();
    return path;
}

namespace {

struct Vec {
    qreal x, y, z;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, qreal k) { return {a.x * k, a.y * k, a.z * k}; }
qreal dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec unit(Vec a) { return a * (1.0 / qSqrt(dot(a, a))); }

// The truncated icosahedron: 60 corners, edges of length 2.
std::vector<Vec> ballCorners() {
    const qreal phi = (1 + qSqrt(5.0)) / 2;
    const Vec seeds[3] = {{0, 1, 3 * phi}, {1, 2 + phi, 2 * phi}, {phi, 2, 2 * phi + 1}};
    std::vector<Vec> out;
    for (const Vec& s : seeds)
        for (int signs = 0; signs < 8; ++signs) {
            const Vec v{(signs & 1) ? -s.x : s.x, (signs & 2) ? -s.y : s.y,
                        (signs & 4) ? -s.z : s.z};
            // Flipping a zero would add the same corner twice. The seeds thus give 4, 8 and 8 sign
            // choices, and three cyclic orders of each make 20 * 3 = 60 corners.
            if ((s.x == 0 && (signs & 1)) || (s.y == 0 && (signs & 2))) continue;
            out.push_back(v);
            out.push_back({v.y, v.z, v.x});
            out.push_back({v.z, v.x, v.y});
        }
    return out;
}

}  // namespace

void ball(QPainter& p, QPointF c, qreal r, const QColor& light, const QColor& dark) {
    const qreal phi = (1 + qSqrt(5.0)) / 2;
    const std::vector<Vec> corners = ballCorners();
    const qreal radius = qSqrt(dot(corners[0], corners[0]));
    // Turn the ball so that one black patch faces us, a corner of it up.
    const Vec ez = unit({0, 1, phi});
    // The five corners of the front patch tie for the greatest depth along ez. The 1e-9 margin
    // treats them as equal despite rounding, and the largest y then decides.
    Vec top{};
    qreal best = -1e9;
    for (const Vec& v : corners)
        if (dot(v, ez) > best + 1e-9 || (qAbs(dot(v, ez) - best) < 1e-9 && v.y > top.y)) {
            best = dot(v, ez);
            top = v;
        }
    const Vec ey = unit(top - ez * dot(top, ez));
    const Vec ex = cross(ey, ez);
    const qreal k = r / radius;
    // Parallel projection: depth is dropped, and y is subtracted because screen y grows downwards.
    auto screen = [&](Vec v) { return QPointF(c.x() + dot(v, ex) * k, c.y() - dot(v, ey) * k); };

    p.save();
    QPainterPath disk;
    disk.addEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(disk);
    p.setClipPath(disk, Qt::IntersectClip);

    // Black patches: the five corners nearest each face centre.
    p.setBrush(dark);
    for (int axis = 0; axis < 3; ++axis)
        for (int signs = 0; signs < 4; ++signs) {
            Vec d{0, (signs & 1) ? -1.0 : 1.0, (signs & 2) ? -phi : phi};
            if (axis == 1) d = {d.y, d.z, d.x};
            if (axis == 2) d = {d.z, d.x, d.y};
            d = unit(d);
            // The cosine to ez is 1 for the front patch, about 0.45 for the five around it and
            // negative for the other six, so six patches are drawn.
            if (dot(d, ez) <= 0.02) continue;
            std::vector<Vec> face;
            // A patch's own five corners reach a cosine of about 0.94, the next nearest only 0.73.
            for (const Vec& v : corners)
                if (dot(unit(v), d) > 0.9) face.push_back(v);
            const Vec fx = unit(face[0] - d * dot(face[0], d)), fy = cross(d, fx);
            // drawPolygon joins points in list order, so without sorting them by angle round the
            // centre the sides would cross.
            std::sort(face.begin(), face.end(), [&](Vec a, Vec b) {
                return qAtan2(dot(a, fy), dot(a, fx)) < qAtan2(dot(b, fy), dot(b, fx));
            });
            QPolygonF poly;
            for (const Vec& v : face) poly << screen(v);
            p.drawPolygon(poly);
        }
    // Seams on the near side.
    p.setPen(QPen(dark, qMax(0.7, r * 0.055), Qt::SolidLine, Qt::RoundCap));
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 1; j < corners.size(); ++j) {
            const Vec a = corners[i], b = corners[j];
            const Vec d = a - b;
            if (qAbs(dot(d, d) - 4) > 0.01) continue;
            qreal za = dot(a, ez), zb = dot(b, ez);
            if (za < 0 && zb < 0) continue;
            Vec aa = a, bb = b;
            // Cuts an edge that passes behind the rim at depth 0: with za = -1 and zb = 3, aa lies
            // 3/4 of the way from b to a. Edges with both ends behind are already skipped, so the
            // divisor is never zero.
            if (za < 0) aa = b - (b - a) * (zb / (zb - za));
            if (zb < 0) bb = a - (a - b) * (za / (za - zb));
            p.drawLine(screen(aa), screen(bb));
        }
    // Light from the top left over the whole ball.
    QRadialGradient shade(c - QPointF(r * 0.4, r * 0.45), r * 1.7);
    shade.setColorAt(0, QColor(255, 255, 255, 70));
    shade.setColorAt(0.45, QColor(255, 255, 255, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(disk);
    p.restore();
    // The restore has lifted the disk clip, which would cut off the outer half of the rim's
    // stroke.
    p.save();
    p.setPen(QPen(dark.lighter(140), qMax(0.7, r * 0.045)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.restore();
}

}  // namespace draw
