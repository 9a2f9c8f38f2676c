#pragma once
// Lists loaded from .txt files: players keep them in GBK (what the program
// itself exports) or in UTF-8.
#include "platform/outcome.h"
#include "tools/list_limits.h"

#include <QByteArray>
#include <QString>

// The text of a list file. A UTF-8 byte-order mark, or bytes that are valid
// UTF-8 (plain ASCII included), read as UTF-8; otherwise bytes that are
// valid GBK read as GBK. Anything else (bytes valid in neither, a zero byte
// control characters other than tab and line breaks, as binary files have,
// or private-use characters, which stand for bytes GBK has no character
// for) is no text: an Unreadable failure whose reason, naming `fileName`,
// tells the user to save the list as a text file.
Result<QString> decode_list_file(const QByteArray &bytes, const QString &fileName);

// The text of the list file at `path`: decode_list_file of its bytes, or the
// failure to open it ("无法打开文件" with the file's name and the system's
// words). Before it is opened, what is no plain file (a folder, a FIFO, a
// device) is refused, and so is a file of more than max_list_bytes(limits)
// bytes (TooLarge), without a byte read; the decoded text is held to
// `limits` before it goes anywhere.
Result<QString> read_list_file(const QString &path, const ListLimits &limits);
