#pragma once
// Paths named the Windows way ("\Symbols\MyCreation.sbm", "C:\pics\a.png") made usable here.
#include <QString>

// Backslashes become slashes; nothing else changes.
QString ToSlashes(const QString& path);

// `relative` (either separator, leading separators ignored) joined under `base`. "." and ".."
// are resolved inside the name only: ".." never climbs above `base`.
QString JoinUnder(const QString& base, const QString& relative);

// The file name after the last separator of either kind.
QString FileNameOf(const QString& path);

// A path stored in a document: separators converted; when that file does not exist, the
// same file name in the document's folder when it exists there; else the converted path.
QString RelinkStoredPath(const QString& storedPath, const QString& documentFolder);
