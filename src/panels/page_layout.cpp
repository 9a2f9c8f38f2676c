#include "panels/page_layout.h"

#include "c11x5/c11x5_bets.h"
#include "pk10/pk10_bets.h"
#include "ssc/ssc_bets.h"
#include "widgets/controls.h"

// Column rows read: type, left, title, export name, help entry, largest
// count; result, count and win boxes; first and second half label, win
// label; "清空", "说明", the separator pair, "开始出号", "全部复制", "导出",
// the two half copies; raised "清空".

const PageLayout &ssc_layout()
{
    static const DansRow dans[] = {
        {u"二星随机五胆", 5, 0, 0, 1},
        {u"三星随机五胆", 5, 1, 2, 3},
        {u"四星随机五胆", 5, 2, 4, 5},
        {u"五星随机五胆", 5, 3, 6, 7},
    };
    const auto max = [](int type) { return ssc_play(type)->maxCount; };
    static const ColumnLayout columns[] = {
        {2,  4290, u"二星直选随机号码", u"二星直选", {}, max(2), 7, 8, 9, 3, 4, 0, 14, -1, 15, 16, 17, 18, 19, 20,
         21, false},
        {3,  6960, u"三星直选随机号码", u"三星直选", {}, max(3), 10, 11, 12, 5, 6, 1, 22, -1, 23, 24, 25, 26, 27, 28,
         29, false},
        {4,  9660, u"四星直选随机号码", u"四星直选", {}, max(4), 13, 14, 15, 7, 8, 2, 30, -1, 31, 32, 33, 34, 35, 36,
         37, false},
        {5,  12360, u"五星直选随机号码", u"五星直选", {}, max(5), 16, 17, 18, 9, 10, 3, 38, -1, 39, 40, 41, 42, 43, 44,
         45, false},
    };
    static const PageLayout layout{
        0,
        u"C_ssc_gn",
        u"T_ssc_canshu",
        u"Lssc_zhushu",
        u"Lssc_dj",
        u"空格",
        colors::placeholderGrey,
        true,
        {0, 360, 1500, u"0 1 2 3 4 5 6 7 8 9", true, dans},
        {QRect(30, 3750, 4245, 2325), u"大底格式支持空格,逗号或者换行隔开", 4, 5, 6, 8, 9, 10, 11, 12, 13, 0, 1, 2},
        columns,
    };
    return layout;
}

const PageLayout &c11x5_layout()
{
    // Every row draws five numbers; the last row keeps its caption all the same.
    static const DansRow dans[] = {
        {u"二星随机五胆", 5, 0, 0, 1},
        {u"三星随机五胆", 5, 1, 2, 3},
        {u"四星随机五胆", 5, 2, 4, 5},
        {u"五星随机四胆", 5, 3, 6, 7},
    };
    const auto max = [](int type) { return c11x5_play(type)->maxCount; };
    // The page shares the SSC page's win labels, which its "不支持" boxes
    // never change.
    static const ColumnLayout columns[] = {
        {2,
         4290,
         u"前二直选随机出号",
         u"11x5前二直选",
         u"11选5前二直选说明",
         max(2),
         7,
         8,
         9,
         3,
         4,
         7,
         14,
         15,
         16,
         17,
         18,
         19,
         20,
         21,
         22,
         true},
        {3,
         6960,
         u"前三直选随机出号",
         u"11x5前三直选",
         u"11选5前三直选说明",
         max(3),
         10,
         11,
         12,
         5,
         6,
         6,
         23,
         24,
         25,
         26,
         27,
         28,
         29,
         30,
         31,
         false},
        {4,
         9660,
         u"前三/任选三组选随机出号",
         u"11x5任三星组选",
         u"11选5前三/任选三组选说明",
         max(4),
         13,
         14,
         15,
         7,
         8,
         5,
         32,
         33,
         34,
         35,
         36,
         37,
         38,
         39,
         40,
         false},
        {5,
         12360,
         u"任选四随机出号",
         u"11x5任四星组选",
         u"11选5任选四说明",
         max(5),
         16,
         17,
         18,
         9,
         10,
         4,
         41,
         42,
         43,
         44,
         45,
         46,
         47,
         48,
         49,
         false},
        {6,
         15060,
         u"任选五随机出号",
         u"11x5任五星组选",
         u"11选5任选五说明",
         max(6),
         19,
         20,
         21,
         11,
         12,
         8,
         50,
         51,
         52,
         53,
         54,
         55,
         56,
         57,
         58,
         false},
    };
    static const PageLayout layout{
        1,
        u"C_11x5_gn",
        u"T_11x5_canshu",
        u"L_11x5_zhushu",
        u"Lssc_dj",
        u"换行",
        colors::silver,
        false,
        {1, 360, 1515, u"01 02 03 04 05 06 07 08 09 10 11", false, dans},
        {QRect(30, 3600, 4245, 2475), u"大底格式支持逗号或者换行隔开", 4, 5, 6, 8, 9, 10, 11, 12, 13, 0, 1, 2},
        columns,
    };
    return layout;
}

