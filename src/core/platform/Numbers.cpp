/*
 * Reads numbers from text with a "." and writes them with a ",", whatever the system locale.
 * numberLength finds how much of a text is a number and parsed converts that stretch. val takes a
 * leading number and ignores what follows, while toWholeNumber wants the whole trimmed text to be
 * one and rounds it through roundHalfEven. formatNumber rounds on decimal digits itself and hands
 * patterns it does not handle to numberText.
 */
#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

// QChar::isDigit would also accept the digits of other scripts.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Length of the number (sign, digits, "." and decimals) that starts at from;
// 0 when there is none there. A lone sign or a lone "." is no number.
qsizetype numberLength(QStringView text, qsizetype from) {
    qsizetype i = from;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        ++digits;
    }
    // The point counts once there is a digit on either side of it: "5." and ".5" both have length
    // 2, "-." has 0.
    if (i < n && text[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        while (j < n && isAsciiDigit(text[j])) {
            ++j;
            ++digits;
        }
        if (digits > 0) i = j;
    }
    return digits > 0 ? i - from : 0;
}

double parsed(QStringView text, qsizetype from, qsizetype length) {
    // QString::toDouble reads the C locale's ".", whatever the system locale.
    return text.mid(from, length).toDouble();
}

}  // namespace

// The explicit view picks the other overload; passing text itself would call this function again
// without end.
double val(const QString& text) { return val(QStringView(text)); }

double val(QStringView text) {
    // Plain digits, the usual score or card field, are read directly.
    if (text.size() <= 6) {
        // Six digits at most keep n far inside an int. An empty text runs no loop and gives 0; a
        // sign, point or blank sends the text on to the general path.
        int n = 0;
        bool digits = true;
        for (const QChar c : text) {
            if (!isAsciiDigit(c)) {
                digits = false;
                break;
            }
            n = n * 10 + (c.unicode() - '0');
        }
        if (digits) return n;
    }
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    // Reading stops where the number does: "12abc" gives 12, and "1e5" gives 1, since an exponent
    // is not part of it.
    const qsizetype length = numberLength(text, i);
    return length > 0 ? parsed(text, i, length) : 0.0;
}

long long roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // Out-of-range values saturate rather than overflow.
    constexpr double limit = 9223372036854775807.0;
    // As a double, limit is 2^63, one more than the largest long long, so equality must saturate
    // too.
    if (value >= limit) return std::numeric_limits<long long>::max();
    if (value <= -limit) return std::numeric_limits<long long>::min();
    const double lower = std::floor(value);
    const double diff = value - lower;
    double result = lower;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5, with lower at
    // -3, gives -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) result = lower + 1.0;
    return static_cast<long long>(result);
}

bool toWholeNumber(const QString& text, long long& value) {
    const QString t = text.trimmed();
    const qsizetype length = numberLength(t, 0);
    if (length == 0 || length != t.size()) return false;
    const double d = parsed(t, 0, length);
    // Beyond this no double is a whole number that fits.
    if (!(std::fabs(d) < 9.2e18)) return false;
    // Decimals are accepted and rounded: "12.5" gives 12 and "13.5" gives 14.
    value = roundHalfEven(d);
    return true;
}

QString formatNumber(double value, const QString& pattern) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? pattern : pattern.left(point);
    const QString decPart = point < 0 ? QString() : pattern.mid(point + 1);
    for (const QString& part : {intPart, decPart}) {
        for (QChar c : part) {
            // One other character, a second "." included, gives the whole value over to
            // numberText.
            if (c != QLatin1Char('0') && c != QLatin1Char('#')) return numberText(value);
        }
    }
    if (!std::isfinite(value)) return numberText(value);
    const int minInt = int(intPart.count(QLatin1Char('0')));
    const int maxDec = int(decPart.size());
    const int minDec = int(decPart.count(QLatin1Char('0')));

    // Round on the 15 significant digits of the value, halves away from zero,
    // so that 2.625 gives 2,63 and 1.005 gives 1,01 as one reads them.
    const QString sci = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde+XX
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    // The 15 significant digits without their point; intDigits tells where it belongs. 2.625 gives
    // 262500000000000 with 1, and 0.05 gives 500000000000000 with -1.
    QString digits = sci.left(1) + sci.mid(2, e - 2);
    int intDigits = sci.mid(e + 1).toInt() + 1;  // digits before the decimal point
    // The number of digits that survive. For 2.625 with "0.00" it is 3; the next digit is 5, so
    // 262 becomes 263.
    const int keep = intDigits + maxDec;
    if (keep < 0) {
        // The first digit lies at least two places beyond the last one written, so the value
        // rounds to zero.
        digits.clear();
    } else if (keep < digits.size()) {
        const bool up = digits[keep] >= QLatin1Char('5');
        digits.truncate(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == QLatin1Char('9')) digits[i--] = QLatin1Char('0');
            if (i >= 0) {
                digits[i] = QChar(digits[i].unicode() + 1);
            } else {
                // Reached when all the kept digits were nines or none was kept. With "0.0", 9.96
                // turns 99 into 100 and gives "10,0", while 0.05 keeps nothing and gives "0,1".
                digits.prepend(QLatin1Char('1'));
                ++intDigits;
            }
        }
    }

    QString whole, fraction;
    for (int pos = 0; pos < intDigits; ++pos)
        whole += pos < digits.size() ? digits[pos] : QLatin1Char('0');
    // Positions before the first digit or past the last are written as 0: 0.05 with "0.000" starts
    // at -1 and gives "050".
    for (int pos = intDigits; pos < intDigits + maxDec; ++pos)
        fraction += (pos >= 0 && pos < digits.size()) ? digits[pos] : QLatin1Char('0');

    const auto hasNonZero = [](const QString& s) {
        for (QChar c : s)
            if (c != QLatin1Char('0')) return true;
        return false;
    };
    const bool nonZero = hasNonZero(whole) || hasNonZero(fraction);
    while (whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    while (whole.size() < minInt) whole.prepend(QLatin1Char('0'));
    while (fraction.size() > minDec && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);

    // A "#" lets a zero drop out: 0.5 with "#.0" gives ",5", and 2 with "0.##" gives "2" without a
    // comma.
    QString result = whole;
    if (!fraction.isEmpty()) result += QLatin1Char(',') + fraction;
    // A value that rounds to zero is written without a sign.
    if (value < 0 && nonZero) result.prepend(QLatin1Char('-'));
    return result;
}

QString numberText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 gives "0,3". Large values keep
    // an exponent, 1e20 giving "1E+20".
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

}  // namespace platform
