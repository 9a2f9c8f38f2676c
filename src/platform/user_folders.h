#pragma once
// Per-user folders, each at the standard place of the system it runs on.
#include <QString>

// Where the settings file goes when the program's own folder can't take it:
// the roaming application data folder on Windows (an install under Program
// Files), the configuration folder elsewhere.
QString user_settings_folder();

// Where the program keeps what the user collects with it (the draw
// histories): the local application data folder on Windows, the data folder
// (~/.local/share/...) elsewhere.
QString user_data_folder();
