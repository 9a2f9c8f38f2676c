#include "settings/ini_store.h"

#include "platform/gbk.h"
#include "platform/log_categories.h"
#include "platform/private_profile.h"

#include <QDir>
#include <QSet>
#include <QTemporaryFile>

namespace {

const QString lineBreakMark = QStringLiteral("[vbcrlf]");
const QString crlf = QStringLiteral("\r\n");
const QString settingsFileName = QStringLiteral("mydata.ini");

bool takesNewFile(const QString &dir)
{
    if (dir.isEmpty())
        return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".mydata-probe-XXXXXX")));
    return probe.open(); // removed again when `probe` goes
}

} // namespace

QString ini_read(const QString &section, const QString &key, const QString &path)
{
    QString value = profile_read(path, section, key).value_or(QString());
    return value.replace(lineBreakMark, crlf);
}

Outcome ini_save(const QString &section, const QString &key, const QString &value, const QString &path)
{
    return ini_save_keys(section, {{key, value}}, path);
}

Outcome ini_save_keys(const QString &section, const QList<std::pair<QString, QString>> &keys, const QString &path)
{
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
    return ini_save(section, key, value, path) ? QStringLiteral("ok") : QString();
}

QString settings_file_path(const QString &programDir, const QString &userConfigDir)
{
    if (takesNewFile(programDir))
        return QDir(programDir).filePath(settingsFileName);
    // A failure to create the folder shows up later, when saving fails.
    QDir().mkpath(userConfigDir);
    return QDir(userConfigDir).filePath(settingsFileName);
}

QString signature_for_save(const QString &text)
{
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
    const QString code = QStringLiteral("U+%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    switch (c) {
    case 0x00A0: return code + QStringLiteral(" 不间断空格");
    case 0x3000: return code + QStringLiteral(" 全角空格");
    case u'\t': return code + QStringLiteral(" 制表符");
    default: break;
    }
    const QString text = QString::fromUcs4(&c, 1);
    const QChar::Category cat = QChar::category(c);
    const bool invisible = QChar::isSpace(c) || cat == QChar::Other_Control || cat == QChar::Other_Format ||
                           cat == QChar::Other_NotAssigned || cat == QChar::Other_Surrogate;
    if (invisible)
        return code;
    return QStringLiteral("“%1” ").arg(text) + code;
}

bool gbkKeeps(char32_t c)
{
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
    if (value.startsWith(u'\t'))
        out.append(QStringLiteral("开头的制表符"));
    if (value.endsWith(u'\t'))
        out.append(QStringLiteral("结尾的制表符"));
    // Most signatures are plain GBK text: one pass tells.
    if (gbk::roundTrip(value) == value)
        return out;
    QSet<char32_t> seen;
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
    for (; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= u'0' && c <= u'9') {
            if (c != u'0')
                return 1;
        } else {
            break;
        }
    }
    return 0;
}
