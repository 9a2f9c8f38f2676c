// The condition fields of 条件出号: a number field reads exactly the numbers
// a plain reading of the rule finds, any count of them; a refusal is an
// Unreadable failure naming the field; what the page rule reads as a set of
// numbers reads the same here. A range reads whole numbers, a bound beyond
// the play's sums counting as their end, or is refused, in words that say
// which.
#include "fuzz_input.h"

#include "lottery/bet_shape.h"
#include "tools/condition_fields.h"

#include <QStringList>

namespace {

const BetShape kShapes[] = {ssc_shape(2), ssc_shape(5), c11x5_shape(ShapeKind::Combination, 5),
                            c11x5_shape(ShapeKind::Arrangement, 2), pk10_shape(6)};

// The rule written the plain way: cut at spaces and commas, read each piece.
std::optional<std::uint32_t> expectedMask(const BetShape &shape, const QString &field)
{
    std::uint32_t mask = 0;
    QString normal = field;
    normal.replace(u',', u' ');
    for (const QString &piece : normal.split(u' ', Qt::SkipEmptyParts)) {
        for (QChar c : piece) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        QList<int> values;
        if (shape.kind == ShapeKind::Digits) {
            for (QChar c : piece)
                values << c.unicode() - u'0';
        } else if (piece.size() <= 2) {
            values << piece.toInt();
        } else if (piece.size() % 2 == 0) {
            for (qsizetype i = 0; i < piece.size(); i += 2)
                values << piece.mid(i, 2).toInt();
        } else {
            return std::nullopt;
        }
        for (int v : values) {
            if (v < shape.low || v > shape.high)
                return std::nullopt;
            mask |= 1u << v;
        }
    }
    return mask;
}

// A whole number typed: sign and digits only; nothing when it is not one.
std::optional<qlonglong> wholeNumber(const QString &typed)
{
    const QString t = typed.trimmed();
    QString digits = t.startsWith(u'-') || t.startsWith(u'+') ? t.mid(1) : t;
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // Past any sum: the exact value does not matter.
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    const qlonglong v = digits.size() > 9 ? 1000000000LL : digits.toLongLong();
    return t.startsWith(u'-') ? -v : v;
}

} // namespace

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const BetShape &shape = kShapes[in.byte() % std::size(kShapes)];
    const QString field = in.text();
    const QString from = in.text();
    const QString to = in.text();

    const Result<std::uint32_t> read = read_number_field(shape, field, u"胆码");
    const std::optional<std::uint32_t> expected = expectedMask(shape, field);
    FUZZ_CHECK(read.ok() == expected.has_value());
    if (read) {
        FUZZ_CHECK(*read == *expected);
    } else {
        FUZZ_CHECK(read.failure().kind == Failure::Kind::Unreadable);
        FUZZ_CHECK(read.reason().startsWith(QStringLiteral("胆码中的“")));
    }
    // Whatever the older reading of a number set takes, this reads alike.
    if (const std::optional<std::uint32_t> set = parse_number_set(shape, field))
        FUZZ_CHECK(read.ok() && *read == *set);

    const WholeRange sums = sum_range(shape);
    const auto range = read_range_fields(from, to, u"和值", sums);
    if (from.trimmed().isEmpty() && to.trimmed().isEmpty()) {
        FUZZ_CHECK(range.ok() && !range->has_value());
        return 0;
    }
    const auto bound = [&](const QString &typed, int open) -> std::optional<qlonglong> {
        return typed.trimmed().isEmpty() ? std::optional<qlonglong>(open) : wholeNumber(typed);
    };
    const std::optional<qlonglong> lo = bound(from, sums.low);
    const std::optional<qlonglong> hi = bound(to, sums.high);
    // A bound beyond its own end counts as that end; one that leaves no sum
    // is refused.
    const bool loFails = !lo || *lo > sums.high;
    const bool hiFails = !hi || *hi < sums.low;
    FUZZ_CHECK(range.ok() == (!loFails && !hiFails));
    if (range) {
        FUZZ_CHECK(range->has_value());
        FUZZ_CHECK((*range)->first == std::max<qlonglong>(*lo, sums.low));
        FUZZ_CHECK((*range)->second == std::min<qlonglong>(*hi, sums.high));
    } else {
        FUZZ_CHECK(range.failure().kind == Failure::Kind::Unreadable);
        // The first bound that fails says why: no number, or out of range.
        const std::optional<qlonglong> first = loFails ? lo : hi;
        if (!first)
            FUZZ_CHECK(range.reason() == QStringLiteral("和值请填整数"));
        else
            FUZZ_CHECK(
                range.reason().startsWith(QStringLiteral("和值只能填%1到%2的整数").arg(sums.low).arg(sums.high)));
    }
    return 0;
}
