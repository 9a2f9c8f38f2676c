#pragma once
// Reading and writing one key of a Windows-style INI file whose bytes are
// GBK, the way the private-profile calls of the Windows API do it, minus
// their 255-byte cut and with failures reported.
//
// File format understood:
//   [section]         a section header; blanks around the name are ignored
//   key = value       a key line; blanks (spaces, tabs) around key and value
//                     are ignored; the value runs to the end of the line
//   ; comment         ignored, as are blank lines and lines without '='
// Lines end with CR LF or LF. Section and key names match without regard to
// letter case. When a section or a key appears more than once, the first one
// counts. Bytes that are not valid GBK decode to U+FFFD; they never stop the
// reading of the rest of the file.
#include "platform/outcome.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The largest file read or written: a settings file holds a few keys, its
// longest value a signature of up to a megabyte or so. A larger file is not
// ours; it is neither read nor rewritten.
inline constexpr qint64 kProfileMaxBytes = 4 * 1024 * 1024;

// The whole value of `key` in `section` of the file at `path`; nullopt when
// the file, the section or the key is missing, or the file cannot be read.
std::optional<QString> profile_read(const QString &path, const QString &section, const QString &key);

// Sets `key` in `section` to `value`. An existing key line is replaced where
// it stands; a new key goes after the section's last line; a new section
// goes at the end of the file, which is created when missing. Every other
// byte of the file stays as it was, and new lines follow the file's own line
// ending (CR LF for a new file). Characters without a GBK form are written
// as '?'. The new content replaces the file in one step, so a failed write
// leaves the old file untouched.
//
// Fails, with a short Chinese reason, when the
// file cannot be read or written (a full disk included: the old file then
// stays as it was), when it is or would become larger than kProfileMaxBytes,
// or when the section, key or value cannot be stored on one line (an empty or
// multi-line name, a ']' in the section, a '=' in the key, a CR or LF in the
// value).
Outcome profile_write(const QString &path, const QString &section, const QString &key, const QString &value);

// Sets several keys of one section in one replacement of the file, so that
// a failure leaves every key as it was; otherwise as profile_write.
Outcome profile_write_keys(const QString &path, const QString &section, const QList<std::pair<QString, QString>> &keys);

// Whether the file at `path` may be read: a success when it is missing or
// may be read, a failure naming why it is refused as a whole (too large, a
// folder).
Outcome profile_file_check(const QString &path);

// The reason given for a file of `size` bytes above kProfileMaxBytes.
QString profile_too_large_reason(qint64 size);
