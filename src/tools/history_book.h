#pragma once
// The draw histories of the three lotteries, each kept in a file of its own
// in the user's data folder and read the first time it is wanted.
#include "platform/outcome.h"
#include "tools/draw_history.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class HistoryBook {
public:
    // folder: where the files go (created on the first write); empty keeps
    // the histories for this run only.
    explicit HistoryBook(QString folder);

    // The lottery's draws, oldest first; a file that cannot be read is an
    // empty history (and a line in the log).
    const std::vector<Draw> &draws(Lottery lottery);

    // Merges the text into the lottery's history and writes the file. On a
    // failure (too many draws, a write the disk refuses) the history and
    // its file stay as they were.
    Result<HistoryMerge> merge(Lottery lottery, QStringView text);

    QString path(Lottery lottery) const;

private:
    QString folder_;
    std::array<std::optional<std::vector<Draw>>, 3> draws_;
};
