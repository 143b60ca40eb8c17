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

// Kinds 12 to 49: figures, solids and the shields shared with the Shield category. Builders
// that correct a stored parameter (a zero step, a ratio out of range) keep the corrected value.
// Kind 13: lobes of cardinal splines round the centre, waists pulled in.
void BuildCommonShapeQuatrefoilPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 18: a plaque whose corners are notched by two Beziers each.
void BuildCommonShape18Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 19: concentric arcs, each a figure of its own; arcs that would have no size are left out.
void BuildCommonShapeWirelessPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 23: a cross of two bars 0.2 of the shorter side thick.
void BuildCommonShapeCrossPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 28: a page with a folded top-right corner, the fold an open figure after it.
void BuildCommonShapeDocumentPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 29: a page with a curled bottom-right corner, the curl an open figure after it.
void BuildCommonShape29Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 30: a disc with a gap, and the peel across the gap when unfilled; filled, `m_path` is
// left as it was.
void BuildCommonShapeCircularTagPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 31: a box with its top face and front edge.
void BuildCommonShape31Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 32: a bowl, the lower half circle under its rim ellipse.
void BuildCommonShape32Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 33: a truncated cone with its top ellipse.
void BuildCommonShape33Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 37: a lamp shade of quadrilateral segments between two ellipses.
void BuildCommonShape37Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 43: an open arc of the ellipse; leaves `m_path` alone.
void BuildCommonShape43Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 44: a face: head, two eyes and a mouth that smiles, stays flat or frowns.
void BuildCommonShape44Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Shields 1 to 5 (kinds 38 and 39 are shields 1 and 2): Bezier sides to a bottom point under
// an arched, pointed, shouldered, stepped or crowned top.
void BuildShield1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield3Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield5Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 12: a right triangle with its right angle chamfered off.
void BuildCommonShapeCornerTagPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 14: a rectangle with concave quarter-ellipse corners.
void BuildCommonShape14Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 16: twelve spikes of fixed lengths round the centre.
void BuildCommonShapeExplosionPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 17: two Bezier lobes from the top notch to the tip.
void BuildCommonShapeHeartPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 20: a lightning bolt.
void BuildCommonShapeDangerPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 21: two beamed notes.
void BuildCommonShapeMusicNotePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 22: a drop: an ellipse drawn up to a tip by two Beziers.
void BuildCommonShapeWaterDropPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 24: a crescent between an inner and the full ellipse.
void BuildCommonShapeCrescentPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 25: a ring with a bar across, the two halves of the inner circle cut out.
void BuildCommonShapeNoSignPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 26: twenty shrinking half ellipses in one open figure.
void BuildCommonShapeSpiralPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 27: petals of cardinal curves between two radii; leaves `m_path` alone.
void BuildCommonShapeMathCurvePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 47's painted outline: a regular polygon of `m_nPolygonPoints` corners (at most 100).
void BuildCommonShape47Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 45 (and kind 49's painted outline): a cloud of twelve arcs.
void BuildCommonShapeCloudPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 46 (and kind 48's painted outline): a frame of half circles round an inner rectangle.
void BuildCommonShape46Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kinds 34 to 36: a cylinder, a cube and a prism with their visible inner edges; the prism
// sets `m_fAdjust1` to 0.5 each time.
void BuildCommonShape34Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShape35Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCommonShape36Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Helpers of the figure builders that the painters share.
// Arcs kind 19 asks for: 1/A2 truncated, 10 for A2 = 0, never more than 10 nor below 0 (from
// the sixth on they have no size and are left out).
static constexpr int32_t kMaxWirelessArcs = 10;
static int32_t WirelessArcCount(float a2);
// Kind 28's fold and kind 29's curl, continuing the path's current figure.
void AddDocumentFold(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void AddDocumentCurl(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Kind 30's peel: the Bezier from the rim's end P to its start Q, and which of the three
// placements (1 to 3) its control points took.
struct TagPeel {
    Gdiplus::PointF P, Ca, Cb, Q;
    int32_t nCase = 0;
};
// Clamps kind 30's sweep to 270..340 (kept), adds the closed rim to the path and returns the peel.
TagPeel BuildCircularTagRim(Gdiplus::GraphicsPath* pRim, float x, float y, float w, float h);
// Kind 32's rim ellipse over the rectangle.
Gdiplus::RectF BowlRim(float x, float y, float w, float h) const;
// Half circles kind 46 puts along an edge of `length` (one more is drawn, the count being
// inclusive); -1 when the radius gives none; never more than 1000.
static int32_t ScallopCount(float length, float r);
