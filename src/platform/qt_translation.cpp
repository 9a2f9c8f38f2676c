/*
 * Finds and installs Qt's Simplified Chinese texts: install builds the search folders, load tries
 * them in order and stops at the first that loads, and the translator is installed only when a
 * file was found.
 */
#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QStringList qt_translation_dirs(const QString &applicationDir)
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(applicationDir).filePath(QStringLiteral("translations"))};
}

QString qt_translation_load(QTranslator &translator, const QStringList &dirs)
{
    for (const QString &dir : dirs) {
        if (!dir.isEmpty() && translator.load(QStringLiteral("qtbase_zh_CN"), dir))
            return translator.filePath();
    }
    return {};
}

QString qt_translation_install()
{
    // Lives as long as the application; installed once.
    static QTranslator translator;
    const QString loaded = qt_translation_load(translator, qt_translation_dirs(QCoreApplication::applicationDirPath()));
    // Empty means no folder had the file: nothing is installed.
    if (!loaded.isEmpty())
        QCoreApplication::installTranslator(&translator);
    return loaded;
}
