#pragma once
// Whole-file reads and writes of the utility class, in checked form: the
// writers say whether they succeeded and why not, so that an export can
// tell the user the truth. The unchecked operations of the utility class
// call these and only log the report.
#include "platform/outcome.h"

#include <QByteArray>
#include <QString>

enum class WriteMode {
    Replace,   // create the file or replace an existing one
    CreateNew, // create the file; an existing file is left alone and is a failure
};

// Writes text with the space character removed at both ends, followed by one
// CR LF, as GBK bytes. A failed write never leaves a partial file: Replace
// writes a temporary file beside the target and renames it into place (an
// existing file stays untouched on failure); CreateNew removes what it
// created. A failure carries the reason.
Outcome write_text_file(const QString &path, const QString &text, WriteMode mode = WriteMode::Replace);

// All bytes of the file decoded from GBK, with the space character removed
// at both ends; empty when the file cannot be read.
QString read_text_file(const QString &path);

// Writes data at the start of the file without emptying it first: bytes past
// the end of data keep their old values; a missing file is created. A
// failure carries the reason.
Outcome write_bytes_at_start(const QString &path, const QByteArray &data);

// All bytes of the file; empty when it cannot be read.
QByteArray read_file_bytes(const QString &path);
