#include "document/SymbolRecord.h"

#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "libraries/CSymbolObject.h"

#include <algorithm>
#include <vector>

namespace {

// The offset of every stored field. Base fields the layout names by position resolve to the
// members of the base object's declared order, as in the shape record:
//    848 next after m_bInteractiveFill       m_bGradientPointsPlaced
//    876 next after m_byFillAlpha            m_nGradientDirection
//    988 next after m_nPerspective           m_fReflectionSlant
//   1512 next after m_bFlipV                 m_nShadowAlpha
//   1580 2nd after m_bFlipV                  m_bOverlayLine
//   1592 3rd, 4th after m_bFlipV             m_nOverlayLineStyle, m_nOverlayLineWidth
//   2120 next after m_bClipByObject          m_bClipMask
//   2124 next after m_pTextureBrush          m_nKindValue
// The point count at 1576 is written and checked apart. Bytes 24 to 543 and 928 to 931 are
// unused.
template <class Io, class Symbol>
void MapSymbolRecord(Io& io, Symbol& s)
{
    io.Rect(0, s.m_rcBounds);
    io.Int(16, s.m_nPage);
    io.Int(20, s.m_nLayer);
    io.Int(544, s.m_nSymbolMode);
    io.Text(548, s.m_strFontName, SymbolRecord::kFaceChars);
    io.Int(648, s.m_nCharCode);
    io.Int(652, s.m_nRotation);
    io.Int(656, s.m_bSelected);
    io.Int(660, s.m_bLocked);
    io.Int(664, s.m_bGrouped);
    io.Rect(668, s.m_rcGroup);
    io.Color(684, s.m_clrFill);
    io.Color(688, s.m_clrFill2);
    io.Color(692, s.m_clrShadow);
    io.Gradient(696, s.m_gradient);
    io.PointF(820, s.m_ptGradientStart);
    io.PointF(828, s.m_ptGradientEnd);
    io.Float(836, s.m_fGradientRadius);
    io.PointF(840, s.m_ptGradientCenter);
    io.Int(848, s.m_bGradientPointsPlaced);
    io.Float(852, s.m_fCastScaleX);
    io.Float(856, s.m_fCastScaleY);
    io.Int(860, s.m_nCopyPivot);
    io.Int(864, s.m_nCopyPivotX);
    io.Int(868, s.m_nCopyPivotY);
    io.Int(872, s.m_nCopyAngleStep);
    io.Int(876, s.m_nGradientDirection);
    io.Int(880, s.m_nGradientStyle);
    io.Byte(884, s.m_byFill2Alpha);
    io.Byte(888, s.m_byFill1Alpha);
    io.Int(892, s.m_nEffect);
    io.Int(896, s.m_nShadowDir);
    io.Byte(900, s.m_byShadowAlpha);
    io.Int(904, s.m_nEffectStyle);
    io.Float(908, s.m_fShadowDarkness);
    io.Int(912, s.m_nShadowOffsetX);
    io.Int(916, s.m_nShadowOffsetY);
    io.Color(920, s.m_clrLine);
    io.Int(924, s.m_bFilled);
    io.Byte(932, s.m_byFillAlpha);
    io.Byte(936, s.m_byLineAlpha);
    io.Float(940, s.m_fLineWidth);
    io.Int(944, s.m_nTextureX);
    io.Int(948, s.m_nTextureY);
    io.TruncatedPoints(952, s.m_ptPerspective, 4);
    io.Int(984, s.m_nPerspective);
    io.Float(988, s.m_fReflectionSlant);
    io.Int(992, s.m_bNoOutline);
    io.Int(996, s.m_nFillType);
    io.Text(1000, s.m_strTextureFile, SymbolRecord::kTextureChars);
    io.Int(1512, s.m_nShadowAlpha);
    io.Int(1516, s.m_n3DPreset);
    io.Int(1520, s.m_n3DMode);
    io.Int(1524, s.m_n3DFill);
    io.Int(1528, s.m_n3DAxisX);
    io.Int(1532, s.m_n3DAxisY);
    io.Int(1536, s.m_n3DAxisZ);
    io.IntAsFloat(1540, s.m_n3DScale);
    io.Float(1544, s.m_f3DDepth);
    io.Int(1548, s.m_b3DOutline);
    io.Float(1552, s.m_fGradientOffsetX);
    io.Float(1556, s.m_fGradientOffsetY);
    io.Float(1560, s.m_fFocusScaleX);
    io.Float(1564, s.m_fFocusScaleY);
    io.Int(1568, s.m_bFlipV);
    io.Int(1572, s.m_bFlipH);
    io.Int(1580, s.m_bOverlayLine);
    io.Color(1584, s.m_clrLine2);
    io.Float(1588, s.m_fLine2Width);
    io.Int(1592, s.m_nOverlayLineStyle);
    io.Int(1596, s.m_nOverlayLineWidth);
    io.Int(1600, s.m_bClipByObject);
    io.Int(1604, s.m_nClipMode);
    io.Text(1608, s.m_strGroupId, SymbolRecord::kGroupChars);
    io.Int(2120, s.m_bClipMask);
    io.Int(2124, s.m_nKindValue);
}

using namespace StoredRange;

// The stored numbers outlines, glyphs and painters are built from, with their ranges, in the
// layout's order. The point count is not clamped: a count out of range is refused.
static constexpr StoredFieldLimit kSymbolLimits[] = {
    Coordinates(0, 4),              // m_rcBounds
    Coordinates(668, 4),            // m_rcGroup
    Fractions(736, 20),             // m_gradient positions and blend factors
    Coordinates(820, 4, kFloat),    // m_ptGradientStart, m_ptGradientEnd
    Sizes(836, 1, kFloat),          // m_fGradientRadius
    Coordinates(840, 2, kFloat),    // m_ptGradientCenter
    Factors(852, 2),                // m_fCastScaleX, m_fCastScaleY
    Coordinates(864, 2),            // m_nCopyPivotX, m_nCopyPivotY
    Factors(908, 1),                // m_fShadowDarkness
    ShadowOffsets(912),             // m_nShadowOffsetX, m_nShadowOffsetY (also blur radius, strokes)
    LineWidth(940, kFloat),         // m_fLineWidth
    Sizes(944, 2, kInt),            // m_nTextureX, m_nTextureY
    Coordinates(952, 8),            // m_ptPerspective
    Factors(988, 1),                // m_fReflectionSlant
    Sizes(1528, 3, kInt),           // m_n3DAxisX..Z: the extrusion's offsets
    Factors(1540, 1),               // m_n3DScale (as a float)
    Sizes(1544, 1, kFloat),         // m_f3DDepth
    Sizes(1552, 2, kFloat),         // m_fGradientOffsetX, m_fGradientOffsetY
    Factors(1560, 2),               // m_fFocusScaleX, m_fFocusScaleY
    LineWidth(1588, kFloat),        // m_fLine2Width
    LineWidth(1596, kInt),          // m_nOverlayLineWidth
};

}