const PageLayout &pk10_layout()
{
    // Five rows fit between the signature slot and the big base at this
    // pitch; the big base then sits where it does on the 11x5 page.
    static const DansRow dans[] = {
        {u"前二随机五胆", 5, 0, 0, 1}, {u"前三随机五胆", 5, 1, 2, 3}, {u"前四随机五胆", 5, 2, 4, 5},
        {u"前五随机四胆", 4, 3, 6, 7}, {u"前六随机三胆", 3, 4, 8, 9},
    };
    const auto max = [](int type) { return pk10_play(type)->maxCount; };
    static const ColumnLayout columns[] = {
        {2,
         4290,
         u"前二直选随机出号",
         u"前二直选",
         u"PK10前二直选中奖查询",
         max(2),
         8,
         9,
         10,
         3,
         4,
         0,
         16,
         17,
         18,
         19,
         20,
         21,
         22,
         23,
         24,
         true},
        {3,
         6960,
         u"前三直选随机出号",
         u"前三直选",
         u"PK10前三直选中奖查询",
         max(3),
         11,
         12,
         13,
         5,
         6,
         1,
         25,
         26,
         27,
         28,
         29,
         30,
         31,
         32,
         33,
         false},
        {4,
         9660,
         u"前四直选随机出号",
         u"前四直选",
         u"PK10前四直选中奖查询",
         max(4),
         14,
         15,
         16,
         7,
         8,
         2,
         34,
         35,
         36,
         37,
         38,
         39,
         40,
         41,
         42,
         false},
        {5,
         12360,
         u"前五直选随机出号",
         u"前五直选",
         u"PK10前五直选中奖查询",
         max(5),
         17,
         18,
         19,
         9,
         10,
         3,
         43,
         44,
         45,
         46,
         47,
         48,
         49,
         50,
         51,
         false},
        {6,
         15060,
         u"前六直选随机出号",
         u"前六直选",
         u"PK10前六直选中奖查询",
         max(6),
         20,
         21,
         22,
         11,
         12,
         4,
         52,
         53,
         54,
         55,
         56,
         57,
         58,
         59,
         60,
         false},
    };
    static const PageLayout layout{
        2,
        u"C_pk_gn",
        u"T_pk_canshu",
        u"L_pk_zhushu",
        u"Lpk_dj",
        u"换行",
        colors::silver,
        true,
        {2, 450, 2310, u"01 02 03 04 05 06 07 08 09 10", false, dans},
        {QRect(30, 3600, 4245, 2475), u"大底格式支持逗号或者换行隔开", 5, 6, 7, 10, 11, 12, 13, 14, 15, 0, 1, 2},
        columns,
    };
    return layout;
}

const ColumnLayout *PageLayout::columnOfType(int type) const
{
    for (const ColumnLayout &c : columns) {
        if (c.type == type)
            return &c;
    }
    return nullptr;
}

const ColumnLayout *PageLayout::columnOfButton(int index) const
{
    for (const ColumnLayout &c : columns) {
        if (c.hasButton(index))
            return &c;
    }
    return nullptr;
}

const ColumnLayout *PageLayout::columnOfWinBox(int box) const
{
    for (const ColumnLayout &c : columns) {
        if (c.winBox == box)
            return &c;
    }
    return nullptr;
}
