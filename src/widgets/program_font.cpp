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

} // namespace program_font
