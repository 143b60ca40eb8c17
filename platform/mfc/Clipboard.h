#pragma once
// The system clipboard's standard formats as the program asks for them. Text and Unicode
// text are plain text, bitmaps and DIBs are images, enhanced metafiles are "image/emf".
#include "platform/mfc/WinTypes.h"

constexpr UINT CF_TEXT = 1, CF_BITMAP = 2, CF_METAFILEPICT = 3, CF_DIB = 8, CF_UNICODETEXT = 13,
               CF_ENHMETAFILE = 14, CF_DIBV5 = 17;

// The MIME type that carries enhanced metafiles.
inline constexpr const char* kEmfMimeType = "image/emf";

// TRUE when the clipboard holds data of the format; FALSE for formats it cannot hold here.
BOOL IsClipboardFormatAvailable(UINT format);
