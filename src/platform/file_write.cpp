#include "platform/file_write.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The system keeps the error number of the last failed call, and on Windows
// often one a successful call left behind: start each step from none.
void clearSystemError()
{
    errno = 0;
#ifdef Q_OS_WIN
    ::SetLastError(0);
#endif
}

// Writes all of `bytes`, going on after a short write: the system reports
// why it stops only on the call that writes nothing, and a short count alone
// would leave the reason unknown.
bool writeAll(QFileDevice &file, const QByteArray &bytes, int &systemError)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        clearSystemError();
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            systemError = last_system_error();
            return false;
        }
        done += qsizetype(n);
    }
    return true;
}

} // namespace

int last_system_error()
{
#ifdef Q_OS_WIN
    const DWORD code = ::GetLastError();
    return code != 0 ? int(code) : errno;
#else
    return errno;
#endif
}

Failure write_failure(const QFileDevice &file, int systemError)
{
    using Kind = Failure::Kind;
#ifdef Q_OS_WIN
    switch (systemError) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return failure(Kind::DiskFull, QStringLiteral("磁盘空间已满"));
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return failure(Kind::NoPermission, QStringLiteral("没有写入权限"));
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return failure(Kind::Busy, QStringLiteral("文件正被其他程序使用"));
    case ERROR_PATH_NOT_FOUND: return failure(Kind::NotFound, QStringLiteral("文件夹不存在"));
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return failure(Kind::Refused, QStringLiteral("同名文件已存在"));
    default: break;
    }
#else
    switch (systemError) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return failure(Kind::DiskFull, QStringLiteral("磁盘空间已满"));
    case EFBIG: return failure(Kind::TooLarge, QStringLiteral("文件超过了系统允许的大小"));
    case EACCES:
    case EPERM: return failure(Kind::NoPermission, QStringLiteral("没有写入权限"));
    case EROFS: return failure(Kind::NoPermission, QStringLiteral("磁盘是只读的"));
    case ENOENT:
    case ENOTDIR: return failure(Kind::NotFound, QStringLiteral("文件夹不存在"));
    case EEXIST: return failure(Kind::Refused, QStringLiteral("同名文件已存在"));
    case EISDIR: return failure(Kind::Refused, QStringLiteral("该位置是一个文件夹"));
    case EIO: return failure(Kind::Refused, QStringLiteral("磁盘读写出错"));
    default: break;
    }
#endif
    switch (file.error()) {
    case QFileDevice::ResourceError: return failure(Kind::DiskFull, QStringLiteral("磁盘空间不足"));
    case QFileDevice::PermissionsError: return failure(Kind::NoPermission, QStringLiteral("没有写入权限"));
    case QFileDevice::OpenError: return failure(Kind::Refused, QStringLiteral("无法创建文件"));
    case QFileDevice::RenameError: return failure(Kind::Refused, QStringLiteral("无法替换原来的文件"));
    default: return failure(Kind::Refused, QStringLiteral("写入文件时出错"));
    }
}

Outcome replace_file_bytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    clearSystemError();
    // Unbuffered: a buffered QSaveFile (Qt 6.4) may meet a full disk only in
    // the flush inside commit(), which does not report it, and would then
    // rename a cut file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return write_failure(file, last_system_error());
    int systemError = 0;
    if (!writeAll(file, bytes, systemError) || !file.flush()) {
        if (systemError == 0)
            systemError = last_system_error();
        file.cancelWriting();
        return write_failure(file, systemError);
    }
    clearSystemError();
    if (!file.commit())
        return write_failure(file, last_system_error());
    return {};
}

Outcome create_file_bytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return write_failure(file, last_system_error());
    int systemError = 0;
    bool written = writeAll(file, bytes, systemError);
    if (written) {
        clearSystemError();
        file.close();
        if (file.error() != QFileDevice::NoError) {
            written = false;
            systemError = last_system_error();
        }
    }
    if (!written) {
        Failure failed = write_failure(file, systemError);
        file.close();
        // The file is ours (NewOnly), so a half-written one goes again.
        file.remove();
        return failed;
    }
    return {};
}
