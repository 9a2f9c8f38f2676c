/*
 * Reads and writes single INI values through the profile functions, turning CR LF into "[vbcrlf]"
 * on the way in and back on the way out, and logs each save with key names only. It also decides
 * where mydata.ini lives: a writable program folder for a portable copy, otherwise the user's
 * config folder, into which an installed program's old file beside it is moved. The remaining
 * functions judge the signature before a save, by trimming spaces and naming characters GBK cannot
 * hold, and read the "kg" check state.
 */
#include "settings/ini_store.h"

#include "platform/gbk.h"
#include "platform/log_categories.h"
#include "platform/private_profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
// Qt's switch for looking up owners and rights on NTFS.
Q_CORE_EXPORT extern int qt_ntfs_permission_lookup;
#else
#include <unistd.h>
#endif

namespace {

const QString lineBreakMark = QStringLiteral("[vbcrlf]");
const QString crlf = QStringLiteral("\r\n");
const QString settingsFileName = QStringLiteral("mydata.ini");

// False for an empty folder name, which QDir would read as the current folder; otherwise true only
// when a file can really be created there.
bool takesNewFile(const QString &dir)
{
    if (dir.isEmpty())
        return false;
    // The XXXXXX is replaced by random characters so the probe does not collide with an existing
    // file; opening it creates it on disk.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".mydata-probe-XXXXXX")));
    return probe.open(); // removed again when `probe` goes
}

} // namespace

QString ini_read(const QString &section, const QString &key, const QString &path)
{
    // A missing file, section or key gives an empty text; a stored "a[vbcrlf]b" comes back as "a",
    // CR, LF, "b".
    QString value = profile_read(path, section, key).value_or(QString());
    return value.replace(lineBreakMark, crlf);
}

Outcome ini_save(const QString &section, const QString &key, const QString &value, const QString &path)
{
    return ini_save_keys(section, {{key, value}}, path);
}

Outcome ini_save_keys(const QString &section, const QList<std::pair<QString, QString>> &keys, const QString &path)
{
    // A copy is needed because the caller's keys are const; only CR LF pairs are replaced, so
    // "a\r\nb" is stored as "a[vbcrlf]b".
    QList<std::pair<QString, QString>> stored = keys;
    for (auto &entry : stored)
        entry.second.replace(crlf, lineBreakMark);
    Outcome written = profile_write_keys(path, section, stored);
    // Names of keys only: their values may be the user's signature.
    if (written) {
        qCDebug(lcFiles).noquote() << "settings saved to" << QDir::toNativeSeparators(path);
    } else {
        QStringList names;
        for (const auto &entry : keys)
            names.append(entry.first);
        qCWarning(lcFiles).noquote() << "settings" << section << names.join(u',') << "not saved to"
                                     << QDir::toNativeSeparators(path) << "-" << written.reason();
    }
    return written;
}

QString ini_write(const QString &section, const QString &key, const QString &value, const QString &path)
{
    // The reason is dropped here; ini_save_keys has already logged it.
    return ini_save(section, key, value, path) ? QStringLiteral("ok") : QString();
}

bool is_system_location(const QString &programDir, const QStringList &systemRoots)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    // Both sides are cleaned and use forward slashes, so "C:\Program Files\Qimora\" against the
    // root "C:\Program Files" compares "C:/Program Files/Qimora" with "C:/Program Files".
    const QString dir = QDir::cleanPath(QDir::fromNativeSeparators(programDir));
    for (const QString &root : systemRoots) {
        // Skipped because an empty root would give the prefix "/" and match every absolute path.
        if (root.isEmpty())
            continue;
        const QString r = QDir::cleanPath(QDir::fromNativeSeparators(root));
        if (dir.compare(r, cs) == 0)
            return true;
        // Below it: "/usr/bin" is in "/usr", "/usr2" is not.
        const QString prefix = r.endsWith(u'/') ? r : r + u'/';
        if (dir.startsWith(prefix, cs))
            return true;
    }
    return false;
}

QStringList system_install_roots()
{
#ifdef Q_OS_WIN
    QStringList roots;
    // Unset variables are left out, so the list holds no empty entry.
    for (const char *name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432", "SystemRoot"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            roots.append(value);
    }
    // Where the installer puts a copy for one user: an installed program all
    // the same, whose uninstall removes the folder and must leave the
    // settings behind.
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    if (!local.isEmpty())
        roots.append(QDir(local).filePath(QStringLiteral("Programs")));
    return roots;
#else
    return {QStringLiteral("/usr"), QStringLiteral("/opt"), QStringLiteral("/bin"), QStringLiteral("/sbin"),
            QStringLiteral("/snap")};
#endif
}

bool file_is_users_own(const QString &path)
{
    const QFileInfo info(path);
    // A missing file counts as not the user's, so nothing is moved.
    if (!info.exists())
        return false;
#ifdef Q_OS_WIN
    // Windows names the owner only when asked to look the rights up.
    ++qt_ntfs_permission_lookup;
    const QString owner = info.owner();
    --qt_ntfs_permission_lookup;
    return !owner.isEmpty() && owner.compare(qEnvironmentVariable("USERNAME"), Qt::CaseInsensitive) == 0;
#else
    // The effective user is compared, so a program run with raised rights compares against the
    // account it runs as.
    return info.ownerId() == uint(::geteuid());
#endif
}

