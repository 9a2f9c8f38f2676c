#pragma once
// The SSC page: dans, big base with its halves, and the two- to five-star
// direct-selection columns; every button of the page enters ssc_gn_dispatch.
#include "panels/lottery_page.h"

struct SscPlay;

class SscPage : public LotteryPage {
    Q_OBJECT
public:
    SscPage(QWidget *parent, Services &services, mycode &code);

    void ssc_gn_dispatch(int index);
    void ssc_start(int type);
    void ssc_make_bets(int count, const SscPlay &play);
    // Runs on every change of an SSC text box; acts for the win-check boxes.
    void ssc_win_check(int index);
    // "粘贴大底": the clipboard's entries, their count and the two halves.
    void ssc_big_base_split();

    void clear_texts_by_list_ssc(QStringView list) { clear_texts_by_list(list); }
    void zero_counts_by_list_ssc(QStringView list) { zero_counts_by_list(list); }
    void result_box_reset_ssc(int index) { result_box_reset(index); }
    int comma_mode_ssc(int a, int b) const { return comma_mode(a, b); }

    // The placeholders, as the boxes show them at start.
    static QString resultPlaceholder(int maxCount);
    static const QString bigBasePlaceholder;

    // The most entries a big-base split takes (two halves of 100,000); a
    // longer list is refused whole with a message.
    static constexpr int kBigBaseCapacity = 200000;
    // The text of a refused big base of `entries` entries.
    static QString bigBaseTooManyMessage(qint64 entries);

private:
    void buildLayout();
    // True while result box `box` shows its placeholder rather than bets.
    bool shows_placeholder(int box) const;
};
