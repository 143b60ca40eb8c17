#pragma once
// Text in the Windows "ANSI" code page 1252, which files from Windows programs use for
// narrow text: 0x80..0x9F are the typographic characters of that page (the five holes map
// to the same C1 controls as Windows does), every other byte is the Latin-1 character.
#include <QString>

#include <cstddef>

QString DecodeWindows1252(const char* bytes, qsizetype count);
QChar DecodeWindows1252(unsigned char byte);
