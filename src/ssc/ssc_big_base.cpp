#include "ssc/ssc_big_base.h"

#include "common/text_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

SscBigBase ssc_big_base_split_text(QStringView pasted, bool comma)
{
    SscBigBase out;
    out.text = only_str(pasted, u"0123456789");
    const QStringView text = out.text;
    if (text.isEmpty())
        return out;

    qint64 entries = 1;
    for (QChar c : text) {
        if (c == u' ')
            ++entries;
    }
    // Counts are shown and handed on as 32-bit numbers.
    out.count = int(std::min<qint64>(entries, std::numeric_limits<int>::max()));
    if (entries < 3)
        return out;

    // Each half takes about half of the characters; reserve once.
    out.firstHalf.reserve(text.size() / 2 + 64);
    out.secondHalf.reserve(text.size() / 2 + 64);
    const QChar separator = comma ? u',' : u' ';
    qsizetype start = 0;
    qint64 index = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0)
            end = text.size();
        QString &half = (index % 2 == 0) ? out.firstHalf : out.secondHalf;
        if (!half.isEmpty())
            half += separator;
        half += text.sliced(start, end - start);
        ++index;
        start = end + 1;
    }
    out.firstCount = int((entries + 1) / 2);
    out.secondCount = int(entries / 2);
    return out;
}

