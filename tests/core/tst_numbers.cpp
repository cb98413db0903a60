/*
 * Checks how numbers are read from text, rounded and written with a French decimal comma. Each
 * data function fills a table whose rows are run by the slot of the same name without "_data". The
 * rules differ between functions on purpose of the tables: val takes what number it finds at the
 * start, while toWholeNumber wants the whole text to be one; roundHalfEven sends halves to the
 * even neighbour, while formatNumber sends them away from zero. A change to one of them should
 * therefore not be copied to another without looking at its rows.
 */
#include <QtTest>

#include "platform/Numbers.h"

using namespace platform;

class TstNumbers : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void valReadsTheLeadingNumber_data();
    void valReadsTheLeadingNumber();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void wholeNumberNeedsTheWholeText_data();
    void wholeNumberNeedsTheWholeText();
    void formatsWithFrenchComma_data();
    void formatsWithFrenchComma();
    void numberTextAsWrittenInACell_data();
    void numberTextAsWrittenInACell();
};

// Reading stops at the first character that does not fit, and 0 stands for no number at all, so
// the result cannot tell "0" from "x12" or an empty text.
void TstNumbers::valReadsTheLeadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading blank") << " 3" << 3.0;
    QTest::newRow("decimals") << "2.5" << 2.5;
    QTest::newRow("negative") << "-3" << -3.0;
    // The decimal sign read here is the point. Text written by formatNumber has a comma, so "1,50"
    // would come back as 1.
    QTest::newRow("comma stops") << "1,5" << 1.0;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("letters first") << "x12" << 0.0;
    QTest::newRow("second number ignored") << "3|4" << 3.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    // A blank is skipped in front of the number but not between the sign and the digits.
    QTest::newRow("blank after sign") << "- 3" << 0.0;
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0663") << 0.0;
}

void TstNumbers::valReadsTheLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(val(text), expected);
}

void TstNumbers::roundsHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qlonglong>("expected");
    // Halves such as 2.5 and 3.5 are exact in binary, so these rows test the rule itself and not a
    // representation error.
    QTest::newRow("2.5") << 2.5 << 2LL;
    QTest::newRow("3.5") << 3.5 << 4LL;
    QTest::newRow("-2.5") << -2.5 << -2LL;
    QTest::newRow("-3.5") << -3.5 << -4LL;
    QTest::newRow("0.5") << 0.5 << 0LL;
    QTest::newRow("2.4999") << 2.4999 << 2LL;
    QTest::newRow("2.5001") << 2.5001 << 3LL;
    QTest::newRow("-0.4") << -0.4 << 0LL;
    QTest::newRow("whole") << 38.0 << 38LL;
    // Converting a double that is out of range to an integer is undefined in C++, so the limit has
    // to be applied before the conversion.
    QTest::newRow("huge saturates") << 1e300 << std::numeric_limits<qlonglong>::max();
}

void TstNumbers::roundsHalvesToEven() {
    QFETCH(double, value);
    QFETCH(qlonglong, expected);
    QCOMPARE(roundHalfEven(value), expected);
}

// Decimals are accepted with a point and rounded half to even: "2.5" gives 2 and "3.5" gives 4.
// Blanks around the number are allowed, blanks inside are not.
void TstNumbers::wholeNumberNeedsTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("leading zero") << "07" << true << 7LL;
    QTest::newRow("half down to even") << "2.5" << true << 2LL;
    QTest::newRow("half up to even") << "3.5" << true << 4LL;
    QTest::newRow("letter") << "x" << false << 0LL;
    QTest::newRow("empty") << "" << false << 0LL;
    QTest::newRow("blanks around") << " 12 " << true << 12LL;
    QTest::newRow("negative") << "-32768" << true << -32768LL;
    QTest::newRow("trailing letters") << "12abc" << false << 0LL;
    QTest::newRow("lone minus") << "-" << false << 0LL;
    QTest::newRow("comma") << "1,5" << false << 0LL;
    QTest::newRow("two numbers") << "1 2" << false << 0LL;
    // About 1e20, beyond the 64-bit limit of some 9.2e18. Here it is refused, whereas
    // roundHalfEven returns the largest value.
    QTest::newRow("too large") << "99999999999999999999" << false << 0LL;
}

