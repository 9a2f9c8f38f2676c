#pragma once
// How much text a toolbox list takes, checked before the text reaches a
// list, is split or laid out: a paste, a list file and a remembered file
// alike. Past a limit the text is refused whole, in the words the pages use
// for a big base, and the list keeps what it held.
#include "lottery/line_big_base.h"
#include "platform/outcome.h"

#include <QString>
#include <QStringView>

struct ListLimits {
    qint64 maxLines;     // lines holding anything but white space
    qint64 maxLineChars; // characters in one line
    qint64 maxChars;     // characters in all
};

// A list of bets (大底运算's lists, 大底验证's 号码列表): what the largest
// page big base takes. No more lines than the SSC page's entries (200,000),
// no line longer than the SSC page's whole list (a big base written on one
// line), and no more characters than the line pages' list.
inline constexpr ListLimits kBetListLimits{200000, 1200000, kLineBigBaseCharCapacity};

// A history of draws (大底验证's 开奖历史): up to 1,000,000 draws, one a line,
// a line no longer than 100 characters (the longest draw line with its issue
// number takes under 50).
inline constexpr ListLimits kDrawHistoryLimits{1000000, 100, 1000000 * 102};

// The most bytes a text within `limits` can take in UTF-8 or GBK, a UTF-8
// byte-order mark included: three bytes a character at most. A file or a
// clipboard holding more is refused before a byte of it is decoded.
qint64 max_list_bytes(const ListLimits &limits);

// Whether `text` stays within `limits`; if not, a TooLarge failure whose
// reason tells the user what is past which limit, ending with how to go on
// after `action` ("粘贴" or "载入"). One pass, stopping at the first excess.
Outcome list_fits(QStringView text, const ListLimits &limits, QStringView action);
