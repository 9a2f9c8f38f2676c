#include "widgets/app_icon.h"

// The resource lives in a static library: registered by hand so that the
// linker keeps it (outside any namespace, where the macro declares it).
static void registerIconResource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(qimora_icons);
        return true;
    }();
    (void)registered;
}

QIcon app_icon()
{
    registerIconResource();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