void TstNumbers::wholeNumberNeedsTheWholeText() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qlonglong, expected);
    // No row expects -999, so it shows whether the target was written.
    long long value = -999;
    QCOMPARE(toWholeNumber(text, value), ok);
    if (ok)
        QCOMPARE(value, expected);
    else
        QCOMPARE(value, -999LL);  // a failed read leaves the target alone
}

// In a pattern, 0 is a digit that is written in any case and # one that is dropped when it is
// zero: 2 in "0.0#" gives "2,0" and 1.25 gives "1,25". The point in the pattern becomes a comma in
// the text.
void TstNumbers::formatsWithFrenchComma_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0.00 exact half rounds up") << 2.625 << "0.00"
                                               << "2,63";
    QTest::newRow("0.00 whole") << 3.0 << "0.00"
                                << "3,00";
    QTest::newRow("0.00 thirds") << 8.0 / 3.0 << "0.00"
                                 << "2,67";
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1,00. The result 1,01 needs rounding on the decimal digits as written.
    QTest::newRow("0.00 read as written") << 1.005 << "0.00"
                                          << "1,01";
    QTest::newRow("0.00 below one") << 0.125 << "0.00"
                                    << "0,13";
    QTest::newRow("0.00 carry") << 9.999 << "0.00"
                                << "10,00";
    QTest::newRow("0.00 negative") << -1.5 << "0.00"
                                   << "-1,50";
    // A value that rounds to zero loses its minus sign.
    QTest::newRow("0.00 rounds to zero") << -0.001 << "0.00"
                                         << "0,00";
    QTest::newRow("0.0# whole") << 2.0 << "0.0#"
                                << "2,0";
    QTest::newRow("0.0# one decimal") << 1.5 << "0.0#"
                                      << "1,5";
    QTest::newRow("0.0# two decimals") << 1.25 << "0.0#"
                                       << "1,25";
    QTest::newRow("0.0# cut to two") << 5.0 / 3.0 << "0.0#"
                                     << "1,67";
    // 1.499 becomes 1.50 at two decimals, and the # then drops the zero. Rounding has to come
    // first.
    QTest::newRow("0.0# trailing zero dropped") << 1.499 << "0.0#"
                                                << "1,5";
    // The same 2.5 gives 2 in roundHalfEven.
    QTest::newRow("0 half away from zero") << 2.5 << "0"
                                           << "3";
    QTest::newRow("0 small") << 0.4 << "0"
                             << "0";
    QTest::newRow("00 pads") << 7.0 << "00"
                             << "07";
    QTest::newRow("00 zero") << 0.0 << "00"
                             << "00";
    // The zeros set a minimum width; digits beyond it are not cut.
    QTest::newRow("00 wider") << 123.0 << "00"
                              << "123";
    // The sign is not counted in the width: two digits follow it.
    QTest::newRow("00 negative") << -3.0 << "00"
                                 << "-03";
    QTest::newRow("0000 key") << 52.0 << "0000"
                              << "0052";
    QTest::newRow("000 large") << 1234567.0 << "000"
                               << "1234567";
}

void TstNumbers::formatsWithFrenchComma() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(formatNumber(value, pattern), expected);
}

void TstNumbers::numberTextAsWrittenInACell_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fraction") << 2.5 << "2,5";
    QTest::newRow("negative whole") << -1.0 << "-1";
    QTest::newRow("zero") << 0.0 << "0";
    // The double keeps its sign bit here, and the text must not show it.
    QTest::newRow("negative zero") << -0.0 << "0";
    // The sum is 0.30000000000000004 when written with 17 digits, so fewer have to be used for the
    // text to read 0,3.
    QTest::newRow("float sum") << 0.1 + 0.2 << "0,3";
    QTest::newRow("negative fraction") << -0.25 << "-0,25";
    // Ten digits are written out in full, where a default of six significant digits would switch
    // to an exponent.
    QTest::newRow("large whole") << 1030000012.0 << "1030000012";
}

void TstNumbers::numberTextAsWrittenInACell() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numberText(value), expected);
}

QTEST_GUILESS_MAIN(TstNumbers)
#include "tst_numbers.moc"
