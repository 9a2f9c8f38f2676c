#pragma once
// Lists loaded from .txt files: players keep them in GBK (what the program
// itself exports) or in UTF-8.
#include <QByteArray>
#include <QString>

#include <optional>

// The text of a list file. A UTF-8 byte-order mark, or bytes that are valid
// UTF-8 (plain ASCII included), read as UTF-8; otherwise bytes that are
// valid GBK read as GBK. Anything else (bytes valid in neither, a zero byte
// control characters other than tab and line breaks, as binary files have,
// or private-use characters, which stand for bytes GBK has no character
// for) is no text: std::nullopt.
std::optional<QString> decode_list_file(const QByteArray &bytes);

// The message for a file that decode_list_file refuses.
QString list_file_refusal(const QString &fileName);
