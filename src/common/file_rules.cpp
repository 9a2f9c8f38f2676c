#include "common/file_rules.h"

#include "common/text_rules.h"
#include "platform/file_write.h"
#include "platform/gbk.h"

#include <QFile>

namespace {

QByteArray file_content(const QString &text)
{
    QByteArray bytes = gbk::encode(trim_spaces(text));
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
    QFile file(path);
    // ReadWrite creates a missing file and, unlike WriteOnly, keeps the content.
    if (!file.open(QIODevice::ReadWrite))
        return failure(file.errorString());
    if (file.write(data) != data.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        return failure(reason);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failure(file.errorString());
    return {};
}

QByteArray read_file_bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
