// The two-key save of the signature panel (profile_write_keys): either every
// key reads back as written (when GBK holds it and no blanks stand at its
// ends, which the format trims) and every other key keeps its value, or the
// save fails with a reason and the file's bytes stay as they were. The file
// starts as arbitrary bytes, so damaged files are covered too.
#include "fuzz_input.h"
#include "fuzz_profile.h"

#include "platform/gbk.h"
#include "platform/private_profile.h"

#include <QTemporaryDir>

using namespace fuzz_profile;

namespace {

bool sameName(const QString &a, const QString &b)
{
    return trimmed(a).compare(trimmed(b), Qt::CaseInsensitive) == 0;
}

} // namespace

QIMORA_FUZZ_TARGET
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mydata.ini"));

    FuzzInput in(data, size);
    const QString section = in.text();
    const QList<std::pair<QString, QString>> keys = {{in.text(), in.text()}, {in.text(), in.text()}};
    const QString otherSection = in.text();
    const QString otherKey = in.text();
    const QByteArray before = in.rest();
    FUZZ_CHECK(writeFile(path, before));

    const std::optional<QString> otherBefore = profile_read(path, otherSection, otherKey);
    const Outcome written = profile_write_keys(path, section, keys);
    if (!written) {
        FUZZ_CHECK(!written.reason().isEmpty());
        FUZZ_CHECK(fileBytes(path) == before);
        return 0;
    }

    const bool namesHeld = gbkHolds(section) && gbkHolds(keys[0].first) && gbkHolds(keys[1].first);
    const bool oneKey = sameName(keys[0].first, keys[1].first);
    for (int i = 0; i < 2; ++i) {
        const auto &[key, value] = keys[i];
        const std::optional<QString> read = profile_read(path, section, key);
        if (!namesHeld)
            continue;
        FUZZ_CHECK(read.has_value());
        // The same key twice: the later value stands.
        const QString &kept = oneKey ? keys[1].second : value;
        if (gbkHolds(kept))
            FUZZ_CHECK(*read == trimmed(kept));
    }
    const bool touched =
        sameName(otherSection, section) && (sameName(otherKey, keys[0].first) || sameName(otherKey, keys[1].first));
    // Names GBK cannot hold are stored with '?' and may then match another name.
    if (!touched && namesHeld && gbkHolds(otherSection) && gbkHolds(otherKey))
        FUZZ_CHECK(profile_read(path, otherSection, otherKey) == otherBefore);
    return 0;
}
