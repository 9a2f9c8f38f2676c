#pragma once
// The settings file mydata.ini: where it lives, and how the signature and
// the "append when copying" choice are kept in it. Line breaks of a value are
// stored as the eight characters "[vbcrlf]", so every value is one INI line.
#include "platform/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The stored value with every "[vbcrlf]" turned back into CR LF; empty when
// the file, the section or the key is missing. The whole value is read,
// however long it is.
QString ini_read(const QString &section, const QString &key, const QString &path);

// Stores the value with every CR LF pair written as "[vbcrlf]" (a lone CR or
// LF is left as it is, and then cannot be stored). A failure carries the
// reason and leaves the file as it was.
Outcome ini_save(const QString &section, const QString &key, const QString &value, const QString &path);

// As ini_save for several keys of one section, written in one step: either
// all are stored or none is.
Outcome ini_save_keys(const QString &section, const QList<std::pair<QString, QString>> &keys, const QString &path);

// ini_save in the form the program's callers know: "ok" when the file was
// written, an empty text when it was not (the reason goes to the log).
QString ini_write(const QString &section, const QString &key, const QString &value, const QString &path);

// Where the program runs from: a copy of its own (the portable zip, a build
// folder), or a folder the system installs programs into.
enum class ProgramPlace { Portable, System };

// True when `programDir` lies in one of `systemRoots` (the folders
// themselves or below them; without regard to case on Windows).
bool is_system_location(const QString &programDir, const QStringList &systemRoots);

// The folders programs are installed into here: /usr, /opt, /bin, /sbin
// and /snap; on Windows the Program Files folders, the Windows folder and
// %LOCALAPPDATA%\Programs, where the installer puts a copy for one user.
QStringList system_install_roots();

// Whether the current user owns the file (and may therefore take it along).
bool file_is_users_own(const QString &path);

// Where mydata.ini lives. A portable copy keeps it beside the program when
// `programDir` takes a new file, else in `userConfigDir`; whether a folder
// takes a new file is found out by creating and removing one, since
// permission bits alone say nothing when running as root or on some shares.
// An installed program keeps it in `userConfigDir` whatever the user's
// rights, so no user's settings land in a system folder; a file left beside
// it by an earlier start moves there, once, when it is the user's own and
// the user has none yet. `userConfigDir` is created when missing.
QString settings_file_path(const QString &programDir, const QString &userConfigDir,
                           ProgramPlace place = ProgramPlace::Portable,
                           const std::function<bool(const QString &)> &isUsersOwn = file_is_users_own);

// The signature as it is saved: leading and trailing spaces removed, line
// breaks and every other character kept.
QString signature_for_save(const QString &text);

// The characters of `text` that a save would change without a word: those
// GBK has no form for (they would come back as "?"), and tabs at either end
// of the saved value, which the reader drops with the blanks around a value.
// Each is named once, in order of first appearance, as the character and its
// code ("U+00A0 不间断空格", "“😀” U+1F600", "开头的制表符"); empty when
// the text is kept exactly.
QStringList signature_unkept_characters(const QString &text);

// The check box state a stored "kg" value asks for: nullopt for an empty
// value (leave the box as it is), 0 (unchecked) when the value's leading
// number is zero or there is no number, 1 (checked) for any other number,
// so a hand-edited "7" or "-1" still means "on".
std::optional<int> check_state_from_kg(const QString &value);
