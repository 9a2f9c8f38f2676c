#pragma once
// Runs a piece of work in a child process whose files may not grow past a
// given size: the write that crosses it fails as on a nearly full disk (with
// EFBIG instead of ENOSPC), and no root or special file system is needed.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#ifndef Q_OS_WIN
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// Why a limited child can't be run here; empty when it can.
inline QString file_size_limit_skip_reason()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows has no per-process file-size limit to stand in for a full disk");
#else
    return {};
#endif
}

// What `work` returned in the child; nullopt when the child did not end
// normally. The parent's own files are not limited.
inline std::optional<QByteArray> run_with_file_size_limit(qint64 limit, const std::function<QByteArray()> &work)
{
#ifdef Q_OS_WIN
    Q_UNUSED(limit);
    Q_UNUSED(work);
    return std::nullopt;
#else
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::close(fds[0]);
        // Without this the crossing write would end the child instead of failing.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lim{rlim_t(limit), rlim_t(limit)};
        int status = ::setrlimit(RLIMIT_FSIZE, &lim) == 0 ? 0 : 2;
        if (status == 0) {
            const QByteArray out = work();
            for (qsizetype done = 0; done < out.size();) {
                const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
                if (n <= 0) {
                    status = 3;
                    break;
                }
                done += n;
            }
        }
        ::close(fds[1]);
        ::_exit(status);
    }
    ::close(fds[1]);
    QByteArray out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return out;
#endif
}
