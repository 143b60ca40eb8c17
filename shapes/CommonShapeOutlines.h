// Included inside class CDrawObject: the Common Shape outlines (category 1). Each builder
// appends its kind's outline over the rectangle to the path and then leaves a copy of the
// path in `m_path`, unless its comment says otherwise.

// Chooses the builder of the shape's kind; kinds without one append nothing.
void BuildCommonShapePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kinds 1 to 5, by the kind.
void BuildCommonShape1To5Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeRectanglePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeRoundRectanglePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeCirclePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeEllipsePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapePentagonPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeRaceTrackPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeRhombusPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeTrianglePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeHexagonPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeParallelogramPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShapeOctagonPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kinds 5, 9 and 11: the regular polygon of the kind's step, straight or with bulged edges.
void BuildRegularPolygonPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Leaves a copy of a finished outline in `m_path`.
void KeepOutlineCopy(const Gdiplus::GraphicsPath* pPath);
// Kind 15: two Beziers from the top centre round the left and back round the right.
void BuildCommonShapeBalloonPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kinds 50 to 53: a 3-unit track with round ends across the bounds at mid height; it works on
// `m_rcBounds`, not on a given rectangle, and leaves `m_path` alone.
void BuildCommonShapeSliderPath(Gdiplus::GraphicsPath* pPath);
