#include "common/file_rules.h"

#include "common/text_rules.h"
#include "platform/file_write.h"
#include "platform/gbk.h"

#include <QFile>

namespace {

QByteArray file_content(const QString &text)
{
    QByteArray bytes = gbk::encode(trim_spaces(text), 2);
    bytes.append("\r\n", 2);
    return bytes;
}

} // namespace

Outcome write_text_file(const QString &path, const QString &text, WriteMode mode)
{
    const QByteArray bytes = file_content(text);
    return mode == WriteMode::Replace ? replace_file_bytes(path, bytes) : create_file_bytes(path, bytes);
}

QString read_text_file(const QString &path)
{
    const QByteArray bytes = read_file_bytes(path);
    return trim_spaces(gbk::decode(bytes)).toString();
}

Outcome write_bytes_at_start(const QString &path, const QByteArray &data)
{
    // Qt's words for the user, as the callers have always shown; the kind
    // from Qt's error of the file.
    const auto failed = [](const QFile &file, const QString &reason) {
        return failure(write_failure(file, 0).kind, reason);
    };
    QFile file(path);
    // ReadWrite creates a missing file and, unlike WriteOnly, keeps the content.
    if (!file.open(QIODevice::ReadWrite))
        return failed(file, file.errorString());
    if (file.write(data) != data.size() || !file.flush()) {
        const Failure written = failed(file, file.errorString());
        file.close();
        return written;
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failed(file, file.errorString());
    return {};
}

QByteArray read_file_bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
