// Included inside class CDrawObject: outline builders of Star Shape (category 3): kinds 1-20 and 23-28; kinds 21 and 22 are drawn whole by their painters.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildStarShapeKindPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The builders of the kinds (13 also serves 14). Most store their point count in
// `m_nPointCount`; kind 11 empties the path before it appends.
void BuildStarShape1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape3Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape5Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape7Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape8Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape9Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape10Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape11Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape12Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape13Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape15Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape16Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape17Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape18Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape19Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape20Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape23Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape24Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape25Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape26Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape27Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildStarShape28Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The angle step with the kind's default: a step that is not positive is replaced by the
// default, which is stored, so that no step loops forever or runs backwards.
int32_t StarAngleStep(int32_t nDefault);
// The ring of pies of kind 24 over the frame with a step of `nStep` degrees (at least one):
// pie k starts at k steps past minus half a step, the first always, the others while the
// sweeps so far stay below a full turn; even pies go to `pEven`, odd ones to `pOdd`.
static void AddStarPies(Gdiplus::GraphicsPath* pEven, Gdiplus::GraphicsPath* pOdd, float x, float y, float w, float h,
                        int32_t nStep);
