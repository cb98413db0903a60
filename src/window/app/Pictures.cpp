#include "app/Pictures.h"

#include <QImageReader>
#include <QString>
#include <array>

#include "app/Constants.h"

// The resources live in a static library: referencing their initialiser keeps
// the linker from dropping them.
static void initPictureResources() { Q_INIT_RESOURCE(resources); }

namespace app {
namespace {

QPixmap load(const QString& name) {
    static const bool ready = (initPictureResources(), true);
    Q_UNUSED(ready);
    // Read as PNG, without guessing: a reader left to guess loads every image
    // plugin and asks each of them first.
    QImageReader reader(QStringLiteral(":/pictures/%1.png").arg(name), "PNG");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap logoPicture() {
    static const QPixmap picture = load(QStringLiteral("logo"));
    return picture;
}

QPixmap crestPicture(int clubIndex) {
    if (clubIndex < 0 || clubIndex >= ClubCount) return {};
    static const std::array<QPixmap, ClubCount> crests = [] {
        std::array<QPixmap, ClubCount> all;
        for (int i = 0; i < ClubCount; ++i)
            all[i] = load(QStringLiteral("crest_%1").arg(i, 2, 10, QLatin1Char('0')));
        return all;
    }();
    return crests[clubIndex];
}

QPixmap arrowPicture(int k) {
    if (k < 0 || k > 2) return {};
    static const std::array<QPixmap, 3> arrows = {load(QStringLiteral("arrow_up")),
                                                  load(QStringLiteral("arrow_down")),
                                                  load(QStringLiteral("arrow_same"))};
    return arrows[k];
}

QCursor handCursor() {
    static const QCursor cursor(load(QStringLiteral("hand")), HandHotSpotX, HandHotSpotY);
    return cursor;
}

QPixmap donationPicture() {
    static const QPixmap picture = load(QStringLiteral("donation"));
    return picture;
}

QPixmap splashExtraPicture() {
    static const QPixmap picture = load(QStringLiteral("splash_extra"));
    return picture;
}

QIcon windowIcon() {
    static const QIcon icon(load(QStringLiteral("icon")));
    return icon;
}

}  // namespace app
