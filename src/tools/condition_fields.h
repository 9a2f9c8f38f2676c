#pragma once
// The condition fields of 条件出号 read from what the player typed, each
// refusal naming the field and what is wrong with it.
#include "lottery/bet_shape.h"
#include "platform/outcome.h"

#include <QStringView>

#include <cstdint>
#include <optional>
#include <utility>

struct WholeRange {
    int low;
    int high;
};

// The sums and spans the bets of a shape have, smallest to largest.
WholeRange sum_range(const BetShape &shape);
WholeRange span_range(const BetShape &shape);

// A range typed in two fields, `what` naming them (和值, 跨度): an empty field
// leaves that end open (at the ends of `allowed`), two empty fields set no
// range. A bound beyond its own end of `allowed` counts as that end;
// anything but a whole number, or a bound that leaves nothing of `allowed`
// (a "from" above it, a "to" below it), is an Unreadable failure saying
// which and why.
Result<std::optional<std::pair<int, int>>> read_range_fields(QStringView from, QStringView to, QStringView what,
                                                             WholeRange allowed);

// The numbers typed into a number field (胆码, 杀号, 定位胆), `what` naming
// it: SSC digits, written side by side or separated; 11x5 and PK10 numbers
// of one or two digits, or a longer run of even length read two digits a
// number; spaces and commas separate. Any count of numbers, repeats
// included. A bit mask with bit v set for number v, or an Unreadable
// failure naming the first character or number that is wrong.
Result<std::uint32_t> read_number_field(const BetShape &shape, QStringView field, QStringView what);
