#pragma once
// 方案: a named set of 条件出号 conditions a player keeps and reuses, as the
// condition boxes hold them, and the small text file that carries one to
// another player.
//
// The file, UTF-8 or GBK, one entry a line:
//   Qimora条件方案 1
//   名称=每日一号
//   彩种=ssc            (ssc, 11x5, pk10)
//   玩法=前三组六       (a play as the toolbox lists it)
//   和值最小=10
//   ...
// The first line names the format and its version. Every other line is a
// name, "=" and a value; only conditions that are set are written. A file of
// another version, a line that cannot be read, a condition this program does
// not know or that the play does not have, or a value the condition box
// would refuse: the whole file is refused with the reason, and no condition
// is ever left out quietly.
#include "lottery/bet_shape.h"
#include "platform/outcome.h"
#include "plays/play_type.h"
#include "tools/bet_filter.h"

#include <QString>
#include <QStringView>

#include <map>

// The boxes of 条件出号 by key (the keys the toolbox remembers them by):
// sumFrom, sumTo, spanFrom, spanTo, oddEven and bigSmall ("2:1"), route,
// dans, kills, positionDans1.., positionKills1.., form0..form2 (豹子, 组三,
// 组六: "1" ticked), noConsecutive ("1") and atLeast (容错, a count). An
// absent or empty key is an empty box.
using ConditionFields = std::map<QString, QString>;

// Every key a scheme may hold, in the order a file lists them, with the
// name the file writes for it.
struct SchemeKey {
    QString key;
    QString label;
};
const std::vector<SchemeKey> &scheme_keys();

// The conditions the boxes hold for a play of `shape`, or an Unreadable
// failure naming the box that holds what cannot be read (the words the
// filter tab shows).
Result<BetConditions> read_conditions(const BetShape &shape, const ConditionFields &fields);

inline constexpr int kSchemeVersion = 1;
// The largest scheme file read; a scheme is a few hundred bytes.
inline constexpr qsizetype kMaxSchemeFileChars = 64 * 1024;

struct FilterScheme {
    QString name;
    const CheckPlay *play = nullptr; // the play it was saved for
    ConditionFields fields;          // the set boxes only
};

// A name fit for a scheme: not empty, no line break, no "=" at its start,
// at most 40 characters. An Unreadable failure says what is wrong.
Outcome check_scheme_name(const QString &name);

// The file text of a scheme, CR LF after every line.
QString scheme_file_text(const FilterScheme &scheme);

// Reads a scheme file; a Unreadable failure (TooLarge past
// kMaxSchemeFileChars) says why it is refused, by line where there is one.
Result<FilterScheme> parse_scheme_file(QStringView text);
