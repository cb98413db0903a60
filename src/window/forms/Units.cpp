#include "forms/Units.h"

#include <QFontDatabase>
#include <deque>
#include <utility>

namespace forms {

namespace {

QString installedSans() {
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* candidate : {"Liberation Sans", "Arial", "DejaVu Sans"}) {
            if (families.contains(QLatin1String(candidate))) return QString::fromLatin1(candidate);
        }
        return QString();
    }();
    return family;
}

QFont makeFont(const FontSpec& design) {
    QFont font;
    const QString name = design.name.toLower();
    if (name.contains(QLatin1String("sans serif")) || name == QLatin1String("arial") ||
        name == QLatin1String("tahoma") || name == QLatin1String("verdana") || name.isEmpty()) {
        const QString family = installedSans();
        if (!family.isEmpty()) font.setFamily(family);
    } else {
        font.setFamily(design.name);
    }
    font.setStyleHint(QFont::SansSerif);
    // Sizes are points at the platform's 96 dots per inch, whatever the screen says,
    // so that texts fit the designed boxes; the stand-in for "MS Sans Serif" is a
    // little wider than that face, hence the narrower size.
    const double scale = name.contains(QLatin1String("sans serif")) || name.isEmpty() ? 0.88 : 1.0;
    font.setPixelSize(std::max(1, int(std::lround(design.size * scale * 96.0 / 72.0))));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

}  // namespace

const QFont& toQFont(const FontSpec& design) {
    // The window shows a dozen design fonts on some two thousand controls.
    // Never destroyed: their font engines must not outlive the application.
    static auto* const fonts = new std::deque<std::pair<FontSpec, QFont>>;
    for (const auto& [spec, font] : *fonts)
        if (spec == design) return font;
    return fonts->emplace_back(design, makeFont(design)).second;
}

}  // namespace forms
