#pragma once
// The font of a DXF text style name (compared exactly): "font-family", then "Bold" and
// "Italic" as "true"; any other name, also an empty one, is Arial.
#include <QString>

class CElement;

void AddDxfFontAttributes(const QString& style, CElement& element);
