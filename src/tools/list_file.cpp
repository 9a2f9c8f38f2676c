#include "tools/list_file.h"

#include "platform/file_look.h"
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

Result<QString> read_list_file(const QString &path, const ListLimits &limits)
{
    QFile file(path);
    const QString fileName = QFileInfo(path).fileName();
    const FileLook look = look_at_file(path);
    if (look.type == FileLook::Type::Folder || look.type == FileLook::Type::Special)
        return failure(Failure::Kind::Refused,
                       QStringLiteral("“%1”不是普通文件，没有读取。请选择文本文件（.txt）。").arg(fileName));
    if (look.type == FileLook::Type::Regular && look.size > max_list_bytes(limits))
        return failure(Failure::Kind::TooLarge, QStringLiteral("文件“%1”有%2字节，超过了列表%3字节的上限，没有读取。")
                                                    .arg(fileName)
                                                    .arg(look.size)
                                                    .arg(max_list_bytes(limits)));
    if (!file.open(QIODevice::ReadOnly)) {
        const Failure::Kind kind = !file.exists()                                  ? Failure::Kind::NotFound
                                   : file.error() == QFileDevice::PermissionsError ? Failure::Kind::NoPermission
                                                                                   : Failure::Kind::Unreadable;
        return failure(kind, QStringLiteral("无法打开文件“%1”：%2").arg(fileName, file.errorString()));
    }
    // Never more than the limit, should the file have grown since the look.
    Result<QString> text = decode_list_file(file.read(max_list_bytes(limits) + 1), fileName);
    if (!text)
        return text;
    if (Outcome fits = list_fits(*text, limits, u"载入"); !fits)
        return failure(Failure::Kind::TooLarge, QStringLiteral("文件“%1”：").arg(fileName) + fits.reason());
    return text;
}
