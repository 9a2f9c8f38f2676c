// The draw history of 大底验证: every line holding more than white space is
// either one draw or one skipped line, in order, with its own number; a draw
// holds the lottery's count of numbers, each in range and (11x5, PK10) none
// twice, written as the lottery writes them; and that writing read again is
// the same draw. The digits of a draw's numbers stand in its line in order.
#include "fuzz_input.h"

#include "tools/draw_check.h"

#include <QStringList>

namespace {

QStringList linesOf(const QString &text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    return normal.split(u'\n');
}

// Whether `numbers`, as digits, stand in `line` in this order.
bool digitsInOrder(const QString &line, const QString &numbers)
{
    qsizetype at = 0;
    for (QChar c : numbers) {
        if (c < u'0' || c > u'9')
            continue;
        at = line.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const Lottery lottery = kAllLotteries[in.byte() % 3];
    const QString text = in.text();
    const DrawHistory history = parse_draw_history(lottery, text);

    const QStringList lines = linesOf(text);
    std::size_t d = 0, p = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        const QString line = lines[i].trimmed();
        const bool isDraw = d < history.draws.size() && history.draws[d].line == number;
        const bool isProblem = p < history.problems.size() && history.problems[p].line == number;
        FUZZ_CHECK(!(isDraw && isProblem));
        FUZZ_CHECK((isDraw || isProblem) == !line.isEmpty());
        if (isProblem) {
            FUZZ_CHECK(history.problems[p].text == line);
            FUZZ_CHECK(!history.problems[p].reason.isEmpty());
            ++p;
        }
        if (!isDraw)
            continue;
        const Draw &draw = history.draws[d++];
        const int n = draw_size(lottery);
        const int low = lottery == Lottery::Ssc ? 0 : 1;
        const int high = lottery == Lottery::Ssc ? 9 : lottery == Lottery::C11x5 ? 11 : 10;
        std::uint32_t seen = 0;
        for (int k = 0; k < n; ++k) {
            const int v = draw.numbers[std::size_t(k)];
            FUZZ_CHECK(v >= low && v <= high);
            FUZZ_CHECK(lottery == Lottery::Ssc || !(seen & (1u << v)));
            seen |= 1u << v;
        }
        QString written = draw.issue;
        for (int k = 0; k < n; ++k)
            written += QString::number(draw.numbers[std::size_t(k)]);
        FUZZ_CHECK(digitsInOrder(line, written));
        const DrawHistory again = parse_draw_history(lottery, draw.text);
        FUZZ_CHECK(again.draws.size() == 1 && again.problems.empty());
        FUZZ_CHECK(again.draws[0].numbers == draw.numbers && again.draws[0].issue.isEmpty());
    }
    FUZZ_CHECK(d == history.draws.size() && p == history.problems.size());
    return 0;
}
