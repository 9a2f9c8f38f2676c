#include "platform/private_profile.h"

#include "platform/file_look.h"
#include "platform/file_write.h"
#include "platform/gbk.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Spaces and tabs, and a CR left at the end of a file's last line. Other
// white space (an ideographic space, say) is part of a name or value.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One line of the file as byte offsets into the file's content.
struct Line {
    qsizetype begin = 0; // first byte
    qsizetype end = 0;   // one past the last byte, line ending excluded
    qsizetype next = 0;  // first byte of the following line
};

// What a line says, in decoded form.
struct Parsed {
    enum Kind { Blank, Other, Section, Key } kind = Blank;
    QString name;  // section or key name, blanks trimmed
    QString value; // key value, blanks trimmed
};

// Walks the lines of an INI file. Lines are split at LF only: in GBK the LF
// byte never occurs inside a two-byte character, so splitting the raw bytes
// is safe and keeps every line's bytes exactly as they were.
class LineReader {
public:
    explicit LineReader(const QByteArray &bytes) : bytes_(bytes) {}

    bool next(Line &line)
    {
        if (pos_ >= bytes_.size())
            return false;
        line.begin = pos_;
        const qsizetype lf = bytes_.indexOf('\n', pos_);
        if (lf < 0) {
            line.end = bytes_.size();
            line.next = bytes_.size();
        } else {
            line.end = (lf > pos_ && bytes_[lf - 1] == '\r') ? lf - 1 : lf;
            line.next = lf + 1;
        }
        pos_ = line.next;
        return true;
    }

private:
    const QByteArray &bytes_;
    qsizetype pos_ = 0;
};

Parsed parseLine(const QByteArray &bytes, const Line &line, bool wantValue)
{
    Parsed out;
    // Decoding each line on its own keeps a stray lead byte at the end of one
    // line from swallowing the first character of the next.
    const QString text = gbk::decode(QByteArrayView(bytes).sliced(line.begin, line.end - line.begin));
    const QStringView trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return out;
    out.kind = Parsed::Other;
    if (trimmed.front() == u';')
        return out;
    if (trimmed.front() == u'[') {
        QStringView name = trimmed.sliced(1);
        const qsizetype close = name.indexOf(u']');
        if (close >= 0)
            name.truncate(close);
        out.kind = Parsed::Section;
        out.name = trimBlanks(name).toString();
        return out;
    }
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq < 0)
        return out;
    out.kind = Parsed::Key;
    out.name = trimBlanks(trimmed.first(eq)).toString();
    if (wantValue)
        out.value = trimBlanks(trimmed.sliced(eq + 1)).toString();
    return out;
}

// The file's bytes; empty when it is missing, which is no failure: a
// missing file holds no keys, and a write creates it.
Result<QByteArray> loadFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (const Outcome check = profile_file_check(path); !check)
        return check.failure();
    if (!file.open(QIODevice::ReadOnly))
        return failure(Failure::Kind::Unreadable, QStringLiteral("无法读取文件"));
    // One buffer of what the file holds, not one of the largest size each
    // time: settings are read often and are small. A byte more than asked
    // for shows a file that grew since the look; then read on, to the cap.
    QByteArray bytes;
    qint64 want = std::min<qint64>(file.size(), kProfileMaxBytes) + 1;
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + qsizetype(want));
        const qint64 got = file.read(bytes.data() + had, want);
        if (got < 0)
            return failure(Failure::Kind::Unreadable, QStringLiteral("无法读取文件"));
        bytes.truncate(had + qsizetype(got));
        if (got < want || bytes.size() > kProfileMaxBytes)
            break;
        want = kProfileMaxBytes + 1 - bytes.size();
    }
    // Grown between the look and the read.
    if (bytes.size() > kProfileMaxBytes)
        return failure(Failure::Kind::TooLarge, profile_too_large_reason(file.size()));
    return bytes;
}

Outcome storable(QStringView section, QStringView key, QStringView value)
{
    const auto hasBreak = [](QStringView s) { return s.contains(u'\r') || s.contains(u'\n'); };
    if (section.isEmpty() || hasBreak(section) || section.contains(u']'))
        return failure(Failure::Kind::Refused, QStringLiteral("节名“%1”无法保存").arg(section));
    if (key.isEmpty() || hasBreak(key) || key.contains(u'=') || key.front() == u';' || key.front() == u'[')
        return failure(Failure::Kind::Refused, QStringLiteral("键名“%1”无法保存").arg(key));
    if (hasBreak(value))
        return failure(Failure::Kind::Refused, QStringLiteral("“%1”的值含有单独的换行符").arg(key));
    return {};
}

} // namespace

