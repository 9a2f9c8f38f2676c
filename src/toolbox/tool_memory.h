#pragma once
// What the toolbox remembers between runs: its choices, conditions, the
// files its lists were loaded from and its place on screen. It lives in
// the toolbox's own per-user store (Services::toolboxStore), application
// kToolMemoryApplication, a section per tab ("filter", "setops", "check")
// and one for the window ("window"). A store that cannot be read is taken
// as empty: every choice starts from its default.
#include "plays/play_type.h"

#include <QString>

#include <map>
#include <optional>

class SettingsStore;

inline constexpr char kToolMemoryApplication[] = "qimora_toolbox";

class ToolMemory {
public:
    // store may be null: nothing is remembered.
    explicit ToolMemory(SettingsStore *store);

    // The stored text, empty when absent or unreadable.
    QString value(const QString &section, const QString &key);
    // Stores the text unless it is what the store already holds; a store
    // that cannot be written is logged once and otherwise left alone.
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    SettingsStore *store_;
    std::map<QString, QString> known_; // "section/key": read or written in this run
    bool readFailed_ = false;
    bool writeFailed_ = false;
};

// "ssc", "11x5", "pk10": how a lottery is written in the store.
QString lottery_key(Lottery lottery);
// The lottery a stored key names; nothing for any other text.
std::optional<Lottery> lottery_from_key(const QString &key);
