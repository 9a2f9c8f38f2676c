#pragma once
// The program's icon in every size drawn for it (16 to 256 px), for the
// window, the task bar and the task switcher.
#include <QIcon>

QIcon app_icon();
