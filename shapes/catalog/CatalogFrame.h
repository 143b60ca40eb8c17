// Included inside class CDrawObject: what the catalogue's categories share. Their builders take
// the output path and the frame (left, top, width, height) and append figures to the path,
// never emptying it; their painters build the outline over `m_rcShape` on every paint.

// Appends the outline built over the rectangle (left, top, right, bottom), with the path
// effects applied, to what the path already holds.
void RebuildPathForRect(Gdiplus::GraphicsPath* pPath, int32_t left, int32_t top, int32_t right, int32_t bottom);

// A stored ratio as a builder reads it: a value that is not a number reads as 0 and one beyond
// a billion either way as a billion, so a damaged file still gives finite outlines. The field
// itself keeps what it holds.
static float CatalogRatio(float fRatio);
