#pragma once
// Export of a result box to a new text file on the desktop: the file name,
// a path that never replaces an earlier export, the write and the message
// that tells the user what happened.
#include "platform/outcome.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

class DesktopFolder;

// The number of bets of the last generation: the numeric value of each
// half-size caption (a caption that does not start with a number counts as
// 0), added and limited to the 32-bit range.
int export_bet_count(QStringView firstCaption, QStringView secondCaption);

// The time of day as the locale writes it with seconds and without a time
// zone, every ":" replaced by ";" (file names cannot hold ":" everywhere).
// A 24-hour locale gives 14;05;33.
QString export_time_text(QTime time, const QLocale &locale = QLocale::system());

// name, count, "注 ", the time text, ".txt", e.g. 11x5前二直选100注 14;05;33.txt.
QString export_file_name(const QString &name, int count, QTime time, const QLocale &locale = QLocale::system());

// folder/fileName when nothing is there yet; otherwise the first free one of
// "<stem> (2).txt", "<stem> (3).txt", ... (the number goes before ".txt",
// or at the end of a name without that extension).
QString unique_export_path(const QString &folder, const QString &fileName);

// The file an export wrote.
struct ExportedFile {
    QString path;     // the file written
    QString fileName; // the name actually used, without the folder
};

// The file, or the reason nothing was exported: what went wrong and, when
// known, on a line of its own, where ("位置：" and the path).
using ExportOutcome = Result<ExportedFile>;

// Writes text (spaces at both ends removed, one CR LF added, GBK) to a new
// file on the desktop named after the play type, the bet count (both
// halves of the generation) and the time now. Never replaces an existing
// file. On any failure nothing is left on disk; the reason goes to the log
// as well.
ExportOutcome export_result(const QString &text, int betCount, const QString &name, DesktopFolder &desktop, QTime now,
                            const QLocale &locale = QLocale::system());

// The title of the message box that reports an export.
inline const QString kExportTitle = QStringLiteral("提示");

// The message box text for an export: on success "导出成功", "位于桌面"
// and "文件名称:" with the file name; on failure "导出失败" with the
// reason and the path.
QString export_message(const ExportOutcome &outcome);
