#include "platform/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

// One table of texts and their bytes, run unchanged on every system: the
// settings file, exports and server text must read and write the same bytes
// on Linux and on Windows whatever the local code page is.
class TestGbk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("holdable");
        QTest::newRow("Chinese and digits")
            << u"五星直选 12345"_s << QByteArray::fromHex("cee5d0c7d6b1d1a1203132333435") << true;
        QTest::newRow("title") << u"温馨提示"_s << QByteArray::fromHex("cec2dcb0cce1cabe") << true;
        QTest::newRow("ASCII") << u"abc XYZ 019 ~"_s << QByteArray("abc XYZ 019 ~") << true;
        QTest::newRow("CR LF") << u"a\r\nb\r\n"_s << QByteArray("a\r\nb\r\n") << true;
        QTest::newRow("punctuation") << u"·—，。"_s << QByteArray::fromHex("a1a4a1aaa3aca1a3") << true;
        QTest::newRow("euro sign") << u"€5"_s
                                   << QByteArray("\x80"
                                                 "5")
                                   << true;
        QTest::newRow("empty") << QString() << QByteArray() << true;
        QTest::newRow("no-break space") << u"a\u00A0b"_s << QByteArray("a?b") << false;
        QTest::newRow("Korean") << u"한"_s << QByteArray("?") << false;
        QTest::newRow("emoji is one character") << u"a😀b"_s << QByteArray("a?b") << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + u"x"_s << QByteArray("?x") << false;
        // Long texts go a block of 64 characters at a time: what straddles
        // or ends a block is encoded like anything else.
        const QString a63(63, u'a');
        const QByteArray a63Bytes(63, 'a');
        QTest::newRow("pair across a block end")
            << a63 + u"😀"_s + QString(100, u'b') << a63Bytes + '?' + QByteArray(100, 'b') << false;
        QTest::newRow("Chinese closing a block")
            << a63 + u"五"_s + QString(64, u'c') + u"星"_s
            << a63Bytes + QByteArray::fromHex("cee5") + QByteArray(64, 'c') + QByteArray::fromHex("d0c7") << true;
        QTest::newRow("lone surrogate ending a block") << a63 + QChar(0xD83D) << a63Bytes + '?' << false;
    }

    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, holdable);
        QCOMPARE(gbk::encode(text), bytes);
        if (holdable)
            QCOMPARE(gbk::decode(bytes), text);
#ifdef Q_OS_WIN
        // Windows' own code page 936 agrees on everything GBK can hold.
        if (holdable && !text.isEmpty()) {
            const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
            const int n =
                WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
            QByteArray windows(n, '\0');
            WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), windows.data(), n, nullptr, nullptr);
            QCOMPARE(windows, bytes);
        }
#endif
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("valid pair") << QByteArray::fromHex("cee5d0c7") << u"五星"_s;
        QTest::newRow("user-defined area") << QByteArray::fromHex("fefe") << QString(QChar(0xE4C5));
        QTest::newRow("single 0xFF") << QByteArray("\xff") << QString(QChar(0xF8F5));
        QTest::newRow("lead then space") << QByteArray("\x81 x") << u"\uFFFD x"_s;
        QTest::newRow("lead then DEL") << QByteArray("\x81\x7f") << u"\uFFFD\u007F"_s;
        QTest::newRow("truncated at end") << QByteArray("ab\xa1") << u"ab\uFFFD"_s;
        QTest::newRow("two leads") << QByteArray("\xa1\xa1\x81") << u"\u3000\uFFFD"_s;
    }

    // Damaged bytes are marked where they are and never swallow the text
    // after them, nor vanish at the end of a file.
    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(gbk::decode(bytes), text);
    }

    // Where Qt has a named GBK converter (Linux with ICU), the program's own
    // table gives exactly its bytes for every character of the BMP.
    void agrees_with_the_system_converter_on_every_character()
    {
        QStringEncoder icu("GBK");
        if (!icu.isValid())
            QSKIP("this Qt has no named GBK converter to compare with");
        int compared = 0;
        for (char32_t u = 0x80; u <= 0xFFFF; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF)
                continue;
            const QChar c{char16_t(u)};
            const QByteArray expected = QStringEncoder("GBK").encode(QStringView(&c, 1));
            const QByteArray ours = gbk::encode(QStringView(&c, 1));
            // ICU drops default-ignorable characters (soft hyphen, zero-width
            // marks); the program shows them as '?' like any other it can't keep.
            if (expected.isEmpty() && ours == "?")
                continue;
            if (ours != expected)
                QFAIL(qPrintable(u"U+%1: ours %2, system %3"_s.arg(uint(u), 4, 16, QChar(u'0'))
                                     .arg(QString::fromLatin1(ours.toHex()), QString::fromLatin1(expected.toHex()))));
            if (ours != "?")
                ++compared;
        }
        QVERIFY(compared > 21000);
    }

    void round_trip_keeps_what_gbk_holds()
    {
        QCOMPARE(gbk::roundTrip(u"签名 abc\r\n"_s), u"签名 abc\r\n"_s);
        QCOMPARE(gbk::roundTrip(u"\tx\u00A0"_s), u"\tx?"_s);
    }
};

QTEST_APPLESS_MAIN(TestGbk)
#include "test_gbk.moc"
