#pragma once
// What a file is, learnt before it is opened. Opening a FIFO waits for a
// writer for ever, a device never ends, and a file of a gigabyte holds the
// window while it is read: each is refused by its look alone, at once.
#include <QString>
#include <QtGlobal>

struct FileLook {
    enum class Type {
        Missing,
        Regular, // a file, or a link to one
        Folder,
        Special, // a FIFO, a socket or a device: reading it may never end
    };
    Type type = Type::Missing;
    qint64 size = 0; // bytes on disk; only for Regular
};

// Looks without opening the file.
FileLook look_at_file(const QString &path);

// A file a save left behind beside `path` when it was cut off (the
// program killed mid-way): "<name>.XXXXXX", six letters or digits, no
// longer written to for a minute. Removes each; returns how many went.
int remove_stale_save_files(const QString &path);
