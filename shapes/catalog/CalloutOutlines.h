// Included inside class CDrawObject: outline builders of Callout (category 72) and Cause and Effect (category 31), one builder for both.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildCalloutPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);

// Where a balloon's tail leaves its body for an anchor: the side (none when the anchor meets
// no rule), the two whole-unit roots in the outline's clockwise order and the angle at which
// the elliptic bodies open.
enum class CalloutSide { None, Bottom, Right, Top, Left };
struct CalloutTail {
    CalloutSide side = CalloutSide::None;
    Gdiplus::Point root1;
    Gdiplus::Point root2;
    float fGapAngle = 0.0f;
};
static CalloutTail CalloutTailFor(float x, float y, float w, float h, Gdiplus::PointF anchor);

void BuildCalloutRoundedPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCalloutCloudPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildCalloutCurvedTailPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h, float fSweep);
void BuildCalloutBubblesPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
static void AddCalloutSealPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
