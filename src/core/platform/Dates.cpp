/*
 * Converts between QDateTime, French text and a day count held in a double. split breaks a value
 * into a calendar day and a second of the day, valueOf puts the two together, and the public
 * functions go through one or the other. formatDate walks a format string field by field, and
 * dateText is built on it; toDate reads text back with a DateReader as its cursor. Nothing is kept
 * between calls, and a value that split refuses gives an empty date or text.
 */
#include "platform/Dates.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Day 0 of the date values.
QDate origin() { return QDate(1899, 12, 30); }
constexpr int kSecondsPerDay = 86400;

// Fixed French names, so that texts do not change with the locale data of the
// Qt build (they are those of QLocale(QLocale::French) in Qt 6.4).
const char* const kMonthNames[12] = {"janvier",   "février", "mars",     "avril",
                                     "mai",       "juin",    "juillet",  "août",
                                     "septembre", "octobre", "novembre", "décembre"};
const char* const kMonthShort[12] = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                     "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
// Monday comes first because QDate::dayOfWeek counts from 1 for Monday; formatDate subtracts 1 to
// get the index.
const char* const kDayNames[7] = {"lundi",    "mardi",  "mercredi", "jeudi",
                                  "vendredi", "samedi", "dimanche"};
const char* const kDayShort[7] = {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};

// The calendar day and the second of the day of a date value, rounded to the
// nearest second. The whole part counts days (negative before the origin), the
// fraction is the time of day whatever the sign.
bool split(DateValue value, QDate& date, int& seconds) {
    // The bound of 3 million days, some 8200 years either way, also keeps the cast to qint64 in
    // range.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) return false;
    double days = std::trunc(value);
    // The fraction is taken without its sign: 1.25 is 31 December 1899 at 06:00, and -1.25 is 29
    // December 1899 at 06:00, not 28 December at 18:00.
    long long secs = std::llround(std::fabs(value - days) * kSecondsPerDay);
    if (secs >= kSecondsPerDay) {
        secs -= kSecondsPerDay;
        days += value < 0 ? -1 : 1;
    }
    date = origin().addDays(static_cast<qint64>(days));
    seconds = static_cast<int>(secs);
    return date.isValid();
}

// Date and second of the day to a date value, with no time zone in between.
DateValue valueOf(const QDate& date, double secondsOfDay) {
    // The mirror of split: before the origin the time is subtracted, so day -1 at 06:00 becomes -1
    // - 0.25 = -1.25.
    const double days = static_cast<double>(origin().daysTo(date));
    const double time = secondsOfDay / kSecondsPerDay;
    return days >= 0 ? days + time : days - time;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

DateValue toDateValue(const QDateTime& dt) {
    // An invalid date becomes 0, the same value as 30 December 1899 at midnight; the result does
    // not tell the two apart.
    if (!dt.isValid()) return 0;
    return valueOf(dt.date(), dt.time().msecsSinceStartOfDay() / 1000.0);
}

QDateTime fromDateValue(DateValue value) {
    QDate date;
    int seconds = 0;
    if (!split(value, date, seconds)) return {};
    // At most 86399 * 1000 milliseconds, which fits an int. Fractions of a second are already
    // rounded away by split.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(seconds * 1000), Qt::LocalTime);
}

QString formatDate(DateValue value, const QString& format) {
    QDate date;
    int seconds = 0;
    if (!split(value, date, seconds)) return {};
    const int hour = seconds / 3600;
    const int minute = seconds / 60 % 60;
    const int second = seconds % 60;

    QString out;
    bool afterHour = false;  // m and mm right after h or hh are minutes
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        // A backslash writes the next character as it stands. At the end of the format it writes
        // nothing, and i passes n, which ends the loop.
        if (c == QLatin1Char('\\')) {
            if (i + 1 < n) out += format[i + 1];
            i += 2;
            continue;
        }
        if (c == QLatin1Char('"')) {
            // A quote without a partner runs to the end of the format.
            const qsizetype end = format.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        const char letter = lower.unicode() < 128 ? static_cast<char>(lower.unicode()) : 0;
        // The test for 0 is needed because strchr also finds the final NUL of its string. Without
        // it a non-ASCII character would pass as a format letter, match no case and leave i where
        // it is for ever.
        if (letter == 0 || std::strchr("dmyhns", letter) == nullptr) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && format[i + run].toLower() == lower) ++run;

        qsizetype used = 0;
        bool isHour = false;
        switch (letter) {
            case 'd':
                used = std::min<qsizetype>(run, 4);
                if (used == 1)
                    out += QString::number(date.day());
                else if (used == 2)
                    out += twoDigits(date.day());
                else
                    out += QString::fromUtf8(
                        (used == 3 ? kDayShort : kDayNames)[date.dayOfWeek() - 1]);
                break;
            case 'm':
                used = std::min<qsizetype>(run, 4);
                // In "hh:mm" the flag raised by hh is still up at mm, which gives minutes; in
                // "dd/mm" it is down, which gives the month. Three or four letters are a month
                // name even after an hour.
                if (used <= 2 && afterHour)
                    out += used == 1 ? QString::number(minute) : twoDigits(minute);
                else if (used == 1)
                    out += QString::number(date.month());
                else if (used == 2)
                    out += twoDigits(date.month());
                else
                    out += QString::fromUtf8(
                        (used == 3 ? kMonthShort : kMonthNames)[date.month() - 1]);
                break;
            case 'y':
                // A lone y is the day of the year. For yy, adding 100 before the second remainder
                // keeps a negative year from giving a negative number: -5 gives 95.
                used = run >= 4 ? 4 : run >= 2 ? 2 : 1;
                if (used == 4)
                    out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
                else if (used == 2)
                    out += twoDigits(((date.year() % 100) + 100) % 100);
                else
                    out += QString::number(date.dayOfYear());
                break;
            case 'h':
                used = std::min<qsizetype>(run, 2);
                out += used == 1 ? QString::number(hour) : twoDigits(hour);
                isHour = true;
                break;
            case 'n':
                used = std::min<qsizetype>(run, 2);
                out += used == 1 ? QString::number(minute) : twoDigits(minute);
                break;
            case 's':
                used = std::min<qsizetype>(run, 2);
                out += used == 1 ? QString::number(second) : twoDigits(second);
                break;
        }
        // Literals and quoted text bypass this line through continue, so the ":" in "hh:mm" leaves
        // the flag up. Any other field lowers it: in "hh:nn mm" the mm is the month.
        afterHour = isHour;
        // Advances by the letters used, not by the run: the fifth d of "ddddd" starts a field of
        // its own.
        i += used;
    }
    return out;
}

