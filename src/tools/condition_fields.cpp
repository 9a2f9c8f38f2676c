#include "tools/condition_fields.h"

#include <QString>

#include <algorithm>

namespace {

bool digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString numberText(const BetShape &shape, int v)
{
    return shape.lottery == Lottery::Ssc ? QString::number(v) : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// "0到9", "01到11", "01到10".
QString rangeText(const BetShape &shape)
{
    return numberText(shape, shape.low) + QStringLiteral("到") + numberText(shape, shape.high);
}

} // namespace

WholeRange sum_range(const BetShape &shape)
{
    const int k = shape.k;
    // 组三 is a pair and one more digit: 001 and 899 at the ends.
    if (shape.kind == ShapeKind::Pair)
        return {3 * shape.low + 1, 3 * shape.high - 1};
    if (shape.kind == ShapeKind::Digits)
        return {k * shape.low, k * shape.high};
    // No number twice: the k smallest and the k largest.
    return {k * shape.low + k * (k - 1) / 2, k * shape.high - k * (k - 1) / 2};
}

WholeRange span_range(const BetShape &shape)
{
    const int high = shape.k == 1 ? 0 : shape.high - shape.low;
    if (shape.kind == ShapeKind::Pair)
        return {1, high};
    return {shape.kind == ShapeKind::Digits ? 0 : shape.k - 1, high};
}

Result<std::optional<std::pair<int, int>>> read_range_fields(QStringView from, QStringView to, QStringView what,
                                                             WholeRange allowed)
{
    const QStringView a = from.trimmed();
    const QStringView b = to.trimmed();
    if (a.isEmpty() && b.isEmpty())
        return std::optional<std::pair<int, int>>();
    // A bound past the play's own end of the range asks for nothing the
    // play's bets do not meet: it counts as that end. Only a bound that
    // leaves no bet at all (a "from" past the largest, a "to" below the
    // smallest) is refused, and so is anything but a whole number.
    const auto read = [&](QStringView field, bool isFrom) -> Result<int> {
        if (field.isEmpty())
            return isFrom ? allowed.low : allowed.high;
        // A sign, then digits: a whole number of any length.
        const bool negative = field.startsWith(u'-');
        const QStringView digits = negative || field.startsWith(u'+') ? field.sliced(1) : field;
        if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), digit))
            return failure(Failure::Kind::Unreadable, what.toString() + QStringLiteral("请填整数"));
        bool fits = false;
        const int v = field.toInt(&fits);
        const bool below = fits ? v < allowed.low : negative;
        const bool above = fits ? v > allowed.high : !negative;
        if ((isFrom && above) || (!isFrom && below))
            return failure(
                Failure::Kind::Unreadable,
                what.toString() +
                    QStringLiteral("只能填%1到%2的整数，“%3”超出了范围").arg(allowed.low).arg(allowed.high).arg(field));
        return below ? allowed.low : above ? allowed.high : v;
    };
    const Result<int> lo = read(a, true);
    if (!lo)
        return lo.failure();
    const Result<int> hi = read(b, false);
    if (!hi)
        return hi.failure();
    return std::optional(std::pair{*lo, *hi});
}

Result<std::uint32_t> read_number_field(const BetShape &shape, QStringView field, QStringView what)
{
    const auto wrong = [&](QStringView text, const QString &why) {
        return failure(Failure::Kind::Unreadable,
                       what.toString() + QStringLiteral("中的“") + text.toString() + QStringLiteral("”") + why +
                           QStringLiteral("：只能填%1的号码，用空格或逗号隔开").arg(rangeText(shape)));
    };
    std::uint32_t mask = 0;
    const auto take = [&](int v, QStringView text) -> Outcome {
        if (v < shape.low || v > shape.high)
            return wrong(text, QStringLiteral("超出了范围"));
        mask |= 1u << v;
        return {};
    };
    qsizetype i = 0;
    const qsizetype n = field.size();
    while (i < n) {
        const QChar c = field[i];
        if (c == u' ' || c == u',') {
            ++i;
            continue;
        }
        if (!digit(c)) {
            // A character outside the BMP is named whole.
            const qsizetype len = c.isHighSurrogate() && i + 1 < n ? 2 : 1;
            return wrong(field.sliced(i, len), QStringLiteral("不是号码"));
        }
        qsizetype j = i;
        while (j < n && digit(field[j]))
            ++j;
        const QStringView run = field.sliced(i, j - i);
        if (shape.lottery == Lottery::Ssc) {
            for (qsizetype t = 0; t < run.size(); ++t) {
                if (Outcome took = take(run[t].unicode() - u'0', run.sliced(t, 1)); !took)
                    return took.failure();
            }
        } else if (run.size() <= 2) {
            if (Outcome took = take(run.toInt(), run); !took)
                return took.failure();
        } else if (run.size() % 2 == 0) {
            for (qsizetype t = 0; t < run.size(); t += 2) {
                const QStringView pair = run.sliced(t, 2);
                if (Outcome took = take(pair.toInt(), pair); !took)
                    return took.failure();
            }
        } else {
            return wrong(run, QStringLiteral("无法按两位一个读成号码"));
        }
        i = j;
    }
    return mask;
}
