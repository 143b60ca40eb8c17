#pragma once
// Paths named the Windows way ("\Symbols\MyCreation.sbm", "C:\pics\a.png") made usable here.
#include <QString>
#include <QStringList>

class LayeredFolder;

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

// The part of `storedPath` from its first element named in `folders` (compared without case)
// on, separators turned: "C:\Zelto\Brushes\Artistic\Artistic.bsh" gives
// "Brushes/Artistic/Artistic.bsh" for the folder "Brushes". Null when no element matches.
QString LibraryPartOf(const QString& storedPath, const QStringList& folders);

// As above, but a path whose file does not exist and that names one of the library `folders`
// resolves to its library part in `library` (user layer first) before the document's folder
// is tried.
QString RelinkStoredPath(const QString& storedPath, const QString& documentFolder, const LayeredFolder& library,
                         const QStringList& folders);
