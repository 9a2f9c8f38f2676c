#pragma once
// The SSC page: its layout table (ssc_layout) plus what is its own: n-digit
// bets written on one line (five-star four a line), the win check and the
// big-base split that takes runs of digits.
#include "panels/lottery_page.h"
#include "platform/outcome.h"

class SscPage : public LotteryPage {
    Q_OBJECT
public:
    SscPage(QWidget *parent, Services &services, mycode &code);

    // The procedures the page is known by.
    void ssc_gn_dispatch(int index) { gn_dispatch(index); }
    void ssc_start(int type) { startPlay(type); }
    void ssc_make_bets(int count, int type) { make_bets(count, type); }
    void ssc_win_check(int index) { win_check(index); }
    void export_result_ssc(int box, int firstLabel, int secondLabel, const QString &name)
    {
        export_result(box, firstLabel, secondLabel, name);
    }
    // "粘贴大底": the clipboard's entries, their count and the two halves.
    void ssc_big_base_split();

    void clear_texts_by_list_ssc(QStringView list) { clear_texts_by_list(list); }
    void zero_counts_by_list_ssc(QStringView list) { zero_counts_by_list(list); }
    void result_box_reset_ssc(int index) { result_box_reset(index); }
    int comma_mode_ssc(int a, int b) const { return comma_mode(a, b); }

    // The most a big-base split takes: 200,000 entries (two halves of
    // 100,000), and no more characters than 200,000 five-digit bets with
    // their spaces, since showing a list costs time by its length (about
    // half a second for that much). A larger list is refused whole with a
    // message, so the window never stalls for seconds.
    static constexpr int kBigBaseCapacity = 200000;
    static constexpr int kBigBaseCharCapacity = 1200000;
    // Whether the split takes a cleaned big base of `entries` entries in
    // `chars` characters; if not, the TooLarge failure with the message.
    static Outcome bigBaseFits(qint64 entries, qint64 chars);

protected:
    void splitBigBase() override { ssc_big_base_split(); }
};
