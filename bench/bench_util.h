#pragma once
// What the benchmarks measure with: medians of wall time, the peak resident
// memory of the process, and pasted big bases of a given shape.
#include <QFile>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Median wall time of work in milliseconds; before() and after() run
// untimed around every run.
inline double medianMs(int runs, const std::function<void()> &work, const std::function<void()> &before = {},
                       const std::function<void()> &after = {})
{
    std::vector<double> times;
    times.reserve(std::size_t(runs));
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        if (after)
            after();
    }
    return median(std::move(times));
}

// VmHWM of this process in kB, -1 when it cannot be read.
inline long long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// entries bets of the given width, separators cycling through a comma, a
// line break and a space, as people paste them.
inline QString pastedBigBase(int entries, int width)
{
    static const QString separators[] = {QStringLiteral(","), QStringLiteral("\r\n"), QStringLiteral(" ")};
    QString text;
    text.reserve(qsizetype(entries) * (width + 2));
    const QString pad(width, QLatin1Char('1'));
    for (int i = 0; i < entries; ++i) {
        if (i)
            text += separators[i % 3];
        const QString v = QString::number(i * 7 % 100000);
        text += QStringView(pad).left(std::max<qsizetype>(0, width - v.size()));
        text += QStringView(v).right(std::min<qsizetype>(width, v.size()));
    }
    return text;
}

} // namespace bench
