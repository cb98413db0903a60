#pragma once
// The program's pictures, drawn by tools/pictures and built in as resources.
// Each is loaded once, on first use (a QGuiApplication must exist by then).

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace app {

// Where the pointing hand's fingertip lies in hand.png.
constexpr int HandHotSpotX = 11;
constexpr int HandHotSpotY = 1;

QPixmap logoPicture();
// The crest of club clubIndex, 0..19; a null pixmap for any other index.
QPixmap crestPicture(int clubIndex);
// 0: rise in the standings, 1: fall, 2: no change; a null pixmap otherwise.
QPixmap arrowPicture(int k);
QCursor handCursor();
QPixmap donationPicture();
QPixmap splashExtraPicture();
QIcon windowIcon();

}  // namespace app
