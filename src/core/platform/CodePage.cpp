/*
 * Converts text to and from Windows-1252, through the kHigh table for 0x80 to 0x9F and by equal
 * number elsewhere, so bytes read and written back come out the same.
 */
#include "platform/CodePage.h"

namespace platform {

namespace {

// Bytes 0x80..0x9F; the others are the Latin-1 characters of the same number.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char byteOf(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
    // Looks the table up backwards: U+20AC sits at index 0 and gives 0x80. U+0080 is not in the
    // table and ends as "?".
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == u) return char(0x80 + k);
    return '?';
}

}  // namespace

QString fromWindows1252(QByteArrayView bytes) {
    // One character per byte: the loop fills every position, so no uninitialised one remains.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *dst++ = QChar((b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

QByteArray toWindows1252(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;  // one "?" for the pair
        out.append(byteOf(u));
    }
    return out;
}

}  // namespace platform
