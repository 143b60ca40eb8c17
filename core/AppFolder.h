#pragma once
// The program's data folders (Symbols, Icons, ClipArts, Svg, Textures, Brushes, Templates,
// lex, Images/temp, backup). The program folder is read-only once installed; every write
// lands under the same relative name in the user's data folder.
#include "platform/io/LayeredFolder.h"

#include <QString>
#include <QStringList>

// The read-only program data folder.
extern QString g_strAppFolder;

// Sets both layers; an empty program folder picks the default (next to the executable,
// else the source tree's resources/data), an empty user folder the XDG data location.
void InitAppFolders(const QString& programFolder = {}, const QString& userFolder = {});
const LayeredFolder& AppFolders();

// A name such as "\Symbols\MyCreation.sbm" resolved for reading (user layer first).
QString AppPathForRead(const QString& relative);
// The same name in the user layer, its folders created, for writing.
QString AppPathForWrite(const QString& relative);
// Where a new picture file may go: `preferred` when it is a folder that can be written (an
// empty one is passed over), then the user's picture folder ("\Images").
QStringList PictureFoldersFor(const QString& preferred);
