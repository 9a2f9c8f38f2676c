#pragma once
// The play types the toolbox alone offers, written out from what players
// know of them and nothing of the program: every bet in list order as the
// betting sites take it, the readings of a draw, and when a draw pays a bet.
// Tests hold the program's rows against this.
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>

struct RefBet {
    QString text;
    QList<int> numbers;
    int position = -1; // 定位胆: the draw position, 0-based
};

using RefDraw = std::array<int, 10>;

struct RefPlay {
    int lottery = 0; // 0 SSC, 1 11x5, 2 PK10
    QString name;
    QList<RefBet> bets;                      // list order
    QList<std::pair<QString, int>> readings; // title, first position it reads
    // Whether `draw` pays `bet` under the reading starting at `from`.
    std::function<bool(const RefBet &bet, const RefDraw &draw, int from)> pays;
    int bigFrom = 0;   // the smallest number counted as big
    int positions = 0; // positions a per-position condition may name
};

namespace play_reference {

inline QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Ascending k-subsets of low..high.
inline QList<QList<int>> subsets(int low, int high, int k)
{
    QList<QList<int>> out;
    QList<int> pick;
    std::function<void(int)> go = [&](int from) {
        if (pick.size() == k) {
            out << pick;
            return;
        }
        for (int v = from; v <= high; ++v) {
            pick << v;
            go(v + 1);
            pick.removeLast();
        }
    };
    go(low);
    return out;
}

inline QList<int> sorted(QList<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

inline QList<int> slice(const RefDraw &draw, int from, int n)
{
    QList<int> out;
    for (int i = 0; i < n; ++i)
        out << draw[std::size_t(from + i)];
    return out;
}

inline QStringList positionNames(int lottery)
{
    if (lottery == 0)
        return {QStringLiteral("万位"), QStringLiteral("千位"), QStringLiteral("百位"), QStringLiteral("十位"),
                QStringLiteral("个位")};
    if (lottery == 1)
        return {QStringLiteral("第一位"), QStringLiteral("第二位"), QStringLiteral("第三位"), QStringLiteral("第四位"),
                QStringLiteral("第五位")};
    return {QStringLiteral("冠军"),   QStringLiteral("亚军"),   QStringLiteral("第三名"), QStringLiteral("第四名"),
            QStringLiteral("第五名"), QStringLiteral("第六名"), QStringLiteral("第七名"), QStringLiteral("第八名"),
            QStringLiteral("第九名"), QStringLiteral("第十名")};
}

inline RefPlay positional(int lottery)
{
    RefPlay p;
    p.lottery = lottery;
    p.name = QStringLiteral("定位胆");
    const QStringList names = positionNames(lottery);
    const int low = lottery == 0 ? 0 : 1;
    const int high = lottery == 0 ? 9 : lottery == 1 ? 11 : 10;
    for (int pos = 0; pos < names.size(); ++pos) {
        for (int v = low; v <= high; ++v)
            p.bets << RefBet{names[pos] + u' ' + (lottery == 0 ? QString::number(v) : two(v)), {v}, pos};
    }
    p.readings = {{QStringLiteral("定位胆"), 0}};
    p.pays = [](const RefBet &b, const RefDraw &d, int) { return d[std::size_t(b.position)] == b.numbers[0]; };
    p.bigFrom = lottery == 0 ? 5 : 6;
    p.positions = int(names.size());
    return p;
}

// Every toolbox-only play type.
inline QList<RefPlay> all()
{
    QList<RefPlay> out;
    // SSC 组三: three digits, exactly two alike, written ascending.
    {
        RefPlay p;
        p.name = QStringLiteral("组三");
        for (int v = 0; v < 1000; ++v) {
            const QList<int> d{v / 100, v / 10 % 10, v % 10};
            const bool ascending = d[0] <= d[1] && d[1] <= d[2];
            const bool onePair = (d[0] == d[1]) != (d[1] == d[2]);
            if (ascending && onePair)
                p.bets << RefBet{QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')), d};
        }
        p.readings = {
            {QStringLiteral("前三组三"), 0}, {QStringLiteral("中三组三"), 1}, {QStringLiteral("后三组三"), 2}};
        p.pays = [](const RefBet &b, const RefDraw &d, int from) { return sorted(slice(d, from, 3)) == b.numbers; };
        p.bigFrom = 5;
        p.positions = 3;
        out << p;
    }
    // SSC 组六 and 二星组选: different digits, ascending.
    for (int k : {3, 2}) {
        RefPlay p;
        p.name = k == 3 ? QStringLiteral("组六") : QStringLiteral("二星组选");
        for (const QList<int> &s : subsets(0, 9, k)) {
            QString t;
            for (int v : s)
                t += QString::number(v);
            p.bets << RefBet{t, s};
        }
        if (k == 3)
            p.readings = {
                {QStringLiteral("前三组六"), 0}, {QStringLiteral("中三组六"), 1}, {QStringLiteral("后三组六"), 2}};
        else
            p.readings = {{QStringLiteral("前二组选"), 0}, {QStringLiteral("后二组选"), 3}};
        p.pays = [k](const RefBet &b, const RefDraw &d, int from) { return sorted(slice(d, from, k)) == b.numbers; };
        p.bigFrom = 5;
        p.positions = k;
        out << p;
    }
    out << positional(0);
    // 11x5 前二组选 and 任选六 to 任选八.
    for (int k : {2, 6, 7, 8}) {
        RefPlay p;
        p.lottery = 1;
        const QString title = k == 2   ? QStringLiteral("前二组选")
                              : k == 6 ? QStringLiteral("任选六")
                              : k == 7 ? QStringLiteral("任选七")
                                       : QStringLiteral("任选八");
        p.name = title;
        for (const QList<int> &s : subsets(1, 11, k)) {
            QStringList t;
            for (int v : s)
                t << two(v);
            p.bets << RefBet{t.join(u' '), s};
        }
        p.readings = {{title, 0}};
        if (k == 2) {
            p.pays = [](const RefBet &b, const RefDraw &d, int) { return sorted(slice(d, 0, 2)) == b.numbers; };
        } else {
            // Every one of the five drawn is among the bet's numbers.
            p.pays = [](const RefBet &b, const RefDraw &d, int) {
                for (int i = 0; i < 5; ++i) {
                    if (!b.numbers.contains(d[std::size_t(i)]))
                        return false;
                }
                return true;
            };
        }
        p.bigFrom = 6;
        p.positions = k;
        out << p;
    }
    out << positional(1);
    // PK10 冠军, 定位胆, 冠亚和.
    {
        RefPlay p;
        p.lottery = 2;
        p.name = QStringLiteral("冠军");
        for (int v = 1; v <= 10; ++v)
            p.bets << RefBet{two(v), {v}};
        p.readings = {{QStringLiteral("冠军"), 0}};
        p.pays = [](const RefBet &b, const RefDraw &d, int) { return d[0] == b.numbers[0]; };
        p.bigFrom = 6;
        p.positions = 1;
        out << p;
    }
    out << positional(2);
    {
        RefPlay p;
        p.lottery = 2;
        p.name = QStringLiteral("冠亚和");
        for (int v = 3; v <= 19; ++v)
            p.bets << RefBet{two(v), {v}};
        p.readings = {{QStringLiteral("冠亚和"), 0}};
        p.pays = [](const RefBet &b, const RefDraw &d, int) { return d[0] + d[1] == b.numbers[0]; };
        p.bigFrom = 12; // 冠亚和 大 is 12 to 19
        p.positions = 1;
        out << p;
    }
    return out;
}

} // namespace play_reference
