#pragma once
// Text rules of the utility class: cleaning pasted bet texts, cutting values
// out of tagged texts and short random digit codes.
#include <QString>
#include <QStringView>

class Rng;

// text without the space character at either end; tabs and line breaks
// are not spaces here.
QStringView trim_spaces(QStringView text);

// True when the text holds nothing but white space (spaces, tabs, line
// breaks, the full-width space), or nothing at all: a list without a bet.
bool is_blank(QStringView text);

// Every character of yuan that does not occur in mubiao (exact,
// case-sensitive) becomes a space; then spaces at both ends go and every run
// of spaces shrinks to one. Only the space character is tidied: tabs and
// line breaks that mubiao allows stay where they are. One pass, linear time.
QString only_str(QStringView yuan, QStringView mubiao);

// The characters of yuan that occur in mubiao, in order, with every space
// removed (also spaces that mubiao allows).
QString only_str_no(QStringView yuan, QStringView mubiao);

// The part of mystr between the first occurrence of q and the next
// occurrence of h after it; empty when either is missing.
QString a_get_val_zhongjian(QStringView mystr, QStringView q, QStringView h);

// The last cd characters of the decimal text of floor(r * 999999) + 999999,
// r uniform in [0, 1) (a number from 999999 to 1999997); the whole number
// when cd is at least its length, empty when cd is 0 or less.
QString random_code(int cd, Rng &rng);
