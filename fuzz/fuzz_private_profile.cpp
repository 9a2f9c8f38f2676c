// The settings file: whatever value the writer accepts, the reader returns
// unchanged (when GBK can hold it and no blanks stand at its ends, which the
// format trims); no other key's value changes; and a refused write leaves
// the file's bytes as they were. The file starts as arbitrary bytes, so
// damaged files are covered too.
#include "fuzz_input.h"
#include "fuzz_profile.h"

#include "platform/gbk.h"
#include "platform/private_profile.h"

#include <QTemporaryDir>

using namespace fuzz_profile;

QIMORA_FUZZ_TARGET
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mydata.ini"));

    FuzzInput in(data, size);
    const QString section = in.text();
    const QString key = in.text();
    const QString value = in.text();
    const QString otherSection = in.text();
    const QString otherKey = in.text();
    const QByteArray before = in.rest();
    FUZZ_CHECK(writeFile(path, before));

    const std::optional<QString> otherBefore = profile_read(path, otherSection, otherKey);
    const Outcome written = profile_write(path, section, key, value);
    if (!written) {
        FUZZ_CHECK(!written.reason().isEmpty());
        FUZZ_CHECK(fileBytes(path) == before);
        return 0;
    }

    const std::optional<QString> read = profile_read(path, section, key);
    if (gbkHolds(section) && gbkHolds(key)) {
        FUZZ_CHECK(read.has_value());
        if (gbkHolds(value))
            FUZZ_CHECK(*read == trimmed(value));
    }
    const bool sameEntry = trimmed(otherSection).compare(trimmed(section), Qt::CaseInsensitive) == 0 &&
                           trimmed(otherKey).compare(trimmed(key), Qt::CaseInsensitive) == 0;
    // Names GBK cannot hold are stored with '?' and may then match another name.
    if (!sameEntry && gbkHolds(section) && gbkHolds(key))
        FUZZ_CHECK(profile_read(path, otherSection, otherKey) == otherBefore);
    return 0;
}