namespace {

// Entries of up to this many digits (every SSC bet) are looked up in a
// table with a place for every value of their length: 10^6 places at most,
// small enough to stay in the cache, where a hash table of 200,000 entries
// would miss it on every look-up.
constexpr qsizetype kDirectDigits = 6;

// The most digits an entry may have to be told from every other by one
// number: its value and its length (so that 012 and 12 differ), 10^17 * 32
// staying below 2^62.
constexpr qsizetype kExactDigits = 17;

quint64 digitValue(QStringView entry)
{
    quint64 value = 0;
    for (QChar c : entry)
        value = value * 10 + quint64(c.unicode() - u'0');
    return value;
}

// What the hash table of longer entries compares first: for an entry of up
// to kExactDigits digits the entry itself, for a longer one a hash with the
// top bit set (never 0: 0 marks a free slot).
quint64 entryKey(QStringView entry)
{
    if (entry.size() <= kExactDigits)
        return (digitValue(entry) << 5) | quint64(entry.size());
    quint64 h = 14695981039346656037ull; // FNV-1a
    for (QChar c : entry) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return h | (quint64(1) << 63);
}

// A slot of the table from a key: the bits of the key spread over all of
// it (the finaliser of splitmix64).
quint64 spread(quint64 x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Where each different entry of a paste first occurs, by its place among
// the entries (0 for the first entry).
class FirstOccurrences {
public:
    explicit FirstOccurrences(qsizetype total) : total_(total) {}

    // The place of the entry's first occurrence; an entry not seen before
    // is recorded as first occurring at `place`.
    std::uint32_t find(QStringView entries, QStringView entry, std::uint32_t place)
    {
        if (entry.size() <= kDirectDigits) {
            std::vector<std::uint32_t> &table = direct_[std::size_t(entry.size())];
            if (table.empty()) {
                std::size_t places = 1;
                for (qsizetype i = 0; i < entry.size(); ++i)
                    places *= 10;
                table.assign(places, 0);
            }
            std::uint32_t &first = table[std::size_t(digitValue(entry))];
            if (first == 0)
                first = place + 1;
            return first - 1;
        }
        if (slots_.empty()) {
            // At most half full.
            std::size_t size = 16;
            while (size < std::size_t(total_) * 2)
                size *= 2;
            slots_.assign(size, Slot{});
        }
        const std::size_t mask = slots_.size() - 1;
        const quint64 key = entryKey(entry);
        std::size_t i = std::size_t(spread(key)) & mask;
        for (; slots_[i].key != 0; i = (i + 1) & mask) {
            // An entry of up to kExactDigits digits is its key; a longer
            // one's key may be another's: the first occurrence must be the
            // same digits, up to the space after it.
            const Slot &slot = slots_[i];
            if (slot.key == key && (entry.size() <= kExactDigits || sameAt(entries, slot.start, entry)))
                return slot.first;
        }
        slots_[i] = {key, place, std::uint32_t(entry.data() - entries.data())};
        return place;
    }

private:
    // Whether the entry starting at `start` of the text is `entry`.
    static bool sameAt(QStringView entries, qsizetype start, QStringView entry)
    {
        const qsizetype end = start + entry.size();
        return end <= entries.size() && (end == entries.size() || entries[end] == u' ') &&
               entries.sliced(start, entry.size()) == entry;
    }

    // Sixteen bytes, so that the table stays as small as it can: a miss of
    // the cache costs more than anything else here. The entries' text is
    // far below 4 G characters (the page refuses more than 1.2 M).
    struct Slot {
        quint64 key = 0; // 0: free
        std::uint32_t first = 0;
        std::uint32_t start = 0; // of the first occurrence in the text
    };
    qsizetype total_;
    std::array<std::vector<std::uint32_t>, kDirectDigits + 1> direct_; // by length and value: first place + 1
    std::vector<Slot> slots_;
};

// Calls f(entry, place) for each entry of a text of entries joined by
// single spaces, in order.
template <class F> void forEachEntry(QStringView entries, F f)
{
    std::uint32_t place = 0;
    qsizetype start = 0;
    while (start <= entries.size()) {
        qsizetype end = entries.indexOf(u' ', start);
        if (end < 0)
            end = entries.size();
        f(entries.sliced(start, end - start), place++);
        start = end + 1;
    }
}

} // namespace

SscBigBaseEntries ssc_big_base_clean(QStringView entries)
{
    SscBigBaseEntries out;
    if (entries.isEmpty())
        return out;

    // First pass: how many different entries each length has, and where
    // the first of them stands (a tie goes to the length met first).
    struct Length {
        int different = 0;
        std::uint32_t firstMet = 0;
    };
    const qsizetype total = entries.count(u' ') + 1;
    FirstOccurrences seen(total);
    // Whether each entry is the first of its kind, for the second pass.
    std::vector<bool> firstOfKind;
    firstOfKind.reserve(std::size_t(total));
    // Node-based: a Length stays where it is while others are added.
    std::unordered_map<qsizetype, Length> lengths;
    qsizetype lastSize = -1;
    Length *last = nullptr;
    forEachEntry(entries, [&](QStringView entry, std::uint32_t place) {
        const bool first = seen.find(entries, entry, place) == place;
        firstOfKind.push_back(first);
        if (!first)
            return;
        if (entry.size() != lastSize) {
            lastSize = entry.size();
            last = &lengths[lastSize];
        }
        if (last->different++ == 0)
            last->firstMet = place;
    });

    qsizetype betLength = 0;
    const Length *best = nullptr;
    for (const auto &[size, l] : lengths) {
        if (!best || l.different > best->different || (l.different == best->different && l.firstMet < best->firstMet)) {
            best = &l;
            betLength = size;
        }
    }
    out.cleaning.betLength = int(std::min<qsizetype>(betLength, std::numeric_limits<int>::max()));

    // Second pass: the first occurrences of the bet length are kept.
    out.text.reserve(entries.size());
    forEachEntry(entries, [&](QStringView entry, std::uint32_t place) {
        const bool first = firstOfKind[place];
        if (entry.size() != betLength) {
            if (first)
                out.cleaning.addMalformed(entry);
            else
                ++out.cleaning.malformed;
            return;
        }
        if (!first) {
            ++out.cleaning.duplicates;
            return;
        }
        if (!out.text.isEmpty())
            out.text += u' ';
        out.text += entry;
        ++out.count;
    });
    return out;
}
