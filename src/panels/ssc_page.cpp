#include "panels/ssc_page.h"

#include "lottery/line_big_base.h"
#include "panels/mycode.h"
#include "platform/services.h"
#include "ssc/ssc_big_base.h"

// Where every control of the page stands: the only place its element
// indexes are written.
const PageLayout &ssc_layout()
{
    const auto play = [](int type) { return page_play(Lottery::Ssc, type); };
    // The table reads best as a table.
    // clang-format off
    static const DansRow dans[] = {
        {.caption = u"二星随机五胆", .k = 5, .box = 0, .pickButton = 0, .copyButton = 1},
        {.caption = u"三星随机五胆", .k = 5, .box = 1, .pickButton = 2, .copyButton = 3},
        {.caption = u"四星随机五胆", .k = 5, .box = 2, .pickButton = 4, .copyButton = 5},
        {.caption = u"五星随机五胆", .k = 5, .box = 3, .pickButton = 6, .copyButton = 7},
    };
    static const ColumnLayout columns[] = {
    {.play = play(2), .left = 4290,
     .resultBox = 7, .countBox = 8, .winBox = 9,
     .firstLabel = 3, .secondLabel = 4, .winLabel = 0,
     .clearButton = 14, .firstSeparator = 15, .commaSeparator = 16,
     .startButton = 17, .copyAllButton = 18, .exportButton = 19,
     .copyFirstButton = 20, .copySecondButton = 21},
    {.play = play(3), .left = 6960,
     .resultBox = 10, .countBox = 11, .winBox = 12,
     .firstLabel = 5, .secondLabel = 6, .winLabel = 1,
     .clearButton = 22, .firstSeparator = 23, .commaSeparator = 24,
     .startButton = 25, .copyAllButton = 26, .exportButton = 27,
     .copyFirstButton = 28, .copySecondButton = 29},
    {.play = play(4), .left = 9660,
     .resultBox = 13, .countBox = 14, .winBox = 15,
     .firstLabel = 7, .secondLabel = 8, .winLabel = 2,
     .clearButton = 30, .firstSeparator = 31, .commaSeparator = 32,
     .startButton = 33, .copyAllButton = 34, .exportButton = 35,
     .copyFirstButton = 36, .copySecondButton = 37},
    {.play = play(5), .left = 12360,
     .resultBox = 16, .countBox = 17, .winBox = 18,
     .firstLabel = 9, .secondLabel = 10, .winLabel = 3,
     .clearButton = 38, .firstSeparator = 39, .commaSeparator = 40,
     .startButton = 41, .copyAllButton = 42, .exportButton = 43,
     .copyFirstButton = 44, .copySecondButton = 45},
    };
    static const PageLayout layout{
        .pageIndex = 0,
        .buttons = u"C_ssc_gn", .texts = u"T_ssc_canshu", .counts = u"Lssc_zhushu", .winLabels = u"Lssc_dj",
        .firstSeparatorCaption = u"空格", .placeholderColor = colors::placeholderGrey, .winCheck = true,
        .dans = {.panelIndex = 0, .rowPitch = 360, .height = 1500, .pool = u"0 1 2 3 4 5 6 7 8 9", .noSpaces = true,
                 .rows = dans},
        .bigBase = {.panel = QRect(30, 3750, 4245, 2325), .placeholder = u"大底格式支持空格,逗号或者换行隔开",
                    .box = 4, .firstBox = 5, .secondBox = 6,
                    .clearButton = 8, .pasteButton = 9, .firstSeparator = 10, .commaSeparator = 11,
                    .copyFirst = 12, .copySecond = 13,
                    .countLabel = 0, .firstLabel = 1, .secondLabel = 2},
        .columns = columns,
    };
    // clang-format on
    return layout;
}

SscPage::SscPage(QWidget *parent, Services &services, mycode &code) : LotteryPage(parent, ssc_layout(), services, code)
{
}

Outcome SscPage::bigBaseFits(qint64 entries, qint64 chars)
{
    return big_base_fits(entries, chars, kBigBaseCapacity, kBigBaseCharCapacity);
}

void SscPage::ssc_big_base_split()
{
    const BigBaseLayout &big = layout().bigBase;
    TextBox *all = canshu(big.box);
    TextBox *first = canshu(big.firstBox);
    TextBox *second = canshu(big.secondBox);
    // A clipboard that gives no text leaves the big base as it was.
    const PasteRead read = code_.read_ztb();
    if (read.state != PasteRead::State::Text) {
        services_.messages->show(read.notice, QStringLiteral("提示"));
        return;
    }
    emptyBigBase();
    services_.loop->yield();

    // Every run of other characters separates two entries.
    const QString entries = code_.only_str(read.text, QStringLiteral("0123456789"));
    const qint64 m = entries.isEmpty() ? 0 : qint64(entries.count(u' ')) + 1;
    if (const Outcome fits = bigBaseFits(m, entries.size()); !fits) {
        // Refused before anything is shown, so no half-done split remains.
        services_.messages->show(fits.failure().reason, QStringLiteral("提示"));
        return;
    }

    // Repeats and entries of another length go before the split, so that
    // no bet is dealt into both halves; the limits above stay those of the
    // paste as it came.
    const SscBigBaseEntries cleaned = ssc_big_base_clean(entries);
    reportCleaning(cleaned.cleaning, cleaned.count);

    all->setForeColor(colors::content);
    bigBase().count = cleaned.count;
    if (cleaned.count <= 2) {
        all->setText(cleaned.text);
        showBigBaseCounts();
        return;
    }
    code_.text_Send_data(cleaned.text, all);
    showBigBaseCounts();
    services_.loop->yield();

    const SscBigBase split = ssc_big_base_split_text(cleaned.text, false);
    bigBase().firstCount = split.firstCount;
    bigBase().secondCount = split.secondCount;
    showBigBaseCounts();
    services_.loop->yield();

    // The separator is read for each half as it is written: a choice made
    // while the first half was shown applies to the second.
    const auto styled = [this](QString half) {
        if (bigBaseState().comma)
            half.replace(u' ', u',');
        return half;
    };
    code_.text_Send_data(styled(split.firstHalf), first);
    services_.loop->yield();
    code_.text_Send_data(styled(split.secondHalf), second);
    services_.loop->yield();
}
