#pragma once
// The window toolkit's units: places and sizes in twips, colours as &H00BBGGRR.

#include <QColor>
#include <QFont>
#include <QString>
#include <cmath>

namespace forms {

constexpr int TwipsPerPixel = 15;

inline int toPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}
inline int toTwips(int pixels) { return pixels * TwipsPerPixel; }

// &H00BBGGRR, as the colours are written throughout the program.
using Bgr = quint32;
inline QColor bgr(Bgr value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
inline Bgr toBgr(const QColor& c) {
    return Bgr(c.red()) | (Bgr(c.green()) << 8) | (Bgr(c.blue()) << 16);
}

namespace colors {
constexpr Bgr White = 0xFFFFFF;
constexpr Bgr Black = 0x000000;
constexpr Bgr Yellow = 0x00FFFF;
constexpr Bgr Red = 0x0000FF;
constexpr Bgr Navy = 0x800000;
constexpr Bgr DarkBlue = 0x400000;
// The system's window background (buttons face), as the platform paints it.
constexpr Bgr ButtonFace = 0xF0F0F0;
// The system's window background (the ground of windows and edit boxes).
constexpr Bgr WindowBackground = 0xFFFFFF;
}  // namespace colors

// A font as the design gives it: name, size in points, style.
struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
inline bool operator==(const FontSpec& a, const FontSpec& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.name == b.name;
}
inline bool operator!=(const FontSpec& a, const FontSpec& b) { return !(a == b); }

// The Qt font that stands for a design font: "MS Sans Serif" and the other
// Windows sans-serif faces map to an installed sans-serif of close metrics.
// One font for each design font, shared by the controls showing it.
const QFont& toQFont(const FontSpec& spec);

}  // namespace forms
