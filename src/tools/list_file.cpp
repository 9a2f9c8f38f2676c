#include "tools/list_file.h"

#include "platform/gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

bool plainText(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n')
            return false;
        // Bytes that GBK has no character for come out as private-use
        // characters: no list holds those.
        if (u >= 0xE000 && u <= 0xF8FF)
            return false;
    }
    return true;
}

} // namespace

Result<QString> decode_list_file(const QByteArray &bytes, const QString &fileName)
{
    const Failure noText =
        failure(Failure::Kind::Unreadable,
                QStringLiteral("文件“%1”不是GBK或UTF-8编码的文本文件，没有读取。请另存为文本文件（.txt）后再试。")
                    .arg(fileName));
    QByteArrayView body(bytes);
    const bool bom = body.startsWith("\xEF\xBB\xBF");
    if (bom)
        body = body.sliced(3);
    // Stateless: a sequence cut off at the end of the file is an error too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8.hasError()) {
        if (bom)
            return noText;
        // The program's own GBK table: the system may have no GBK converter
        // (Qt without ICU, as on Windows). It marks every byte sequence GBK
        // does not have, also one cut off at the end.
        text = gbk::decode(body);
        if (text.contains(QChar::ReplacementCharacter))
            return noText;
    }
    if (!plainText(text))
        return noText;
    return text;
}

Result<QString> read_list_file(const QString &path)
{
    QFile file(path);
    const QString fileName = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        const Failure::Kind kind = !file.exists()                                  ? Failure::Kind::NotFound
                                   : file.error() == QFileDevice::PermissionsError ? Failure::Kind::NoPermission
                                                                                   : Failure::Kind::Unreadable;
        return failure(kind, QStringLiteral("无法打开文件“%1”：%2").arg(fileName, file.errorString()));
    }
    return decode_list_file(file.readAll(), fileName);
}
