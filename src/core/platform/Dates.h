#pragma once
// The platform's date value: days since 30 December 1899, the time of day as
// the fraction. Formats and text conversion are French, whatever the system
// locale.

#include <QDateTime>
#include <QString>

namespace platform {

using DateValue = double;

DateValue toDateValue(const QDateTime& dt);
QDateTime fromDateValue(DateValue value);

// Formats with the format strings the program uses: "dd mm yy", "DD mmm hh:mm",
// "dddd DD Mmmm", "MMMM YYYY", "DD MMm", "DD MMM YY", "DDMMYY". Letters are
// read case-insensitively as the platform does (d/dd day, ddd/dddd day name,
// m/mm month or minute after an hour, mmm/mmmm month name, yy/yyyy year,
// h/hh hour, n/nn and s/ss); names are French, in lower case.
QString formatDate(DateValue value, const QString& format);

// The system's text form of a date and time ("26/12/2026 10:19:39", or only the
// date when the time is midnight), which toDate reads back.
QString dateText(DateValue value);

// Text to date in the French order day/month/year, optionally followed by
// hh:mm or hh:mm:ss. Returns false, leaving value alone, when the text is no
// date (31/02/2024 included).
bool toDate(const QString& text, DateValue& value);

}  // namespace platform
