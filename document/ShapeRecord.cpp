#include "document/ShapeRecord.h"

#include "core/FloatToInt.h"
#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "platform/io/PathUtil.h"
#include "shapes/CDrawObject.h"

namespace {

// The offset of every stored field. Base fields the layout names by position resolve to
// these members of the base object's declared order:
//   580 next after m_nPerspective            m_fReflectionSlant
//   652 next after m_byFillAlpha             m_nGradientDirection
//   660 2nd to 4th after m_nGradientAngle    m_nStyleSetting1..3
//   720 1st, 2nd after m_nCopyTotalAngle     m_nDistortion, m_nDistortionParam1
//   736 3rd, 4th (stored as floats)          m_nDistortionParam2, m_nDistortionParam3
//   728 5th, 6th                             m_fDistortionParam4, m_fDistortionParam5
//   760 next after m_nCopyPreset             m_nCopyMirror
//  1472 next after m_nPatternTileH           m_nPatternSetting
//  2584 1st after m_bFlipV                   m_nShadowAlpha
//  2636 2nd after m_bFlipV                   m_bOverlayLine
//  2648 3rd, 4th after m_bFlipV              m_nOverlayLineStyle, m_nOverlayLineWidth
//  3176 next after m_bClipByObject           m_bClipMask
//  3332 next after m_bInteractiveFill        m_bGradientPointsPlaced
//  3340 next after m_bRepeatFilled           m_bRepeatEvenSteps
//  3360 next after m_pTextureBrush           m_nKindValue
// and the shape's own words: 9 m_nStartAngle, 21 m_nPointCount, 22 m_bLens, 24 m_fLensZoom.
// The word at 1376 is the envelope mode. Bytes 8 to 527 are unused. Not stored: the shape's
// geometry rectangle, kind-defaults flag, anchor drag, spare fields, polygon corner count
// and lens picture; perspective corner 0 (read back from the rotation centre at 2588).
template <class Io, class Shape>
void MapShapeRecord(Io& io, Shape& s)
{
    io.Int(0, s.m_nPage);
    io.Int(4, s.m_nLayer);
    io.Int(528, s.m_nGroup);
    io.Int(532, s.m_nCategory);
    io.Int(536, s.m_nShapeKind);
    io.Rect(540, s.m_rcBounds);
    io.Int(556, s.m_bFilled);
    io.Color(560, s.m_clrFill);
    io.Color(564, s.m_clrFill2);
    io.Point(568, s.m_ptAnchor);
    io.Int(576, s.m_nPerspective);
    io.Float(580, s.m_fReflectionSlant);
    io.Int(584, s.m_bNoOutline);
    io.Int(588, s.m_bLocked);
    io.Float(592, s.m_fLineWidth);
    io.Color(596, s.m_clrLine);
    io.Int(600, s.m_nDashStyle);
    io.Int(604, s.m_bLens);
    io.Float(608, s.m_fLensZoom);
    io.Int(612, s.m_nRotation);
    io.Byte(616, s.m_byFillAlpha);
    io.Int(620, s.m_nCopyPivot);
    io.Int(624, s.m_nCopyPivotX);
    io.Int(628, s.m_nCopyPivotY);
    io.Int(632, s.m_nCopyAngleStep);
    io.Int(636, s.m_b3DOutline);
    io.Float(640, s.m_fCastScaleX);
    io.Float(644, s.m_fCastScaleY);
    io.Int(648, s.m_nFillType);
    io.Int(652, s.m_nGradientDirection);
    io.Int(656, s.m_nGradientStyle);
    io.Int(660, s.m_nStyleSetting1);
    io.Int(664, s.m_nStyleSetting2);
    io.Int(668, s.m_nStyleSetting3);
    io.Int(672, s.m_nGradientMid1);
    io.Int(676, s.m_nEffect);
    io.Int(680, s.m_nEffectStyle);
    io.Byte(684, s.m_byShadowAlpha);
    io.Color(688, s.m_clrShadow);
    io.Float(692, s.m_fShadowDarkness);
    io.Int(696, s.m_nShadowDir);
    io.Int(700, s.m_nShadowOffsetX);
    io.Int(704, s.m_nShadowOffsetY);
    io.Int(708, s.m_nLightIntensity);
    io.Int(712, s.m_nLightGradient);
    io.Int(716, s.m_nLightAngle);
    io.Int(720, s.m_nDistortion);
    io.Int(724, s.m_nDistortionParam1);
    io.Float(728, s.m_fDistortionParam4);
    io.Float(732, s.m_fDistortionParam5);
    io.IntAsFloat(736, s.m_nDistortionParam2);
    io.IntAsFloat(740, s.m_nDistortionParam3);
    io.Int(744, s.m_bCopyInterior);
    io.Int(748, s.m_nCopyCount);
    io.Int(752, s.m_nCopyGap);
    io.Int(756, s.m_nCopyPreset);
    io.Int(760, s.m_nCopyMirror);
    io.Int(764, s.m_nCopyTotalAngle);
    io.Int(768, s.m_bLinkSource);
    io.Int(772, s.m_bLinkTarget);
    io.Text(776, s.m_strLinkId, 300);
    io.Int(1376, s.m_nEnvelopeMode);
    io.TruncatedPoints(1380, s.m_ptEnvelope, 8);
    io.Int(1444, s.m_nFillMode);
    io.Int(1448, s.m_bFlipV);
    io.Int(1452, s.m_bFlipH);
    io.Int(1456, s.m_nPointCount);
    io.Int(1460, s.m_nPattern);
    io.Int(1464, s.m_nPatternTileW);
    io.Int(1468, s.m_nPatternTileH);
    io.Int(1472, s.m_nPatternSetting);
    io.Int(1476, s.m_nPatternLineWidth);
    io.Int(1480, s.m_n3DPreset);
    io.Int(1484, s.m_n3DMode);
    io.Int(1488, s.m_n3DFill);
    io.Int(1492, s.m_n3DAxisX);
    io.Int(1496, s.m_n3DAxisY);
    io.Int(1500, s.m_n3DAxisZ);
    io.IntAsFloat(1504, s.m_n3DScale);
    io.Float(1508, s.m_f3DDepth);
    io.Float(1512, s.m_fGradientOffsetX);
    io.Float(1516, s.m_fGradientOffsetY);
    io.Float(1520, s.m_fFocusScaleX);
    io.Float(1524, s.m_fFocusScaleY);
    io.Int(1528, s.m_bGrouped);
    io.Rect(1532, s.m_rcGroup);
    io.Text(1548, s.m_strPatternSymbolFile, 260);
    io.Int(2068, s.m_nPatternSymbol);
    io.Text(2072, s.m_strTextureFile, 256);
    io.Int(2584, s.m_nShadowAlpha);
    io.Point(2588, s.m_ptRotateCenter);
    io.TruncatedPoints(2596, &s.m_ptPerspective[1], 3);
    io.Float(2620, s.m_fAdjust1);
    io.Float(2624, s.m_fAdjust2);
    io.Int(2628, s.m_nStartAngle);
    io.Int(2632, s.m_nShapeAngle);
    io.Int(2636, s.m_bOverlayLine);
    io.Color(2640, s.m_clrLine2);
    io.Float(2644, s.m_fLine2Width);
    io.Int(2648, s.m_nOverlayLineStyle);
    io.Int(2652, s.m_nOverlayLineWidth);
    io.Int(2656, s.m_bClipByObject);
    io.Int(2660, s.m_nClipMode);
    io.Text(2664, s.m_strGroupId, 256);
    io.Int(3176, s.m_bClipMask);
    io.Gradient(3180, s.m_gradient);
    io.PointF(3304, s.m_ptGradientStart);
    io.PointF(3312, s.m_ptGradientEnd);
    io.Float(3320, s.m_fGradientRadius);
    io.PointF(3324, s.m_ptGradientCenter);
    io.Int(3332, s.m_bGradientPointsPlaced);
    io.Int(3336, s.m_bRepeatFilled);
    io.Int(3340, s.m_bRepeatEvenSteps);
    io.Float(3344, s.m_fRepeatStep);
    io.Int(3348, s.m_nRepeatCount);
    io.Int(3352, s.m_nRepeatOffsetX);
    io.Int(3356, s.m_nRepeatOffsetY);
    io.Int(3360, s.m_nKindValue);
}

using namespace StoredRange;

// The stored numbers outlines, meshes and painters are built from, with their ranges, in the
// layout's order.
static constexpr StoredFieldLimit kShapeLimits[] = {
    Coordinates(540, 4),            // m_rcBounds
    Anchor(568),                    // m_ptAnchor
    Factors(580, 1),                // m_fReflectionSlant
    LineWidth(592, kFloat),         // m_fLineWidth
    Factors(608, 1),                // m_fLensZoom
    Coordinates(624, 2),            // m_nCopyPivotX, m_nCopyPivotY
    Factors(640, 2),                // m_fCastScaleX, m_fCastScaleY
    Factors(692, 1),                // m_fShadowDarkness
    ShadowOffsets(700),             // m_nShadowOffsetX, m_nShadowOffsetY
    Factors(728, 2),                // m_fDistortionParam4, m_fDistortionParam5
    Sizes(736, 2, kFloat),          // m_nDistortionParam2, m_nDistortionParam3 (as floats)
    Sizes(752, 1, kInt),            // m_nCopyGap
    Coordinates(1380, 16),          // m_ptEnvelope
    Sizes(1464, 2, kInt),           // m_nPatternTileW, m_nPatternTileH
    LineWidth(1476, kInt),          // m_nPatternLineWidth
    Factors(1504, 1),               // m_n3DScale (as a float)
    Sizes(1508, 1, kFloat),         // m_f3DDepth
    Sizes(1512, 2, kFloat),         // m_fGradientOffsetX, m_fGradientOffsetY
    Factors(1520, 2),               // m_fFocusScaleX, m_fFocusScaleY
    Coordinates(1532, 4),           // m_rcGroup
    Coordinates(2588, 2),           // m_ptRotateCenter (and perspective corner 0)
    Coordinates(2596, 6),           // m_ptPerspective[1..3]
    Factors(2620, 2),               // m_fAdjust1, m_fAdjust2
    LineWidth(2644, kFloat),        // m_fLine2Width
    LineWidth(2652, kInt),          // m_nOverlayLineWidth
    Fractions(3220, 20),            // m_gradient positions and blend factors
    Coordinates(3304, 4, kFloat),   // m_ptGradientStart, m_ptGradientEnd
    Sizes(3320, 1, kFloat),         // m_fGradientRadius
    Coordinates(3324, 2, kFloat),   // m_ptGradientCenter
    Factors(3344, 1),               // m_fRepeatStep
    Sizes(3352, 2, kInt),           // m_nRepeatOffsetX, m_nRepeatOffsetY
};

}

namespace ShapeRecord {

std::span<const StoredFieldLimit> FieldLimits() { return kShapeLimits; }

void Write(const CDrawObject& shape, RecordWriter& record)
{
    RecordOut out{record};
    MapShapeRecord(out, shape);
}

bool Read(const RecordView& record, CDrawObject& shape, QString& error)
{
    if (!ReadRecordFields(record, kSize, "shape", error, [&](RecordIn& in) { MapShapeRecord(in, shape); }))
        return false;
    // Perspective corner 0 has no place of its own: it is the stored rotation centre.
    shape.m_ptPerspective[0] = Gdiplus::PointF(float(shape.m_ptRotateCenter.x), float(shape.m_ptRotateCenter.y));
    return true;
}

}
