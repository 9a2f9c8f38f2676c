#pragma once
// What "关于" says: the version, the program's licence in short and where
// the licences of Qt and the runtime it ships with are.
#include <QString>

QString about_text(const QString &version);
