#include "platform/file_look.h"

#include "platform/log_categories.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

FileLook look_at_file(const QString &path)
{
    // QFileInfo asks the system about the path (stat) without opening it.
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.isDir())
        return {FileLook::Type::Folder, 0};
    if (!info.isFile())
        return {FileLook::Type::Special, 0};
    return {FileLook::Type::Regular, info.size()};
}

namespace {

// A save writes "<name>.XXXXXX" beside the file and renames it into place;
// the six characters are letters and digits.
bool saveFileName(QStringView candidate, QStringView name)
{
    if (candidate.size() != name.size() + 7 || !candidate.startsWith(name) || candidate[name.size()] != u'.')
        return false;
    for (QChar c : candidate.sliced(name.size() + 1)) {
        if (!(c.isDigit() || (c.unicode() < 0x80 && c.isLetter())))
            return false;
    }
    return true;
}

} // namespace

int remove_stale_save_files(const QString &path)
{
    const QFileInfo target(path);
    const QString name = target.fileName();
    if (name.isEmpty())
        return 0;
    // A save of a settings file takes far less than a minute: a file written
    // to within the last minute may be another copy of the program saving.
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    const QDir folder = target.absoluteDir();
    const QFileInfoList candidates =
        folder.entryInfoList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : candidates) {
        if (!saveFileName(file.fileName(), name) || file.lastModified().toUTC() > settled)
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
        else
            qCWarning(lcFiles).noquote() << "left-over save file not removed:" << file.fileName();
    }
    return removed;
}
