#pragma once
// Qt's own texts (message-box buttons, the text boxes' context menu, the
// command-line help) in Simplified Chinese, like the rest of the program.
#include <QString>
#include <QStringList>

class QTranslator;

// Where Qt's translations are looked for, in order: Qt's own translations
// folder, then "translations" beside the program (where the Windows package
// puts them).
QStringList qt_translation_dirs(const QString &applicationDir);

// Loads qtbase_zh_CN from the first folder that has it; the file loaded, or
// an empty text when none has it.
QString qt_translation_load(QTranslator &translator, const QStringList &dirs);

// Loads and installs Qt's Chinese texts for this application (a missing
// translation only leaves them English); the file loaded or empty.
QString qt_translation_install();
