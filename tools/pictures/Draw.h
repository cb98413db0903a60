#pragma once
// Small drawing helpers shared by the picture makers.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

namespace draw {

QColor rgb(unsigned v, int alpha = 255);
QImage canvas(int w, int h);
// A painter with every smoothing on.
void smooth(QPainter& p);

QFont sansFont(qreal px, bool bold, bool narrow = false);

// Text as a path centred on box, shrunk until it fits box's width.
QPainterPath textPath(const QString& text, QFont font, const QRectF& box);
// Text with an outline under its fill, which keeps it readable on any field.
void outlinedText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                  const QColor& fill, const QColor& outline, qreal outlineWidth);

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal turnDeg = -90);
QPainterPath polygonPath(QPointF centre, qreal radius, int sides, qreal turnDeg = -90);
QPainterPath heartPath(const QRectF& box);
// A football: white ball, black centre pentagon and the edges of its neighbours.
void ball(QPainter& p, QPointF centre, qreal radius, const QColor& light = rgb(0xffffff),
          const QColor& dark = rgb(0x1a1a1a));

struct Picture {
    QString name;  // file name without ".png"
    QImage image;
};

std::vector<Picture> crests();
std::vector<Picture> others();

}  // namespace draw
