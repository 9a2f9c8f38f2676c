#pragma once
// The user's desktop folder as the desktop environment defines it
// (XDG_DESKTOP_DIR on Linux; on Windows the shell's Desktop folder, which
// follows a desktop redirected to another drive or a server).
#include "platform/services.h"

class XdgDesktopFolder : public DesktopFolder {
public:
    // Empty only when the location is unknown; it may name a folder that does
    // not exist, which the caller reports with the location.
    QString path() override;
};
