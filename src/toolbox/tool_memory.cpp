/*
 * A cache in front of SettingsStore: every "section/key" read or written is kept in known_, so the
 * store is read at most once per key in each run. A value equal to what the cache or store already
 * holds is not written again. The first read failure stops all later store reads, and the first
 * write failure stops all later writes; each is logged once. Written values still reach the cache,
 * so the run keeps seeing its own choices.
 */
#include "toolbox/tool_memory.h"

#include "platform/log_categories.h"
#include "platform/settings_store.h"

ToolMemory::ToolMemory(SettingsStore *store) : store_(store) {}

QString ToolMemory::value(const QString &section, const QString &key)
{
    const QString path = section + u'/' + key;
    // A hit includes the empty text cached after a failed or skipped read.
    if (const auto it = known_.find(path); it != known_.end())
        return it->second;
    QString text;
    if (store_ && !readFailed_) {
        Result<QString> read = store_->value(QLatin1String(kToolMemoryApplication), section, key);
        if (read) {
            text = *read;
        } else {
            // A damaged store is as good as an empty one; the user loses
            // remembered choices, never the toolbox.
            readFailed_ = true;
            qCWarning(lcFiles).noquote() << "toolbox choices not read:" << read.reason();
        }
    }
    known_[path] = text;
    return text;
}

void ToolMemory::setValue(const QString &section, const QString &key, const QString &value)
{
    // With no store, not even the cache is updated, so value() keeps returning empty text.
    if (!store_ || this->value(section, key) == value)
        return;
    known_[section + u'/' + key] = value;
    if (writeFailed_)
        return;
    if (const Outcome saved = store_->setValue(QLatin1String(kToolMemoryApplication), section, key, value); !saved) {
        writeFailed_ = true;
        qCWarning(lcFiles).noquote() << "toolbox choices not saved:" << saved.reason();
    }
}

QString lottery_key(Lottery lottery)
{
    switch (lottery) {
    case Lottery::Ssc: return QStringLiteral("ssc");
    case Lottery::C11x5: return QStringLiteral("11x5");
    case Lottery::Pk10: return QStringLiteral("pk10");
    }
    return {};
}

std::optional<Lottery> lottery_from_key(const QString &key)
{
    // The match is exact and case-sensitive, so "SSC" names no lottery.
    for (Lottery l : kAllLotteries) {
        if (lottery_key(l) == key)
            return l;
    }
    return std::nullopt;
}
