/*
 * Each data slot fills rows of inputs and expected results, and its test slot fetches one row at a
 * time and compares. only_str is checked against those rows and against only_str_literal, a slow
 * reference that follows the steps literally, first on the fixed rows and then on 2000 random
 * texts drawn from a seeded Rng, so any failure repeats on every run. The other helpers get fixed
 * rows only, except random_code, which is run over 300 seeds and compared with itself at two
 * lengths.
 */
#include "common/rng.h"
#include "common/text_rules.h"

#include <QTest>

namespace {

// only_str done the slow, literal way: overwrite, trim, then replace double
// spaces until none is left. The fast version must agree with it exactly.
QString only_str_literal(QString text, const QString &allowed)
{
    // Works on UTF-16 code units, so a character outside the BMP is two units and becomes two
    // spaces; the collapse below turns them into one.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!allowed.contains(text.at(i)))
            text[i] = u' ';
    }
    // On a text of nothing but spaces this loop empties it, which is what the "nothing kept" row
    // expects.
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    // One replace pass only halves a run, so it has to repeat: five spaces become three, then two,
    // then one.
    while (text.contains(QStringLiteral("  ")))
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

} // namespace

class TestTextRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows cover which characters are kept: the allowed set is matched one character at a time and
    // case-sensitively, and anything outside it, including line breaks and full-width characters,
    // only separates.
    void onlyStr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("expected");
        const QString digits = QStringLiteral("0123456789");
        // Allowing comma, CR and LF keeps the layout of a bet list; only runs of spaces shrink.
        const QString lines = QStringLiteral("0123456789,\r\n");
        QTest::addRow("letters between digit groups")
            << QStringLiteral("ab12cd345efg6h") << digits << QStringLiteral("12 345 6");
        QTest::addRow("nothing kept") << QStringLiteral("abc  xyz") << digits << QString();
        QTest::addRow("empty") << QString() << digits << QString();
        QTest::addRow("ends trimmed, runs collapsed")
            << QStringLiteral("   1    2   ") << digits << QStringLiteral("1 2");
        QTest::addRow("line breaks and commas survive")
            << QStringLiteral("01 02,\r\n03x04,\r\n") << lines << QStringLiteral("01 02,\r\n03 04,\r\n");
        // A lone space next to a line break is not a run, so it stays.
        QTest::addRow("a single space beside a line break stays")
            << QStringLiteral("01 \r\n 02") << lines << QStringLiteral("01 \r\n 02");
        QTest::addRow("line break not allowed separates")
            << QStringLiteral("1\r\n2\r3\n4\t5") << digits << QStringLiteral("1 2 3 4 5");
        // The full-width characters turn to spaces; the leading ones are trimmed and the rest
        // collapse, leaving "12345 67890".
        QTest::addRow("full-width digits and Chinese punctuation separate")
            << QStringLiteral("１２，12345。67890、") << digits << QStringLiteral("12345 67890");
        QTest::addRow("case-sensitive") << QStringLiteral("aAbB") << QStringLiteral("ab") << QStringLiteral("a b");
        QTest::addRow("allowed spaces still collapse")
            << QStringLiteral(" a  b ") << QStringLiteral("ab ") << QStringLiteral("a b");
        // The emoji's two code units and the space after them make a run of three spaces, which
        // collapses to one.
        QTest::addRow("non-BMP character gives one run of spaces")
            << QStringLiteral("1\U0001F600 2") << digits << QStringLiteral("1 2");
    }
    void onlyStr()
    {
        QFETCH(QString, text);
        QFETCH(QString, allowed);
        QFETCH(QString, expected);
        // The reference must pass the same rows, so a wrong expectation shows up there too, not
        // just a faulty only_str.
        QCOMPARE(only_str(text, allowed), expected);
        QCOMPARE(only_str_literal(text, allowed), expected);
    }

    // Space appears twice in the alphabet so that runs of spaces come up often.
    void onlyStrAgreesWithLiteralSteps()
    {
        // Random texts over an alphabet rich in spaces, separators and line
        // breaks, against random allowed sets, some of them allowing space.
        const QString alphabet = QStringLiteral("  0123ab,\r\n\t中，");
        // Fixed seed: the 2000 rounds are the same on every run.
        Rng rng(20240601);
        for (int round = 0; round < 2000; ++round) {
            QString text, allowed;
            // The length goes from 0 to 39, so the empty text is covered.
            const int length = int(rng.below(40));
            for (int i = 0; i < length; ++i)
                text += alphabet.at(rng.below(std::uint32_t(alphabet.size())));
            // Each alphabet character goes in with odds of one in two; a space can be added twice,
            // which is harmless because the reference only asks contains().
            for (QChar c : alphabet) {
                if (rng.below(2) == 0)
                    allowed += c;
            }
            QCOMPARE(only_str(text, allowed), only_str_literal(text, allowed));
        }
    }

    // only_str_no drops unwanted characters instead of spacing them, and spaces go even when
    // allowed.
    void onlyStrNo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("expected");
        QTest::addRow("date and time") << QStringLiteral("2020/2/24 13:05:06") << QStringLiteral("0123456789")
                                       << QStringLiteral("2020224130506");
        QTest::addRow("allowed spaces go too")
            << QStringLiteral(" 1 2 x3 ") << QStringLiteral("0123456789 ") << QStringLiteral("123");
        QTest::addRow("nothing allowed") << QStringLiteral("abc") << QStringLiteral("0") << QString();
    }
    void onlyStrNo()
    {
        QFETCH(QString, text);
        QFETCH(QString, allowed);
        QFETCH(QString, expected);
        QCOMPARE(only_str_no(text, allowed), expected);
    }

    // Expected: the text between the first front marker and the first back marker found after it.
    // It is empty when either marker is missing or when nothing lies between them.
    void valueBetween_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("expected");
        QTest::addRow("value") << QStringLiteral("x<bt>Title</bt>y") << QStringLiteral("<bt>")
                               << QStringLiteral("</bt>") << QStringLiteral("Title");
        QTest::addRow("first front marker counts") << QStringLiteral("[a]1[/a][a]2[/a]") << QStringLiteral("[a]")
                                                   << QStringLiteral("[/a]") << QStringLiteral("1");
        // The "|end" before "start|" is ignored because the search for the back marker begins
        // after the front one.
        QTest::addRow("back marker searched after the front one")
            << QStringLiteral("|end|start|v|end|") << QStringLiteral("start|") << QStringLiteral("|end")
            << QStringLiteral("v");
        // With one marker on both sides, "#a#b#" gives "a": the back marker is the next "#" after
        // the first.
        QTest::addRow("same marker both sides")
            << QStringLiteral("#a#b#") << QStringLiteral("#") << QStringLiteral("#") << QStringLiteral("a");
        QTest::addRow("back marker right after")
            << QStringLiteral("<q></q>") << QStringLiteral("<q>") << QStringLiteral("</q>") << QString();
        QTest::addRow("no front marker") << QStringLiteral("abc") << QStringLiteral("<q>") << QStringLiteral("c")
                                         << QString();
        QTest::addRow("no back marker") << QStringLiteral("<q>abc") << QStringLiteral("<q>") << QStringLiteral("</q>")
                                        << QString();
        // The front "ab" ends at index 2. The only "bb" starts at 1, which is before that point,
        // so it is not found.
        QTest::addRow("back marker overlapping the front one is not used")
            << QStringLiteral("abb") << QStringLiteral("ab") << QStringLiteral("bb") << QString();
    }
    void valueBetween()
    {
        QFETCH(QString, text);
        QFETCH(QString, front);
        QFETCH(QString, back);
        QFETCH(QString, expected);
        QCOMPARE(a_get_val_zhongjian(text, front, back), expected);
    }

    void trimSpacesOnly()
    {
        // Only the space character is trimmed; tab, CR and LF at the ends stay, and an all-space
        // text gives an empty view.
        QCOMPARE(trim_spaces(u"  \t1 2\r\n  "), QStringView(u"\t1 2\r\n"));
        QCOMPARE(trim_spaces(u"    "), QStringView());
    }

    void randomCode()
    {
        // For every seed, a 20-character request still yields text that parses as a whole number
        // within the stated bounds.
        for (std::uint64_t seed = 0; seed < 300; ++seed) {
            Rng rng(seed);
            const QString whole = random_code(20, rng);
            bool ok = false;
            const qint64 value = whole.toLongLong(&ok);
            QVERIFY(ok);
            QVERIFY2(value >= 999999 && value <= 1999997, qPrintable(whole));

            // A fresh Rng with the same seed replays the same draws, so the 4-character code must
            // be the last four characters of the longer one.
            Rng again(seed);
            const QString four = random_code(4, again);
            QCOMPARE(four.size(), 4);
            QCOMPARE(four, whole.right(4));
        }
        Rng rng(1);
        // Zero or negative lengths give an empty string.
        QCOMPARE(random_code(0, rng), QString());
        QCOMPARE(random_code(-3, rng), QString());
    }
};

QTEST_GUILESS_MAIN(TestTextRules)
#include "test_text_rules.moc"
