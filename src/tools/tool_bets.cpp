/*
 * Feeds toolbox lists of ordinals into a play type's own bet writer, and builds the names of
 * exported files.
 */
#include "tools/tool_bets.h"

#include "lottery/draw.h"

PlayBets tool_bet_texts(const PlayType &play, std::vector<std::uint8_t> half, bool comma)
{
    HalfMarks marks;
    // The counts of the two halves travel with the marks, so the play's writer receives them
    // alongside the marks themselves.
    const HalfCounts counts = count_halves(half);
    marks.firstCount = counts.first;
    marks.secondCount = counts.second;
    marks.half = std::move(half);
    // The play type's own writer, so the tools' lists read like the pages'.
    return play.bets(std::move(marks), comma);
}

std::vector<std::uint8_t> alternate_halves(int total, const std::vector<std::uint32_t> &ordinals)
{
    // Unlisted ordinals stay 0; listed ones take 1, 2, 1, 2 in list order, so ordinals 7, 3, 9
    // give half[7] = 1, half[3] = 2, half[9] = 1.
    std::vector<std::uint8_t> half(std::size_t(total), 0);
    std::uint8_t next = 1;
    for (std::uint32_t o : ordinals) {
        half[o] = next;
        next = next == 1 ? 2 : 1;
    }
    return half;
}

QString tool_export_name(QStringView tool, const CheckPlay &play)
{
    // Indexed by the lottery's enum value; the name is the tool, then the lottery, then the play's
    // title.
    static constexpr QStringView lotteries[] = {u"时时彩", u"11选5", u"PK10"};
    QString name = tool.toString();
    name += lotteries[int(play.shape.lottery)];
    name += play.title;
    return name;
}
