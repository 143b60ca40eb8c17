#pragma once
// The photo of an organisation-chart photo card: where cell 0's path leads on this system.
#include <QString>

// The one place a stored photo path becomes a file name here: a path written on Windows gets
// forward slashes; an absolute path (a drive letter, "\\server", a leading "/") stays where it
// points; a relative name, or one that starts with a single "\" as the data folders' own names
// do, is looked up under the data folders (user layer, then the program folder), without case
// and never above them. An empty path names the default head picture
// "head.png" of the program folder.
QString ResolvePhotoCardPath(const QString& stored);
