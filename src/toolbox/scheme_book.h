#pragma once
// The player's saved 方案, kept in the toolbox's memory (section "schemes"):
// their names in the order saved, each scheme as its file text, and the
// one used last, which the toolbox comes back to.
#include "platform/outcome.h"
#include "tools/filter_scheme.h"

#include <QString>
#include <QStringList>

class ToolMemory;

class SchemeBook {
public:
    explicit SchemeBook(ToolMemory &memory) : memory_(memory) {}

    QStringList names();
    // The scheme saved under the name, read back as a file is; a failure
    // with the reason when it is gone or can no longer be read.
    Result<FilterScheme> load(const QString &name);
    // Saves the scheme under its name, replacing one of that name.
    void save(const FilterScheme &scheme);
    // A Refused failure when the new name is taken, Unreadable when unfit.
    Outcome rename(const QString &from, const QString &to);
    void remove(const QString &name);

    QString last();
    void setLast(const QString &name);

private:
    void setNames(const QStringList &names);

    ToolMemory &memory_;
};
