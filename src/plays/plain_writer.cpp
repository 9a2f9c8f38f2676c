/*
 * Writes each marked bet into the full list and into its half's list (1 or 2); marks of 0 or above
 * 2 are skipped. Non-positional SSC shapes are joined on one line; every other shape gets one bet
 * per CR LF line.
 */
#include "plays/plain_writer.h"

PlayBets plain_bet_lines(const PlayType &play, HalfMarks marks, bool comma)
{
    PlayBets out;
    out.firstCount = marks.firstCount;
    out.secondCount = marks.secondCount;
    const BetShape &shape = play.shape;
    const bool oneLine = shape.lottery == Lottery::Ssc && shape.kind != ShapeKind::Positional;
    const QString crlf = QStringLiteral("\r\n");
    // Index 0 is never used, because h is 1 or 2 once past the check below.
    QString *lists[3] = {nullptr, &out.firstHalf, &out.secondHalf};
    for (std::size_t o = 0; o < marks.half.size(); ++o) {
        const std::uint8_t h = marks.half[o];
        if (h == 0 || h > 2)
            continue;
        const QString bet = bet_text(shape, bet_numbers(shape, int(o)));
        for (QString *list : {&out.all, lists[h]}) {
            if (oneLine) {
                if (!list->isEmpty())
                    *list += comma ? u',' : u' ';
                *list += bet;
            } else {
                *list += bet;
                if (comma)
                    *list += u',';
                *list += crlf;
            }
        }
    }
    return out;
}
