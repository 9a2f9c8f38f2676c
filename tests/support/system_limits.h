#pragma once
// Cases that the system the tests run on cannot show, with the reason that
// is printed when they are skipped.
#include <QString>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

// Why a folder without write permission can't be set up here; empty when it can.
inline QString read_only_folder_skip_reason()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows ignores the read-only attribute of a folder; only its access list "
                          "makes it unwritable");
#else
    if (::geteuid() == 0)
        return QStringLiteral("permissions do not stop the superuser");
    return {};
#endif
}

// Why a tiny file system can't be mounted here to fill up; empty when it can.
inline QString small_disk_skip_reason()
{
#ifdef Q_OS_WIN
    return QStringLiteral("mounting a small file system is a Linux set-up");
#else
    if (::geteuid() != 0)
        return QStringLiteral("mounting a small disk needs the superuser");
    return {};
#endif
}
