#pragma once
// PNG files of page pictures written fast: a coder made for flat drawing colours (see
// PngRowDeflate); any PNG reader opens them as it opens any other.
#include <QImage>
#include <QString>

// Writes the picture (any format; alpha is kept when it has one) to `path`. False, with the
// file removed, when it cannot be written.
bool WritePagePng(const QImage& image, const QString& path);
