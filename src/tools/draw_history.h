#pragma once
// 开奖历史: the past draws of one lottery, kept oldest first and merged by
// issue number, and the file they are kept in between runs.
#include "platform/outcome.h"
#include "tools/draw_check.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

// More draws than a desktop tool keeps: about three thousand years of a
// lottery drawn every ten minutes, and some hundred megabytes of memory.
inline constexpr int kMaxHistoryDraws = 1000000;

// The issue numbers in draw order: part by part ("20240101-023" has two),
// each part by its value, so "20240101-9" comes before "20240101-10".
bool issue_before(QStringView a, QStringView b);

struct HistoryMerge {
    std::vector<Draw> draws;             // the history after the merge, oldest first
    int added = 0;                       // draws new to the history
    std::vector<DrawProblem> problems;   // lines skipped: unreadable, refused or in conflict
    std::vector<DrawProblem> duplicates; // lines the history already held, number for number
};

// Merges the draws written in `text` (the forms the batch check reads) into
// `history`. A draw whose issue the history holds with the same numbers is
// a duplicate; with other numbers it is a conflict and skipped, the stored
// draw kept; two lines of the text that give one issue different numbers
// are both skipped: nothing is guessed. Draws without an issue number go
// after the history in the order written, but only into a history without
// issue numbers: among numbered draws they have no place, and are skipped.
// A merge past `limit` draws, or a text of more lines than that, is a
// TooLarge failure and changes nothing.
Result<HistoryMerge> merge_draw_history(Lottery lottery, const std::vector<Draw> &history, QStringView text,
                                        int limit = kMaxHistoryDraws);

// The history as a file: one draw a line, the issue (if any), a tab and
// the numbers as the lottery writes them, CR LF after each; UTF-8.
QByteArray history_file_bytes(const std::vector<Draw> &draws);
// The same lines as text, for export.
QString history_text(const std::vector<Draw> &draws);

// The history in a file written by history_file_bytes (or by hand in the
// forms the batch check reads): the merge of its text into nothing.
Result<HistoryMerge> read_history_text(Lottery lottery, QStringView text);

// "history_ssc.txt", "history_11x5.txt", "history_pk10.txt".
QString history_file_name(Lottery lottery);
