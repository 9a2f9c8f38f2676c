/*
 * Tests the toolbox's condition fields. read_number_field turns a field's text into a bit mask of
 * numbers or refuses it with a reason. read_range_fields turns a from and a to into an optional
 * sum range, clamped to what the play allows or refused with a reason. sum_range and span_range
 * are checked against the extremes found by enumerating every bet with bet_numbers. Rows pick one
 * of three shapes from kShapes by index.
 */
#include "tools/condition_fields.h"

#include "lottery/bet_shape.h"

#include <QTest>

namespace {

// Index 0 is the SSC three-digit shape, 1 the 11x5 choose-five combination and 2 the PK10
// two-number shape; the data rows name them by these indexes.
const BetShape kShapes[] = {ssc_shape(3), c11x5_shape(ShapeKind::Combination, 5), pk10_shape(2)};

} // namespace

class TestConditionFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A number field reads any count of numbers, repeats included; what it
    // refuses is named with the field and the thing that is wrong.
    void numberFields_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("field");
        // Bit v is set for number v, so 0x7FE holds bits 1 to 10, that is 01 through 10.
        QTest::addColumn<uint>("mask");    // when read
        QTest::addColumn<QString>("said"); // when refused
        QTest::addRow("empty") << 0 << "" << 0u << "";
        // SSC reads one digit per number, so "09, 5" gives 0, 9 and 5, and 33 sevens give only bit
        // 7.
        QTest::addRow("ssc side by side and separated") << 0 << "09, 5" << ((1u << 0) | (1u << 9) | (1u << 5)) << "";
        QTest::addRow("ssc 33 digits") << 0 << QString(33, u'7') << (1u << 7) << "";
        QTest::addRow("11x5 forty numbers, repeats")
            << 1 << QStringLiteral("01 02 03 04 05 06 07 08 09 10 ").repeated(4) << 0x7FEu << "";
        // Eleven-by-five numbers are read two digits at a time, so a run "0111" yields 01 and 11,
        // and a three-digit run cannot be split.
        QTest::addRow("11x5 pairs in one run") << 1 << "0111 5" << ((1u << 1) | (1u << 11) | (1u << 5)) << "";
        QTest::addRow("pk10 a hundred numbers") << 2 << QStringLiteral("10,").repeated(100) << (1u << 10) << "";
        QTest::addRow("11x5 zero") << 1 << "01 00" << 0u << "胆码中的“00”超出了范围：只能填01到11的号码";
        QTest::addRow("pk10 eleven") << 2 << "11" << 0u << "胆码中的“11”超出了范围：只能填01到10的号码";
        QTest::addRow("11x5 odd run") << 1 << "011" << 0u << "胆码中的“011”无法按两位一个读成号码";
        QTest::addRow("letter") << 2 << "01 a5" << 0u << "胆码中的“a”不是号码：只能填01到10的号码";
        QTest::addRow("ssc full-width comma") << 0 << "1，2" << 0u << "胆码中的“，”不是号码：只能填0到9的号码";
    }
    void numberFields()
    {
        QFETCH(int, shape);
        QFETCH(QString, field);
        QFETCH(uint, mask);
        QFETCH(QString, said);
        const Result<std::uint32_t> read = read_number_field(kShapes[shape], field, u"胆码");
        // The field is read exactly when no reason is expected. Reasons are matched by their
        // start, so text after the expected prefix is not checked.
        QCOMPARE(read.ok(), said.isEmpty());
        if (read)
            QCOMPARE(uint(*read), mask);
        else
            QVERIFY2(read.reason().startsWith(said), qPrintable(read.reason()));
    }

    // 和值 and 跨度: a whole number within what the play's bets have; a
    // number too large for any bet is named as such, not as "no number".
    void rangeFields_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // low of -1 marks a row where nothing is read, because both fields are empty.
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("said");
        QTest::addRow("both empty") << 0 << ""
                                    << "" << -1 << -1 << "";
        // An open end takes the play's extreme: SSC three-digit sums run 0-27, so "10" and nothing
        // gives 10-27.
        QTest::addRow("ssc open end") << 0 << "10"
                                      << "" << 10 << 27 << "";
        // Five of 01-11 sum at least 1+2+3+4+5 = 15 and at most 7+8+9+10+11 = 45. A from of only
        // spaces counts as empty.
        QTest::addRow("11x5 open start") << 1 << " "
                                         << "30" << 15 << 30 << "";
        QTest::addRow("the extremes") << 2 << "3"
                                      << "19" << 3 << 19 << "";
        QTest::addRow("not a number") << 0 << "1x"
                                      << "" << 0 << 0 << "和值请填整数";
        // A from above the largest sum, or a to below the smallest, reaches no bet and is refused
        // with the range named, even when the number is too large for an int.
        QTest::addRow("a from past the largest sum") << 0 << "28"
                                                     << "" << 0 << 0 << "和值只能填0到27的整数，“28”超出了范围";
        QTest::addRow("a to below the smallest sum") << 1 << ""
                                                     << "14" << 0 << 0 << "和值只能填15到45的整数，“14”超出了范围";
        QTest::addRow("a from past any int") << 0 << "99999999999"
                                             << "" << 0 << 0 << "和值只能填0到27的整数，“99999999999”超出了范围";
        // Bounds that still overlap the sums are clamped: on PK10 two-number sums of 3-19, -5
        // becomes 3 and 99999999999 becomes 19.
        QTest::addRow("bounds beyond the sums count as their ends") << 2 << "-5"
                                                                    << "99999999999" << 3 << 19 << "";
        QTest::addRow("a from below the sums") << 2 << "0"
                                               << "10" << 3 << 10 << "";
    }
    void rangeFields()
    {
        QFETCH(int, shape);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, said);
        const auto read = read_range_fields(from, to, u"和值", sum_range(kShapes[shape]));
        QCOMPARE(read.ok(), said.isEmpty());
        if (!read) {
            // A refused range's reason must match in full, not just by its start.
            QCOMPARE(read.reason(), said);
            return;
        }
        // The outer result holds an optional range, empty only when both fields are empty.
        QCOMPARE(read->has_value(), low >= 0);
        if (*read)
            QCOMPARE(**read, std::pair(low, high));
    }

    // The ranges are those of the bets themselves: every bet's sum and span
    // lies within, and both ends are met.
    void rangesAreThoseOfTheBets_data()
    {
        QTest::addColumn<int>("shape");
        for (int i = 0; i < int(std::size(kShapes)); ++i)
            QTest::addRow("%d", i) << i;
    }
    void rangesAreThoseOfTheBets()
    {
        QFETCH(int, shape);
        const BetShape &s = kShapes[shape];
        // The start values lie outside any sum or span, so the first bet replaces them.
        int sums[2] = {1 << 30, -1}, spans[2] = {1 << 30, -1};
        for (int o = 0; o < s.total(); ++o) {
            const BetNumbers n = bet_numbers(s, o);
            int sum = 0, lo = 99, hi = -1;
            for (int i = 0; i < s.k; ++i) {
                sum += n[std::size_t(i)];
                lo = std::min(lo, n[std::size_t(i)]);
                hi = std::max(hi, n[std::size_t(i)]);
            }
            sums[0] = std::min(sums[0], sum);
            sums[1] = std::max(sums[1], sum);
            spans[0] = std::min(spans[0], hi - lo);
            spans[1] = std::max(spans[1], hi - lo);
        }
        QCOMPARE(sum_range(s).low, sums[0]);
        QCOMPARE(sum_range(s).high, sums[1]);
        QCOMPARE(span_range(s).low, spans[0]);
        QCOMPARE(span_range(s).high, spans[1]);
    }
};

QTEST_GUILESS_MAIN(TestConditionFields)
#include "test_condition_fields.moc"