namespace SymbolRecord {

std::span<const StoredFieldLimit> FieldLimits() { return kSymbolLimits; }

void Write(const CSymbolObject& symbol, RecordWriter& record, RecordWriter& points)
{
    RecordOut out{record};
    MapSymbolRecord(out, symbol);
    const int32_t n = symbol.m_pPoints && symbol.m_pTypes ? std::max(0, symbol.m_nPoints) : 0;
    out.Int(kPointCountOffset, n);
    for (int32_t i = 0; i < n; ++i)
        AppendPointEntry(points, symbol.m_pPoints[i], symbol.m_pTypes[i]);
}

bool Read(const RecordView& record, RecordReader& following, CSymbolObject& symbol, QString& error)
{
    if (!ReadRecordFields(record, kSize, "symbol", error, [&](RecordIn& in) { MapSymbolRecord(in, symbol); }))
        return false;
    const int32_t n = record.Int32(kPointCountOffset);
    if (n < 0 || n > CSymbolObject::kMaxPoints) {
        error = QString("the symbol names %1 outline points (at most %2)").arg(n).arg(CSymbolObject::kMaxPoints);
        return false;
    }
    std::vector<Gdiplus::PointF> points;
    std::vector<BYTE> types;
    if (!ReadPointEntries(following, n, "symbol", &ClampStoredCoordinate, points, types, error))
        return false;
    symbol.SetPoints(points.data(), types.data(), n);
    return true;
}

}
