#include "common/text_rules.h"

#include "common/rng.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <memory>

namespace {

// Membership of every UTF-16 unit in the allowed set, so that each input
// character costs one lookup however long the allowed text is.
class CharSet {
public:
    explicit CharSet(QStringView chars) : bits_(std::make_unique<std::bitset<0x10000>>())
    {
        for (QChar c : chars)
            bits_->set(c.unicode());
    }
    bool has(QChar c) const { return bits_->test(c.unicode()); }

private:
    std::unique_ptr<std::bitset<0x10000>> bits_;
};

} // namespace

QStringView trim_spaces(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

bool is_blank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

QString only_str(QStringView yuan, QStringView mubiao)
{
    const CharSet allowed(mubiao);
    // The result is never longer than the input: write into one buffer.
    QString out(yuan.size(), Qt::Uninitialized);
    QChar *const begin = out.data();
    QChar *end = begin;
    // A space (kept or produced) is written only when a kept character
    // follows it, which trims both ends and collapses runs in the same pass.
    bool spacePending = false;
    for (QChar c : yuan) {
        if (c == u' ' || !allowed.has(c)) {
            spacePending = end != begin;
            continue;
        }
        if (spacePending) {
            *end++ = u' ';
            spacePending = false;
        }
        *end++ = c;
    }
    out.truncate(end - begin);
    out.squeeze();
    return out;
}

QString only_str_no(QStringView yuan, QStringView mubiao)
{
    const CharSet allowed(mubiao);
    QString out(yuan.size(), Qt::Uninitialized);
    QChar *const begin = out.data();
    QChar *end = begin;
    for (QChar c : yuan) {
        if (c != u' ' && allowed.has(c))
            *end++ = c;
    }
    out.truncate(end - begin);
    out.squeeze();
    return out;
}

QString a_get_val_zhongjian(QStringView mystr, QStringView q, QStringView h)
{
    const qsizetype at = mystr.indexOf(q);
    if (at < 0)
        return {};
    const qsizetype start = at + q.size();
    const qsizetype end = mystr.indexOf(h, start);
    if (end < 0)
        return {};
    return mystr.mid(start, end - start).toString();
}

QString random_code(int cd, Rng &rng)
{
    if (cd <= 0)
        return {};
    const auto value = static_cast<qint64>(std::floor(rng.unit() * 999999.0)) + 999999;
    const QString digits = QString::number(value);
    return digits.right(cd);
}
