#pragma once
// Numbers read from texts and written into texts.

#include <QString>

namespace platform {

// The number at the start of a text (leading blanks skipped, an optional sign,
// digits, an optional "." and decimals); 0 when the text starts with none, so
// "" and "-" read 0. The rest of the text is ignored.
double val(const QString& text);
double val(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long roundHalfEven(double value);

// Reads the whole text as a number (blanks around it allowed, a fraction rounded
// halves to even); false when the text is not entirely a number.
bool toWholeNumber(const QString& text, long long& value);

// Formats a number as the pattern says, with the French decimal comma:
// "0.00" (two decimals always), "0.0#" (one or two), "0" (whole), "00" (at least
// two digits).
QString formatNumber(double value, const QString& pattern);

// A number as the program writes it into a cell: whole numbers without
// decimals, others with the French decimal comma (2.5 -> "2,5").
QString numberText(double value);

}  // namespace platform