std::optional<QString> profile_read(const QString &path, const QString &section, const QString &key)
{
    const Result<QByteArray> loaded = loadFile(path);
    if (!loaded)
        return std::nullopt;
    const QByteArray &bytes = loaded.value();

    const QStringView wantSection = trimBlanks(section);
    const QStringView wantKey = trimBlanks(key);
    bool inSection = false;
    bool sectionSeen = false;
    LineReader reader(bytes);
    Line line;
    while (reader.next(line)) {
        // Only a line that may be a section header or the key decodes its
        // value; everything else is looked at no further than needed.
        const Parsed p = parseLine(bytes, line, inSection);
        if (p.kind == Parsed::Section) {
            if (sectionSeen)
                return std::nullopt; // only the first section of that name counts
            inSection = sameName(p.name, wantSection);
            sectionSeen = inSection;
        } else if (inSection && p.kind == Parsed::Key && sameName(p.name, wantKey)) {
            return p.value;
        }
    }
    return std::nullopt;
}

namespace {

// Sets `key` in `section` of the file's bytes, as profile_write describes.
void setKey(QByteArray &bytes, QStringView wantSection, QStringView wantKey, const QString &value)
{
    const QByteArray eol = (bytes.contains("\r\n") || !bytes.contains('\n')) ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray keyLine = gbk::encode(QString(wantKey.toString() + u'=' + value));

    // Where the new bytes go: replace [from, to) with `insert`.
    qsizetype from = bytes.size();
    qsizetype to = bytes.size();
    QByteArray insert;
    bool inSection = false;
    bool done = false;
    qsizetype afterLast = -1; // end of the section's last non-blank line
    bool lastHasEol = true;
    LineReader reader(bytes);
    Line line;
    while (!done && reader.next(line)) {
        const Parsed p = parseLine(bytes, line, false);
        if (p.kind == Parsed::Section) {
            if (inSection)
                break; // the key is not in the section: add it at the section's end
            if (afterLast < 0 && sameName(p.name, wantSection)) {
                inSection = true;
                afterLast = line.next;
                lastHasEol = line.next > line.end;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (p.kind == Parsed::Key && sameName(p.name, wantKey)) {
            from = line.begin;
            to = line.end;
            insert = keyLine;
            done = true;
        } else if (p.kind != Parsed::Blank) {
            afterLast = line.next;
            lastHasEol = line.next > line.end;
        }
    }
    if (!done) {
        if (afterLast >= 0) {
            from = to = afterLast;
            insert = (lastHasEol ? QByteArray() : eol) + keyLine + eol;
        } else {
            const bool needEol = !bytes.isEmpty() && !bytes.endsWith('\n');
            insert = (needEol ? eol : QByteArray()) + '[' + gbk::encode(wantSection) + ']' + eol + keyLine + eol;
        }
    }
    bytes.replace(from, to - from, insert);
}

} // namespace

Outcome profile_write(const QString &path, const QString &section, const QString &key, const QString &value)
{
    return profile_write_keys(path, section, {{key, value}});
}

Outcome profile_write_keys(const QString &path, const QString &section, const QList<std::pair<QString, QString>> &keys)
{
    const QStringView wantSection = trimBlanks(section);
    for (const auto &[key, value] : keys) {
        if (Outcome check = storable(wantSection, trimBlanks(key), value); !check)
            return check;
    }

    // A file that exists but cannot be read is left alone: rewriting it from
    // nothing would throw away whatever else it holds.
    Result<QByteArray> loaded = loadFile(path);
    if (!loaded)
        return loaded.failure();
    QByteArray bytes = std::move(loaded).value();
    for (const auto &[key, value] : keys)
        setKey(bytes, wantSection, trimBlanks(key), value);

    if (bytes.size() > kProfileMaxBytes)
        return failure(Failure::Kind::TooLarge, profile_too_large_reason(bytes.size()));
    return replace_file_bytes(path, bytes);
}

QString profile_too_large_reason(qint64 size)
{
    return QStringLiteral("文件有%1字节，超过了设置文件%2字节的上限").arg(size).arg(kProfileMaxBytes);
}

Outcome profile_file_check(const QString &path)
{
    const FileLook look = look_at_file(path);
    switch (look.type) {
    case FileLook::Type::Missing: return {};
    case FileLook::Type::Folder: return failure(Failure::Kind::Refused, QStringLiteral("该位置是一个文件夹"));
    // Opening a FIFO waits for a writer: every start would hang.
    case FileLook::Type::Special: return failure(Failure::Kind::Refused, QStringLiteral("该位置不是普通文件"));
    case FileLook::Type::Regular: break;
    }
    // Checked before a byte is read: a file this large is not one of ours,
    // and reading it would hold the window for seconds.
    if (look.size > kProfileMaxBytes)
        return failure(Failure::Kind::TooLarge, profile_too_large_reason(look.size));
    return {};
}
