#pragma once
// One lottery page of the main window, its controls found by their role
// from the page's own table: a test asks for "the start button of the
// five-star column" or "the big base's comma button", never for an element
// number. The numbers live in the tables alone.
#include "window_fixture.h"

#include "panels/c11x5_page.h"
#include "panels/page_layout.h"
#include "panels/pk10_page.h"
#include "panels/ssc_page.h"
#include "plays/play_type.h"

#include <QMap>
#include <QTest>

#include <algorithm>

// The layout table of lottery 0 SSC, 1 11x5, 2 PK10.
inline const PageLayout &page_layout_of(int lottery)
{
    return lottery == 0 ? ssc_layout() : lottery == 1 ? c11x5_layout() : pk10_layout();
}

inline const char *lottery_name(int lottery)
{
    return lottery == 0 ? "SSC" : lottery == 1 ? "11x5" : "PK10";
}

// The controls of one play-type column.
struct ColumnControls {
    const ColumnLayout *row = nullptr;
    const PlayType *play = nullptr;
    TextBox *result = nullptr;
    TextBox *count = nullptr;
    TextBox *win = nullptr;
    VbLabel *firstCount = nullptr;
    VbLabel *secondCount = nullptr;
    VbLabel *winLabel = nullptr;
    VbButton *clear = nullptr;
    VbButton *help = nullptr;  // null where the column has no "说明"
    VbButton *space = nullptr; // "空格" or "换行"
    VbButton *comma = nullptr;
    VbButton *start = nullptr;
    VbButton *copyAll = nullptr;
    VbButton *exportList = nullptr;
    VbButton *copyFirst = nullptr;
    VbButton *copySecond = nullptr;
};

// The big base, its halves and their buttons.
struct BigBaseControls {
    TextBox *box = nullptr;
    TextBox *first = nullptr;
    TextBox *second = nullptr;
    VbLabel *count = nullptr;
    VbLabel *firstCount = nullptr;
    VbLabel *secondCount = nullptr;
    VbButton *clear = nullptr;
    VbButton *paste = nullptr;
    VbButton *space = nullptr;
    VbButton *comma = nullptr;
    VbButton *copyFirst = nullptr;
    VbButton *copySecond = nullptr;
};

// One "出胆" row.
struct DansControls {
    const DansRow *row = nullptr;
    TextBox *box = nullptr;
    VbButton *pick = nullptr;
    VbButton *copy = nullptr;
};

// The controls of column c (in table order) of a page, found through its
// table; for the benchmarks too, which build the window themselves.
inline ColumnControls column_controls(const LotteryPage &page, int c)
{
    const ColumnLayout &r = page.layout().columns[std::size_t(c)];
    ColumnControls k;
    k.row = &r;
    k.play = r.play;
    k.result = page.canshu(r.resultBox);
    k.count = page.canshu(r.countBox);
    k.win = page.canshu(r.winBox);
    k.firstCount = page.zhushu(r.firstLabel);
    k.secondCount = page.zhushu(r.secondLabel);
    k.winLabel = page.dj(r.winLabel);
    k.clear = page.gn(r.clearButton);
    k.help = r.helpButton >= 0 ? page.gn(r.helpButton) : nullptr;
    k.space = page.gn(r.firstSeparator);
    k.comma = page.gn(r.commaSeparator);
    k.start = page.gn(r.startButton);
    k.copyAll = page.gn(r.copyAllButton);
    k.exportList = page.gn(r.exportButton);
    k.copyFirst = page.gn(r.copyFirstButton);
    k.copySecond = page.gn(r.copySecondButton);
    return k;
}

// The column of a page type code (2 for 二星直选 / 前二直选 ...); empty
// when the page has none.
inline ColumnControls column_of_type(const LotteryPage &page, int type)
{
    const std::span<const ColumnLayout> columns = page.layout().columns;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].play->pageType == type)
            return column_controls(page, int(c));
    }
    return {};
}

inline BigBaseControls big_base_controls(const LotteryPage &page)
{
    const BigBaseLayout &b = page.layout().bigBase;
    BigBaseControls k;
    k.box = page.canshu(b.box);
    k.first = page.canshu(b.firstBox);
    k.second = page.canshu(b.secondBox);
    k.count = page.zhushu(b.countLabel);
    k.firstCount = page.zhushu(b.firstLabel);
    k.secondCount = page.zhushu(b.secondLabel);
    k.clear = page.gn(b.clearButton);
    k.paste = page.gn(b.pasteButton);
    k.space = page.gn(b.firstSeparator);
    k.comma = page.gn(b.commaSeparator);
    k.copyFirst = page.gn(b.copyFirst);
    k.copySecond = page.gn(b.copySecond);
    return k;
}

