#pragma once
// The user's desktop folder as the desktop environment defines it
// (XDG_DESKTOP_DIR on Linux; on Windows the shell's Desktop folder, which
// follows a desktop redirected to another drive or a server).
#include "platform/services.h"

class XdgDesktopFolder : public DesktopFolder {
public:
    // Empty when the location is unknown or is not an existing folder.
    QString path() override;
};
