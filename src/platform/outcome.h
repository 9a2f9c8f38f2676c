#pragma once
// The one shape of an operation that may fail: either it succeeded (with its
// value, if it has one) or it failed, and then it says what kind of failure
// it was and why, in words fit for the support log and, where the program
// shows them, for the user.
//
//   Result<QByteArray> r = ...;     Outcome o = ...;
//   if (!r) log(r.reason());        if (!o.ok()) show(o.failure().reason);
//   use(r.value());                 if (o.failure().kind == Failure::Kind::Busy) retry();
//
// "Absent" is not a failure: a missing key or tag stays a std::optional.
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// Why an operation failed: the kind, for the code that decides what to do
// next (retry, tell the user, give up), and the reason, for the log and the
// user.
struct Failure {
    enum class Kind {
        Busy,         // another program holds it (the clipboard, a locked file); may pass
        TooLarge,     // more than the program takes: a big base, a settings file, an answer
        Unreadable,   // what was given cannot be read: no text, a malformed store, a typed condition
        DiskFull,     // the disk or the user's quota is full
        NoPermission, // the system denies access (a read-only disk included)
        NotFound,     // the folder or file it needs is not there
        Network,      // no answer from the server: refused connection, unknown host, broken transfer
        Timeout,      // no answer within the time allowed
        Cancelled,    // the request was called off (the program is closing)
        Refused,      // declined for any other reason: by the system, the server or the program
    };
    Kind kind = Kind::Refused;
    QString reason;
};

// What a failing operation returns; converts to any Result.
inline Failure failure(Failure::Kind kind, QString reason)
{
    return Failure{kind, std::move(reason)};
}

template <typename T = void> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failed) : failure_(std::move(failed)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only on success.
    const T &value() const &
    {
        Q_ASSERT(ok());
        return *value_;
    }
    T &&value() &&
    {
        Q_ASSERT(ok());
        return std::move(*value_);
    }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }

    // Only on failure: its kind and reason.
    const Failure &failure() const
    {
        Q_ASSERT(!ok());
        return failure_;
    }
    // Why it failed; empty on success.
    const QString &reason() const { return failure_.reason; }

private:
    std::optional<T> value_;
    Failure failure_;
};

// Success without a value; a default-constructed one is a success.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failed) : failed_(true), failure_(std::move(failed)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Failure &failure() const
    {
        Q_ASSERT(!ok());
        return failure_;
    }
    const QString &reason() const { return failure_.reason; }

private:
    bool failed_ = false;
    Failure failure_;
};

using Outcome = Result<>;
