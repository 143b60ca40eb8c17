#pragma once
// QR-code symbols as uncompressed 24-bit BMP files, for the barcode command to place as an
// image. The symbol comes from libqrencode: byte mode, version chosen automatically, error
// correction level H.
#include <QString>

// Encodes `text` (UTF-8 bytes; null gives a default web address) and writes the symbol to
// `path` with `moduleSize` pixels per module (outside 1..8: 5), black on white, no margin.
// Returns 1 when the file was written, -1 on any failure (no symbol, no path, the file
// cannot be created or written); a failed write leaves no file behind.
int WriteQrBitmap(const char* text, int moduleSize, const char* path);
// The same for a text and path held as strings; the text is encoded as UTF-8.
int WriteQrBitmap(const QString& text, int moduleSize, const QString& path);
