#pragma once
// The program's logging categories. Warnings (failed requests, copies,
// saves, exports) are on and go to the support log; debug output is off
// unless asked for with --log or QT_LOGGING_RULES="qimora.*.debug=true".
// Never log what the user wrote: no clipboard or bet text, no signature.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOnline)    // "qimora.online": server text, usage ping
Q_DECLARE_LOGGING_CATEGORY(lcFiles)     // "qimora.files": settings file, exports
Q_DECLARE_LOGGING_CATEGORY(lcClipboard) // "qimora.clipboard": copies
