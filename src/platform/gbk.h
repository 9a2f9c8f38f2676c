#pragma once
// The bytes that leave the program (settings file, exports, server text,
// help text) are in the Simplified Chinese ANSI code page, GBK.
#include <QByteArray>
#include <QString>

namespace gbk {
// Characters without a GBK form become '?'. `spare` bytes of room are kept
// behind the result for what the caller appends (a file's last line break)
// without moving it.
QByteArray encode(QStringView text, qsizetype spare = 0);
QString decode(QByteArrayView bytes);
// What a text looks like after a trip through GBK and back, as a text box
// fed with ANSI bytes would show it. Plain ASCII text is returned as is.
QString roundTrip(const QString &text);
} // namespace gbk