QString settings_file_path(const QString &programDir, const QString &userConfigDir, ProgramPlace place,
                           const std::function<bool(const QString &)> &isUsersOwn)
{
    // A portable copy stays beside the program only when a file can really be created there;
    // otherwise it falls back to the user folder without moving anything.
    if (place == ProgramPlace::Portable && takesNewFile(programDir))
        return QDir(programDir).filePath(settingsFileName);
    // A failure to create the folder shows up later, when saving fails.
    QDir().mkpath(userConfigDir);
    const QString path = QDir(userConfigDir).filePath(settingsFileName);
    if (place == ProgramPlace::System && !programDir.isEmpty()) {
        const QString beside = QDir(programDir).filePath(settingsFileName);
        // Moved only when a regular file lies beside the program, the user has no file yet and
        // owns that one, so an existing user file is never overwritten and another user's file
        // stays where it is.
        if (QFileInfo(beside).isFile() && !QFileInfo::exists(path) && isUsersOwn(beside)) {
            // QFile::rename copies and removes across file systems.
            if (QFile::rename(beside, path))
                qCInfo(lcFiles).noquote() << "settings moved from" << QDir::toNativeSeparators(beside) << "to"
                                          << QDir::toNativeSeparators(path);
            else
                qCWarning(lcFiles).noquote()
                    << "settings beside the program not moved to" << QDir::toNativeSeparators(path);
        }
    }
    // The user folder's path is returned whether or not the move worked; a failed move leaves the
    // old file beside the program.
    return path;
}

QString signature_for_save(const QString &text)
{
    // Only U+0020 is trimmed, not tabs or other blanks: "  hi\t " becomes "hi\t", whose tab
    // signature_unkept_characters then reports.
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.sliced(b, e - b);
}

namespace {

// A character that cannot be seen by itself is named in words.
QString nameOf(char32_t c)
{
    // Hex in capitals with at least four digits: U+0041 for "A", U+1F600 for an emoji, since
    // rightJustified does not cut longer codes.
    const QString code = QStringLiteral("U+%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    switch (c) {
    case 0x00A0: return code + QStringLiteral(" 不间断空格");
    case 0x3000: return code + QStringLiteral(" 全角空格");
    case u'\t': return code + QStringLiteral(" 制表符");
    default: break;
    }
    const QString text = QString::fromUcs4(&c, 1);
    const QChar::Category cat = QChar::category(c);
    // Spaces, controls, format characters, unassigned and surrogate code points would show nothing
    // between quotes, so they get the code alone.
    const bool invisible = QChar::isSpace(c) || cat == QChar::Other_Control || cat == QChar::Other_Format ||
                           cat == QChar::Other_NotAssigned || cat == QChar::Other_Surrogate;
    if (invisible)
        return code;
    return QStringLiteral("“%1” ").arg(text) + code;
}

bool gbkKeeps(char32_t c)
{
    // ASCII passes through GBK unchanged; any other character is encoded and decoded alone and
    // kept only if it comes back as itself.
    if (c < 0x80)
        return true;
    const QString one = QString::fromUcs4(&c, 1);
    return gbk::decode(gbk::encode(one)) == one;
}

} // namespace

QStringList signature_unkept_characters(const QString &text)
{
    QStringList out;
    const QString value = signature_for_save(text);
    // Checked on the trimmed value because that is what is saved: a tab followed by spaces still
    // ends the value.
    if (value.startsWith(u'\t'))
        out.append(QStringLiteral("开头的制表符"));
    if (value.endsWith(u'\t'))
        out.append(QStringLiteral("结尾的制表符"));
    // Most signatures are plain GBK text: one pass tells.
    if (gbk::roundTrip(value) == value)
        return out;
    QSet<char32_t> seen;
    // toUcs4 joins surrogate pairs, so an emoji is one entry, not two; `seen` limits each name to
    // its first appearance.
    for (const uint c : QStringView(value).toUcs4()) {
        if (seen.contains(c))
            continue;
        seen.insert(c);
        if (!gbkKeeps(c))
            out.append(nameOf(c));
    }
    return out;
}

std::optional<int> check_state_from_kg(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    // The leading number: blanks, an optional sign, digits with an optional
    // decimal part. Anything after it, or no number at all, is ignored.
    qsizetype i = 0;
    while (i < value.size() && (value[i] == u' ' || value[i] == u'\t'))
        ++i;
    if (i < value.size() && (value[i] == u'+' || value[i] == u'-'))
        ++i;
    bool seenPoint = false;
    // Traced: " 0.00" gives 0, "0.5" gives 1 at the 5, "-3x" gives 1, "0.0.1" stops at the second
    // point and gives 0, "abc" gives 0.
    for (; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= u'0' && c <= u'9') {
            // A nonzero digit settles the answer at once; zeros alone never do.
            if (c != u'0')
                return 1;
        } else {
            break;
        }
    }
    return 0;
}