QString dateText(DateValue value) {
    QDate date;
    int seconds = 0;
    if (!split(value, date, seconds)) return {};
    QString text = formatDate(value, QStringLiteral("dd/mm/yyyy"));
    // seconds is already rounded, so a value 0.4 s past midnight still gives the date alone.
    if (seconds != 0) text += formatDate(value, QStringLiteral(" hh:nn:ss"));
    return text;
}

namespace {

// The blanks around and between the fields: ASCII white space.
bool isBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// Reads a text of the form "d/m/y", y of 1, 2 or 4 digits, with "h:m" or
// "h:m:s" after a blank, blanks around, every other field of 1 or 2 digits.
class DateReader {
  public:
    // The view does not own the text, which must outlive the reader, as it does in toDate.
    explicit DateReader(QStringView text) : t_(text) {}
    bool blanks() {
        const qsizetype from = i_;
        while (i_ < t_.size() && isBlank(t_[i_])) ++i_;
        return i_ > from;
    }
    // The number of digits read; value holds the first four.
    int digits(int& value) {
        // Digits past the fourth are counted but not added, so a long run cannot overflow value
        // and the caller still sees that it is too long.
        int count = 0;
        value = 0;
        for (; i_ < t_.size() && t_[i_] >= u'0' && t_[i_] <= u'9'; ++i_)
            if (++count <= 4) value = value * 10 + (t_[i_].unicode() - u'0');
        return count;
    }
    // The digits are consumed even when the field is refused; toDate gives up at once then, so no
    // way back is needed.
    bool shortField(int& value) {
        const int count = digits(value);
        return count == 1 || count == 2;
    }
    bool skip(char16_t c) {
        // A mismatch leaves the position alone, which lets toDate try for the optional ":" before
        // the seconds.
        if (i_ >= t_.size() || t_[i_] != c) return false;
        ++i_;
        return true;
    }
    bool atEnd() const { return i_ == t_.size(); }

  private:
    QStringView t_;
    qsizetype i_ = 0;
};

}  // namespace

bool toDate(const QString& text, DateValue& value) {
    DateReader r(text);
    int day = 0, month = 0, year = 0;
    r.blanks();
    if (!r.shortField(day) || !r.skip(u'/') || !r.shortField(month) || !r.skip(u'/')) return false;
    const int yearDigits = r.digits(year);
    if (yearDigits == 0 || yearDigits == 3 || yearDigits > 4) return false;
    // Short years turn at 30: 29 becomes 2029 and 30 becomes 1930. Four digits are taken as
    // written, so 0029 stays the year 29.
    if (yearDigits <= 2) year += year < 30 ? 2000 : 1900;
    const QDate date(year, month, day);
    if (!date.isValid()) return false;
    int hour = 0, minute = 0, second = 0;
    // A time is read only after a blank; blanks alone at the end are accepted and leave it at
    // 00:00. Text joined to the year, as in "26/12/2026x", skips this block and fails at the end
    // test.
    if (r.blanks() && !r.atEnd()) {
        if (!r.shortField(hour) || !r.skip(u':') || !r.shortField(minute)) return false;
        // The seconds may be absent, but after a second ":" they must follow: "10:19:" is refused.
        if (r.skip(u':') && !r.shortField(second)) return false;
        r.blanks();
    }
    if (!r.atEnd()) return false;
    if (hour > 23 || minute > 59 || second > 59) return false;
    // The only write to value, made once every refusal is behind.
    value = valueOf(date, hour * 3600 + minute * 60 + second);
    return true;
}

}  // namespace platform
