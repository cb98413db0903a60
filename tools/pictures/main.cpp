// draw_pictures [output folder] [--sheet file.png]
// Draws every picture of the program and writes them as PNG files; with
// --sheet, also a contact sheet of them all and an enlarged one (file_zoom.png)
// to look them over.

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include "Draw.h"

namespace {

void put(QPainter& p, const QImage& img, const QRect& box) {
    // Draws at whole pixels without scaling; an image larger than the box simply runs over its
    // edges.
    p.drawImage(box.center() - QPoint(img.width() / 2, img.height() / 2), img);
}

// Every crest on a light and a dark ground, then the other pictures, all at
// their real size.
QImage contactSheet(const std::vector<draw::Picture>& crests,
                    const std::vector<draw::Picture>& others) {
    // Rounds the row count up: 8 crests need (8 + 6) / 7 = 2 rows, and no crests give 0.
    const int cell = 104, perRow = 7, rows = (int(crests.size()) + perRow - 1) / perRow;
    const int width = cell * perRow + 8, height = 2 * rows * cell + 200;
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&sheet);
    int y = 0;
    for (int ground = 0; ground < 2; ++ground) {
        p.fillRect(0, y, width, rows * cell,
                   ground == 0 ? QColor(Qt::white) : QColor(0x1e, 0x2a, 0x3a));
        for (int i = 0; i < int(crests.size()); ++i)
            put(p, crests[i].image,
                QRect((i % perRow) * cell + 4, y + (i / perRow) * cell, cell, cell));
        y += rows * cell;
    }
    int x = 8;
    y += 10;
    for (const auto& pic : others) {
        // Starts a new row when the picture would cross the right edge. The pictures from others()
        // take 597 of the 736 px, so they stay in one row, for which the extra 200 px of height is
        // meant.
        if (x + pic.image.width() > width) {
            x = 8;
            y += 160;
        }
        p.drawImage(x, y, pic.image);
        x += pic.image.width() + 16;
    }
    p.end();
    return sheet;
}

// The same pictures enlarged pixel for pixel, to check the details.
QImage zoomSheet(const std::vector<draw::Picture>& crests,
                 const std::vector<draw::Picture>& others) {
    // A crest of up to 100 px becomes 300 px and leaves an 8 px gap in its cell.
    const int zoom = 3, cell = 100 * zoom + 8, perRow = 5;
    const int rows = (int(crests.size()) + perRow - 1) / perRow;
    const int width = cell * perRow, height = rows * cell + 320;
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&sheet);
    // scaled() uses its fast mode by default, which repeats pixels instead of blending them, so
    // each one shows as a 3 by 3 block.
    for (int i = 0; i < int(crests.size()); ++i)
        put(p, crests[i].image.scaled(crests[i].image.size() * zoom),
            QRect((i % perRow) * cell, (i / perRow) * cell, cell, cell));
    int x = 8;
    const int y = rows * cell;
    for (const auto& pic : others) {
        // Small pictures need more enlargement: an 8 px arrow becomes 64 px, the 150 px logo 300
        // px. That still fits the 320 px strip, and the row, which never wraps here, takes 1382 of
        // 1540 px.
        const int k = pic.image.width() <= 32 ? 8 : 2;
        const QImage big = pic.image.scaled(pic.image.size() * k);
        // The tinted ground shows how far each picture's transparent area reaches.
        p.fillRect(QRect(x, y, big.width(), big.height()), QColor(0xd0, 0xd8, 0xe0));
        p.drawImage(x, y, big);
        x += big.width() + 12;
    }
    p.end();
    return sheet;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Must come before the application object, which picks its platform plugin when constructed.
    // Offscreen lets the program run without a display, and a value already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);

    QString outDir = QStringLiteral(PICTURES_DIR);
    QString sheetFile;
    const QStringList args = application.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sheet") && i + 1 < args.size())
            sheetFile = args[++i];
        else
            outDir = args[i];
    }
    // The pictures must look the same wherever they are drawn again.
    for (const QString& family :
         {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}) {
        // Qt silently substitutes a missing font; QFontInfo reports the one really used. The
        // families must match those in sansFont, and the check must precede the drawing.
        if (QFontInfo(QFont(family)).family() != family) {
            err << "draw_pictures: font \"" << family << "\" is not installed\n";
            return 1;
        }
    }

    const auto crests = draw::crests();
    const auto others = draw::others();
    // Creates missing parent folders too. If it fails, the first save below fails and ends the
    // run.
    QDir().mkpath(outDir);
    for (const auto* list : {&crests, &others}) {
        for (const auto& pic : *list) {
            const QString file = QDir(outDir).filePath(pic.name + QStringLiteral(".png"));
            if (!pic.image.save(file, "PNG")) {
                err << "draw_pictures: cannot write " << file << "\n";
                return 1;
            }
        }
    }
    if (!sheetFile.isEmpty()) {
        QString zoomFile = sheetFile;
        // Puts the suffix before the extension: "sheet.png" has 9 characters, so it goes in at 5
        // and gives "sheet_zoom.png". Without ".png" it goes at the end.
        zoomFile.insert(
            zoomFile.endsWith(QLatin1String(".png")) ? zoomFile.size() - 4 : zoomFile.size(),
            QLatin1String("_zoom"));
        if (!contactSheet(crests, others).save(sheetFile, "PNG") ||
            !zoomSheet(crests, others).save(zoomFile, "PNG")) {
            err << "draw_pictures: cannot write " << sheetFile << "\n";
            return 1;
        }
    }
    return 0;
}
