#pragma once
// The per-user settings store (the registry's place on Windows), addressed by
// application, section and key.
#include "platform/outcome.h"

#include <QString>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, empty when absent; a failure when the store cannot be read.
    virtual Result<QString> value(const QString &application, const QString &section, const QString &key) = 0;
    // A failure when the value could not be stored.
    virtual Outcome setValue(const QString &application, const QString &section, const QString &key,
                             const QString &value) = 0;
};

// QSettings in the user's configuration folder: one file per application
// (on Linux ~/.config/<application>.conf), a group per section. A non-empty
// folder puts the files there instead, for tests and portable use.
class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(QString folder = {});
    Result<QString> value(const QString &application, const QString &section, const QString &key) override;
    Outcome setValue(const QString &application, const QString &section, const QString &key,
                     const QString &value) override;

private:
    QString folder_;
};
