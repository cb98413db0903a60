// Windows-1252 text, as the INI files and the season data file hold it.
#include <QtTest>

#include "platform/CodePage.h"

class TstCodePage : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row is read in both directions by decode(), so it may hold only pairs that convert back
    // to the same bytes. One-way cases belong in outsideTheCodePage_data().
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Pontval 2-1") << QStringLiteral("Pontval 2-1");
        QTest::newRow("Latin-1 range")
            << QByteArray("\xe9\xa0\xff") << QString::fromUtf8("é\u00a0ÿ");
        QTest::newRow("quote, oe, euro sign")
            << QByteArray("\x92\x9c\x80\x8c") << QString::fromUtf8("’œ€Œ");
        QTest::newRow("unassigned bytes are C1 controls")
            << QByteArray("\x81\x8d\x8f\x90\x9d")
            << QString::fromUtf8("\u0081\u008d\u008f\u0090\u009d");
        // The lengths are given because a literal read as a C string would end at the NUL and
        // leave just "a".
        QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QStringView(u"a\0b", 3).toString();
    }

    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(platform::fromWindows1252(bytes), text);
        QCOMPARE(platform::toWindows1252(text), bytes);
    }

    // Holds only if no two bytes share a character, the five unassigned ones included. The size
    // check shows that a byte becomes exactly one UTF-16 unit.
    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b) all.append(char(b));
        const QString text = platform::fromWindows1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(platform::toWindows1252(text), all);
    }

    void outsideTheCodePage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Latin Extended-A") << QString::fromUtf8("a\u0101b") << QByteArray("a?b");
        QTest::newRow("surrogate pair is one character")
            << QString::fromUtf8("a\U0001F600b") << QByteArray("a?b");
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + u'x' << QByteArray("?x");
        // Byte 0x80 is the euro sign, so U+0080 has no byte of its own, unlike U+0081, which maps
        // to byte 0x81.
        QTest::newRow("C1 control without a byte") << QString(QChar(0x0080)) << QByteArray("?");
    }

    void outsideTheCodePage() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::toWindows1252(text), bytes);
    }
};

QTEST_GUILESS_MAIN(TstCodePage)
#include "tst_code_page.moc"
