#pragma once
// The one shape of an operation that may fail: either it succeeded (with its
// value, if it has one) or it failed, and then it says why in words fit for
// the support log and, where the program shows them, for the user.
//
//   Result<QByteArray> r = ...;     Outcome o = ...;
//   if (!r) log(r.reason());        if (!o.ok()) show(o.reason());
//   use(r.value());
//
// "Absent" is not a failure: a missing key or tag stays a std::optional.
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// What a failing operation returns; converts to any Result.
struct Failure {
    QString reason;
};

inline Failure failure(QString reason)
{
    return Failure{std::move(reason)};
}

template <typename T = void> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failed) : reason_(std::move(failed.reason)) {}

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

    // Why it failed; empty on success.
    const QString &reason() const { return reason_; }

private:
    std::optional<T> value_;
    QString reason_;
};

// Success without a value; a default-constructed one is a success.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failed) : failed_(true), reason_(std::move(failed.reason)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString &reason() const { return reason_; }

private:
    bool failed_ = false;
    QString reason_;
};

using Outcome = Result<>;
