// Included inside class CDrawObject: the solid-filled boxes of the 3D Geometry page (kinds 2
// to 4), their three visible faces in the brush's colour and in the fill colour 40 lighter
// and 40 darker (the lightness wraps), placed over `m_rcBounds` and moved by the path effects.
void Fill3DGeometryCube(Gdiplus::SolidBrush* pBrush, Gdiplus::Graphics* pGraphics);
// The faces of kinds 2 to 4 in the order they are filled (base, light, dark); false for any
// other kind.
struct CubeFaces {
    Gdiplus::PointF face[3][4];
};
bool CubeFacesOf(CubeFaces* pFaces) const;
