#pragma once
// Files named by outside data (a document's texture, pattern-symbol and brush paths) are
// opened only when they are regular files of bounded size: a device such as /dev/zero, a FIFO
// or a folder would make a reader wait or read for ever.
#include <QFile>
#include <QString>

// The largest file a picture or library record file may be: 256 MiB.
inline constexpr qint64 kMaxNamedFileSize = qint64(256) << 20;

// Opens `path` read-only into `file` when it is a regular file (links followed) of at most
// `maxSize` bytes; it never waits on a FIFO or a device. False otherwise, with `file` closed
// and `error` (when given) saying why.
bool OpenBoundedFile(QFile& file, const QString& path, qint64 maxSize = kMaxNamedFileSize, QString* error = nullptr);
