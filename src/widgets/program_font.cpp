#include "widgets/program_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace program_font {

namespace {
const QString kFile = QStringLiteral("wqy-microhei.ttc");
} // namespace

QStringList candidate_paths(const QString &programDir)
{
    const QDir dir(programDir);
    return {
        dir.filePath(QStringLiteral("fonts/") + kFile),
        dir.filePath(QStringLiteral("../share/qimora/fonts/") + kFile),
        QStringLiteral("/usr/share/fonts/truetype/wqy/") + kFile,
    };
}

bool ensure_loaded()
{
    static const bool loaded = [] {
        // Registering the shipped file means parsing both faces of the
        // collection, a few milliseconds of every start; where the system
        // already has them (the Linux packages depend on them) that is
        // time lost before the window shows.
        const QStringList families = QFontDatabase::families();
        if (families.contains(QStringLiteral("WenQuanYi Micro Hei")) &&
            families.contains(QStringLiteral("WenQuanYi Micro Hei Mono")))
            return true;
        for (const QString &path : candidate_paths(QCoreApplication::applicationDirPath())) {
            if (!QFile::exists(path))
                continue;
            // The collection holds both faces: the proportional one for the
            // window and the mono one for the result boxes.
            if (QFontDatabase::addApplicationFont(path) >= 0)
                return true;
        }
        return false;
    }();
    return loaded;
}

QFont window_font()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace program_font