// Every text, tag, caption and colour the page shows, by object name.
inline QMap<QString, QString> page_snapshot(const LotteryPage &page)
{
    QMap<QString, QString> s;
    for (QWidget *w : page.findChildren<QWidget *>()) {
        if (const auto *t = dynamic_cast<const TextBox *>(w))
            s.insert(w->objectName(), t->text() + u'|' + t->tag() + u'|' + QString::number(t->foreColor()));
        else if (const auto *l = qobject_cast<const VbLabel *>(w))
            s.insert(w->objectName(), l->text());
        else if (const auto *b = qobject_cast<const VbButton *>(w))
            s.insert(w->objectName(), b->text() + u'|' + b->tag() + u'|' + QString::number(b->backColor()) + u'|' +
                                          QString::number(int(b->isEnabled())));
    }
    return s;
}

// The page of one lottery and its controls by role. The window is built
// over the test doubles of WindowFixture; the lottery's page is brought to
// the front as the selector does it.
struct PageFixture : WindowFixture {
    const int lottery;
    const PageLayout &layout;

    explicit PageFixture(int lotteryIndex, bool show = true)
        : WindowFixture(show), lottery(lotteryIndex), layout(page_layout_of(lotteryIndex))
    {
        if (lottery != 0)
            click(QStringLiteral("Cding_%1").arg(lottery));
    }

    LotteryPage *shown() const { return page(lottery); }

    // Elements of the page's arrays, by the numbers a table row holds.
    VbButton *gn(int i) const { return shown()->gn(i); }
    TextBox *canshu(int i) const { return shown()->canshu(i); }
    VbLabel *zhushu(int i) const { return shown()->zhushu(i); }
    VbLabel *dj(int i) const { return shown()->dj(i); }

    int columnCount() const { return int(layout.columns.size()); }
    // Column c in table order.
    ColumnControls column(int c) const { return column_controls(*shown(), c); }
    // The column of a page type code (2 for 二星直选 / 前二直选 ...).
    ColumnControls columnOfType(int type) const { return column_of_type(*shown(), type); }
    const ColumnState &state(int c) const { return shown()->columnState(c); }

    BigBaseControls bigBase() const { return big_base_controls(*shown()); }
    const BigBaseState &bigBaseState() const { return shown()->bigBaseState(); }

    // One past the largest button number the table names: no button there.
    int buttonsEnd() const
    {
        int end = 0;
        const auto see = [&end](std::initializer_list<int> indexes) {
            for (int i : indexes)
                end = std::max(end, i + 1);
        };
        for (const DansRow &r : layout.dans.rows)
            see({r.pickButton, r.copyButton});
        const BigBaseLayout &b = layout.bigBase;
        see({b.clearButton, b.pasteButton, b.firstSeparator, b.commaSeparator, b.copyFirst, b.copySecond});
        for (const ColumnLayout &c : layout.columns)
            see({c.clearButton, c.helpButton, c.firstSeparator, c.commaSeparator, c.startButton, c.copyAllButton,
                 c.exportButton, c.copyFirstButton, c.copySecondButton});
        return end;
    }

    int dansCount() const { return int(layout.dans.rows.size()); }
    DansControls dans(int r) const
    {
        const DansRow &row = layout.dans.rows[std::size_t(r)];
        return {&row, canshu(row.box), gn(row.pickButton), gn(row.copyButton)};
    }

    QMap<QString, QString> snapshot() const { return page_snapshot(*shown()); }

    // Types the count into column c and presses its "开始出号".
    void generate(int c, const QString &typed) const
    {
        const ColumnControls k = column(c);
        k.count->setText(typed);
        k.start->click();
    }
    // After a generation of `drawn` bets into column c: the column holds
    // it, its state has the half sizes (odd draws first), and the half
    // buttons copy the state's halves.
    void verifyGenerated(int c, int drawn)
    {
        const ColumnState &s = state(c);
        QVERIFY(s.holdsGeneration());
        QCOMPARE(s.firstCount, drawn - drawn / 2);
        QCOMPARE(s.secondCount, drawn / 2);
        const ColumnControls k = column(c);
        QCOMPARE(copied(k.copyFirst), s.firstHalf);
        QCOMPARE(copied(k.copySecond), s.secondHalf);
    }
    // What a press of the button leaves on the clipboard; a button that
    // copies nothing leaves the marker.
    QString copied(VbButton *button)
    {
        clipboard.content = QStringLiteral("<untouched>");
        button->click();
        return clipboard.content;
    }
    // A desktop folder of its own, so that only the exports stand in it.
    bool useDesk()
    {
        desktop.folder = dir.filePath(QStringLiteral("desk"));
        return QDir().mkpath(desktop.folder);
    }
};
