#pragma once
// Number-string and result-text rules shared by the three lottery pages.
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// Reads a typed bet count the lenient way: blanks (space, tab, line feed)
// are ignored wherever they stand; an optional sign, digits, a decimal
// point and an exponent are read up to the first character that cannot
// continue the number; no leading number reads as 0. The value is rounded
// half to even and limited to [min, max]; values beyond 32 bits clamp too.
int count_from_text(QStringView text, int min, int max);

// Bets joined by spaces in the separator style of a list: runs of spaces
// become one space, then in mode 1 every space becomes the separator. Ends
// are not trimmed.
QString bets_text_format(QString text, int mode, const QString &separator);

// The bets whose flag is exactly 1, in bet-number order from first to last,
// one a line, each line ended by CR LF; in mode 1 each bet is followed by the
// separator. Any other mode gives empty lines. No flagged bet: empty text.
QString bets_list_join(const QList<QString> &bets, const std::vector<std::int32_t> &flags, int first, int last,
                       int mode, const QString &separator);

// Cuts the text into lines of hang x 6 characters (four five-digit bets and
// their separators for hang = 4), joined by CR LF, no break after the last.
// At most 100,000 lines are produced.
QString lines_of_bets(const QString &text, int hang);

// True when the two-digit form of i (0..30) occurs in a control-index list
// such as "07.08.09" or "07.08.".
bool index_list_has(QStringView list, int i);
