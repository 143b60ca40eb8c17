#include "document/TextArtRecord.h"

#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "text/CTextArtObject.h"

namespace {

// The offset of every stored field. Base fields the layout names by position resolve to the
// members of the base object's declared order, as in the shape record:
//   1668 next after m_bFlipV                 m_nShadowAlpha
//   1676 next after m_nPerspective           m_fReflectionSlant
//   1848 next after m_bInteractiveFill       m_bGradientPointsPlaced
//   1920 next after m_byFillAlpha            m_nGradientDirection
//   2568 2nd to 4th after m_nGradientAngle   m_nStyleSetting1..3
//   2660 2nd after m_bFlipV                  m_bOverlayLine
//   2668 3rd, 4th after m_bFlipV             m_nOverlayLineStyle, m_nOverlayLineWidth
//   3196 next after m_bClipByObject          m_bClipMask
// and own word 13 at 1944, the word after the face: m_nFaceSetting. Bytes 24 to 543 and 1650
// to 1655 are unused. Kept after the records (ObjectSupplements.h): the line alpha, the
// gradient angle and middle positions, the light settings, the pattern tile and symbol
// number. Not stored: the pattern symbol's file and the three reserved own words.
template <class Io, class Art>
void MapTextArtRecord(Io& io, Art& s)
{
    io.Rect(0, s.m_rcBounds);
    io.Int(16, s.m_nPage);
    io.Int(20, s.m_nLayer);
    io.Text(544, s.m_strText, TextArtRecord::kTextChars);
    io.Int(1056, s.m_nRotation);
    io.Int(1060, s.m_nArtSubStyle);
    io.Int(1064, s.m_nArtStyle);
    io.Text(1068, s.m_strFontFace, TextArtRecord::kFaceChars);
    io.Int(1132, s.m_nFontSize);
    io.Byte(1136, s.m_byFillAlpha);
    io.Text(1140, s.m_strTextureFile, TextArtRecord::kTextureChars);
    io.Color(1656, s.m_clrShadow);
    io.Byte(1660, s.m_byShadowAlpha);
    io.Int(1664, s.m_nShadowDir);
    io.Int(1668, s.m_nShadowAlpha);
    io.Int(1672, s.m_nPerspective);
    io.Float(1676, s.m_fReflectionSlant);
    io.Color(1680, s.m_clrLine);
    io.Color(1684, s.m_clrFill);
    io.Color(1688, s.m_clrFill2);
    io.Color(1692, s.m_clrLine2);
    io.Gradient(1696, s.m_gradient);
    io.PointF(1820, s.m_ptGradientStart);
    io.PointF(1828, s.m_ptGradientEnd);
    io.Float(1836, s.m_fGradientRadius);
    io.PointF(1840, s.m_ptGradientCenter);
    io.Int(1848, s.m_bGradientPointsPlaced);
    io.Int(1852, s.m_b3DOutline);
    io.Float(1856, s.m_fCastScaleX);
    io.Float(1860, s.m_fCastScaleY);
    io.TruncatedPoints(1864, s.m_ptPerspective, 4);
    io.Int(1896, s.m_bFilled);
    io.Int(1900, s.m_nEffect);
    io.Int(1904, s.m_nEffectStyle);
    io.Int(1908, s.m_nShadowOffsetX);
    io.Int(1912, s.m_nShadowOffsetY);
    io.Int(1916, s.m_nFillType);
    io.Int(1920, s.m_nGradientDirection);
    io.Int(1924, s.m_nGradientStyle);
    io.Int(1928, s.m_bLocked);
    io.Int(1932, s.m_bBold);
    io.Int(1936, s.m_bItalic);
    io.Int(1940, s.m_bUnderline);
    io.Int(1944, s.m_nFaceSetting);
    io.Int(1948, s.m_bNoOutline);
    io.Int(1952, s.m_bFlipH);
    io.Int(1956, s.m_bFlipV);
    io.Int(1960, s.m_bLinkSource);
    io.Int(1964, s.m_bLinkTarget);
    io.Text(1968, s.m_strLinkId, TextArtRecord::kLinkChars);
    io.Int(2568, s.m_nStyleSetting1);
    io.Int(2572, s.m_nStyleSetting2);
    io.Int(2576, s.m_nStyleSetting3);
    io.Int(2580, s.m_nPattern);
    io.Float(2584, s.m_fLineWidth);
    io.Int(2588, s.m_nAlign);
    io.Int(2592, s.m_bGrouped);
    io.Rect(2596, s.m_rcGroup);
    io.Float(2612, s.m_fGradientOffsetX);
    io.Float(2616, s.m_fGradientOffsetY);
    io.Float(2620, s.m_fFocusScaleX);
    io.Float(2624, s.m_fFocusScaleY);
    io.Int(2628, s.m_n3DPreset);
    io.Int(2632, s.m_n3DMode);
    io.Int(2636, s.m_n3DFill);
    io.Int(2640, s.m_n3DAxisX);
    io.Int(2644, s.m_n3DAxisY);
    io.Int(2648, s.m_n3DAxisZ);
    io.IntAsFloat(2652, s.m_n3DScale);
    io.Float(2656, s.m_f3DDepth);
    io.Int(2660, s.m_bOverlayLine);
    io.Float(2664, s.m_fLine2Width);
    io.Int(2668, s.m_nOverlayLineStyle);
    io.Int(2672, s.m_nOverlayLineWidth);
    io.Int(2676, s.m_bClipByObject);
    io.Int(2680, s.m_nClipMode);
    io.Text(2684, s.m_strGroupId, TextArtRecord::kGroupChars);
    io.Int(3196, s.m_bClipMask);
    io.Byte(3200, s.m_byFill2Alpha);
    io.Byte(3204, s.m_byFill1Alpha);
}

using namespace StoredRange;

// Em sizes: a glyph a hundred inches high at most.
constexpr StoredFieldLimit FontSize(int32_t offset) { return {offset, 1, kInt, -1.0e4, 1.0e4}; }

// The stored numbers the painters build outlines and strokes from, with their ranges, in the
// layout's order.
static constexpr StoredFieldLimit kTextArtLimits[] = {
    Coordinates(0, 4),              // m_rcBounds
    FontSize(1132),                 // m_nFontSize
    Factors(1676, 1),               // m_fReflectionSlant
    Fractions(1736, 20),            // m_gradient positions and blend factors
    Coordinates(1820, 4, kFloat),   // m_ptGradientStart, m_ptGradientEnd
    Sizes(1836, 1, kFloat),         // m_fGradientRadius
    Coordinates(1840, 2, kFloat),   // m_ptGradientCenter
    Factors(1856, 2),               // m_fCastScaleX, m_fCastScaleY
    Coordinates(1864, 8),           // m_ptPerspective
    ShadowOffsets(1908),            // m_nShadowOffsetX, m_nShadowOffsetY
    LineWidth(2584, kFloat),        // m_fLineWidth
    Coordinates(2596, 4),           // m_rcGroup
    Sizes(2612, 2, kFloat),         // m_fGradientOffsetX, m_fGradientOffsetY
    Factors(2620, 2),               // m_fFocusScaleX, m_fFocusScaleY
    Sizes(2640, 3, kInt),           // m_n3DAxisX..Z: the extrusion's offsets
    Factors(2652, 1),               // m_n3DScale (as a float)
    Sizes(2656, 1, kFloat),         // m_f3DDepth
    LineWidth(2664, kFloat),        // m_fLine2Width
    LineWidth(2672, kInt),          // m_nOverlayLineWidth
};

}

namespace TextArtRecord {

std::span<const StoredFieldLimit> FieldLimits() { return kTextArtLimits; }

void Write(const CTextArtObject& art, RecordWriter& record)
{
    RecordOut out{record};
    MapTextArtRecord(out, art);
}

bool Read(const RecordView& record, CTextArtObject& art, QString& error)
{
    return ReadRecordFields(record, kSize, "text-art", error, [&](RecordIn& in) { MapTextArtRecord(in, art); });
}

}
