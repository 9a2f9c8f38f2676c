// Export names: the bet count never leaves the 32-bit range and adds the two
// captions in either order; the file name is the play name, the count, "注 ",
// a time text without ':' or folder separators in any locale, and ".txt";
// and the chosen path never names a file that is already there.
#include "fuzz_input.h"

#include "lottery/export_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>

namespace {

bool plainNumber(const QString &s)
{
    return !s.isEmpty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

} // namespace

QIMORA_FUZZ_TARGET
{
    static QTemporaryDir dir;
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::Chinese, QLocale::China),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Korean, QLocale::SouthKorea),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Chinese, QLocale::Taiwan),
    };

    FuzzInput in(data, size);
    const QLocale &locale = locales[in.byte() % std::size(locales)];
    const QTime time(in.byte() % 24, in.byte() % 60, in.byte() % 60);
    const std::uint8_t taken = in.byte();
    const QString first = in.text();
    const QString second = in.text();
    const QString name = in.text().left(40);

    const int count = export_bet_count(first, second);
    FUZZ_CHECK(count == export_bet_count(second, first));
    if (plainNumber(first) && plainNumber(second)) {
        const qint64 sum = first.toLongLong() + second.toLongLong();
        FUZZ_CHECK(count == int(std::min<qint64>(sum, std::numeric_limits<int>::max())));
    }

    const QString timeText = export_time_text(time, locale);
    FUZZ_CHECK(!timeText.isEmpty());
    for (QChar bad : {u':', u'/', u'\\', u'\r', u'\n'})
        FUZZ_CHECK(!timeText.contains(bad));
    const QString fileName = export_file_name(name, count, time, locale);
    FUZZ_CHECK(fileName == name + QString::number(count) + QStringLiteral("注 ") + timeText + QStringLiteral(".txt"));

    // A path is only looked for under names the file system can hold.
    if (name.contains(u'/') || name.contains(QChar(0)) || name.contains(QChar(0xD800)) || name.contains(QChar(0xDC00)))
        return 0;
    const QString folder = dir.path();
    const QString wanted = taken & 1 ? fileName : name;
    QStringList made;
    const QString stem = wanted.endsWith(QStringLiteral(".txt")) ? wanted.chopped(4) : wanted;
    const QString tail = wanted.endsWith(QStringLiteral(".txt")) ? QStringLiteral(".txt") : QString();
    QStringList candidates{folder + u'/' + wanted};
    for (int n = 2; n < 2 + (taken >> 1) % 4; ++n)
        candidates << folder + u'/' + stem + QStringLiteral(" (") + QString::number(n) + u')' + tail;
    bool allMade = true;
    for (const QString &c : candidates) {
        if (!touch(c)) {
            allMade = false;
            break;
        }
        made << c;
    }
    if (allMade && !wanted.isEmpty() && wanted != QStringLiteral(".") && wanted != QStringLiteral("..")) {
        const QString path = unique_export_path(folder, wanted);
        FUZZ_CHECK(!QFileInfo::exists(path));
        FUZZ_CHECK(path.startsWith(folder + u'/'));
        FUZZ_CHECK(path.endsWith(tail));
        FUZZ_CHECK(!candidates.contains(path));
    }
    for (const QString &m : made)
        QFile::remove(m);
    return 0;
}
