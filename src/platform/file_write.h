#pragma once
// Writing whole files so that a failure is never taken for success and never
// costs the user the old file, and telling the user why a write failed in
// words of the interface.
#include "platform/outcome.h"

#include <QByteArray>
#include <QString>

class QFileDevice;

// Replaces the file at `path` by `bytes` in one step: a temporary file beside
// it is written unbuffered, every write checked, then renamed over the old
// one. On any failure (a full disk included) the old file stays as it was,
// nothing is left behind, and the failure is the one write_failure gives.
Outcome replace_file_bytes(const QString &path, const QByteArray &bytes);

// Creates a new file holding `bytes`; an existing file is a failure and is
// left alone. A file that could not be written whole is removed again.
Outcome create_file_bytes(const QString &path, const QByteArray &bytes);

// Why the last operation on `file` failed: the kind (a full disk, a denied
// permission, a file another program holds, a missing folder, ...) and a
// short Chinese reason such as "磁盘空间已满". `systemError` is the error
// number the system gave for it (errno, or GetLastError() on Windows); 0
// when unknown, and then Qt's error of the file decides.
Failure write_failure(const QFileDevice &file, int systemError);

// The system's error number of the call that just failed.
int last_system_error();
