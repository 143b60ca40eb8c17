// Included inside class CDrawObject: the ball-and-stick pictures of the 3D Structure library.
// Every routine paints straight into the Graphics in page units; colours are ARGB, boxes
// (x, y, w, h) floats, bond ends whole units. They read nothing of the shape but `m_clrLine`
// (the colour of the motifs' bonds) and keep no state.

// The whole paint of a 3D Structure shape: the model of `m_nShapeKind` in `m_rcBounds`.
void Draw3DStructure(Gdiplus::Graphics* pGraphics);

// A shaded ball in the box: the highlight in the colour up and to the left, the darkest shade
// in the lower right, outlined in the colour. The soft ball steps its shades by 30 lightness,
// the deep one by 50. The clip the Graphics had is handed back.
void Draw3DStructureSphere(Gdiplus::Graphics* pGraphics, Gdiplus::ARGB color, float x, float y, float w, float h);
void Draw3DStructureSphereDeep(Gdiplus::Graphics* pGraphics, Gdiplus::ARGB color, float x, float y, float w,
                               float h);
// A bond from (x1, y1) to (x2, y2): width 1 a plain line (a pen of 3 with two strokes when
// double), wider a tube of strokes n .. 1, each 10 lighter; n of 0 or less draws nothing.
void Draw3DStructureBond(Gdiplus::Graphics* pGraphics, Gdiplus::ARGB color, int32_t n, BOOL bDouble, int32_t x1,
                         int32_t y1, int32_t x2, int32_t y2);
// A three-atom molecule along the box's diagonal from lower left to upper right.
void Draw3DStructureLinearMolecule(Gdiplus::Graphics* pGraphics, Gdiplus::ARGB color, float x, float y, float w,
                                   float h);
// Six-rings with outer atoms in `color` bonded to an inner grey Kekulé ring.
void Draw3DStructureBenzeneFlat(Gdiplus::Graphics* pGraphics, int32_t n, const CDrawObject* pShape,
                                Gdiplus::ARGB color, float x, float y, float w, float h);
void Draw3DStructureBenzenePointed(Gdiplus::Graphics* pGraphics, int32_t n, const CDrawObject* pShape,
                                   Gdiplus::ARGB color, float x, float y, float w, float h);
// Six-rings of alternating single and double bonds; the phase picks which bonds are double.
void Draw3DStructureKekuleRingPointed(Gdiplus::Graphics* pGraphics, const CDrawObject* pShape, int32_t n,
                                      Gdiplus::ARGB color, BOOL bPhase, float x, float y, float w, float h);
void Draw3DStructureKekuleRingFlat(Gdiplus::Graphics* pGraphics, const CDrawObject* pShape, int32_t n,
                                   Gdiplus::ARGB color, BOOL bPhase, float x, float y, float w, float h);
// Rings of single bonds.
void Draw3DStructureRingPointed(Gdiplus::Graphics* pGraphics, const CDrawObject* pShape, int32_t n,
                                Gdiplus::ARGB color, float x, float y, float w, float h);
void Draw3DStructureRingFlat(Gdiplus::Graphics* pGraphics, const CDrawObject* pShape, int32_t n,
                             Gdiplus::ARGB color, float x, float y, float w, float h);
void Draw3DStructurePentagonRing(Gdiplus::Graphics* pGraphics, const CDrawObject* pShape, int32_t n,
                                 Gdiplus::ARGB color, float x, float y, float w, float h);
// A slanted six-ring of small atoms and bonds of width 1.
void Draw3DStructureGraphiteLayer(Gdiplus::Graphics* pGraphics, const CDrawObject* pShape, Gdiplus::ARGB color,
                                  float x, float y, float w, float h);
// Tetrahedral units in a square box: a hub with four arms, and for the silicate light atoms
// half-way along the arms.
void Draw3DStructureSilicateUnit(Gdiplus::Graphics* pGraphics, const CDrawObject* pShape, Gdiplus::ARGB color,
                                 float x, float y, float w, float h);
void Draw3DStructureTetrahedralUnit(Gdiplus::Graphics* pGraphics, const CDrawObject* pShape, Gdiplus::ARGB color,
                                    float x, float y, float w, float h);
