#include "document/CurveRecord.h"

#include "curves/CCurveObject.h"
#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "platform/io/PathUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// The offset of every stored field. Base fields the layout names by position resolve to
// these members of the base object's declared order:
//    628 next after m_byFillAlpha              m_nGradientDirection
//    648 next after m_nPatternTileH            m_nPatternSetting
//    704 next after m_nCopyPreset              m_nCopyMirror
//    904 next after m_bInteractiveFill         m_bGradientPointsPlaced
//   1500 1st, 2nd after m_nCopyTotalAngle      m_nDistortion, m_nDistortionParam1
//   1508 5th, 6th                              m_fDistortionParam4, m_fDistortionParam5
//   1516 3rd, 4th (stored as floats)           m_nDistortionParam2, m_nDistortionParam3
//   2160 1st after m_bFlipV                    m_nShadowAlpha
//   2264 1st, 2nd after m_nBrushMode           m_nBrushStep, m_nBrushValue
//   2852 2nd after m_bFlipV                    m_bOverlayLine
//   2864 3rd, 4th after m_bFlipV               m_nOverlayLineStyle, m_nOverlayLineWidth
//   3392 next after m_bClipByObject            m_bClipMask
//   3400 next after m_bRepeatFilled            m_bRepeatEvenSteps (linear repeat steps)
//   3420 next after m_pTextureBrush            m_nKindValue
// The curve's own words, in the order the layout counts them:
//    548 word 5          m_bClosed (the closed-figure flag)
//   2848 word 6          m_bBrushShrink
//   2272 words 11-14     m_nBristleRings, m_bBezierHandles, m_bScatterRotate, m_bConvertToShape
//   2288 word 15         m_fBrushWidth
//   2292 words 16, 17    m_fBristleCount, m_fBristleWidth (floats)
//   2300 words 18-20     m_nArtisticScaleType, m_nArtisticDirection, m_nArtisticColorization
//        word 21         m_nArtisticStart: not stored, a loaded curve has it at 0
//   2316 words 22, 23    m_nArtisticEnd, m_nArtisticWidthPercent
//    716 words 24-28     m_nRevolveAxisOffset, m_nRevolveEndAngle, m_nRevolveAngleStep,
//                        m_nRevolveRotation, m_nRevolveTilt
//    736 words 30-33     m_nRevolveStartAngle, m_nRevolveLight, m_nRevolveFillMode,
//                        m_nRevolveSpreadGrowth
//    568 word 36         m_nRevolveSpread
//   1484 words 37, 38    m_bRevolveArcEdge, m_bEditNodes
//   2132 words 39-42     m_nStartArrowWidth, m_nStartArrowHeight, m_nEndArrowWidth,
//                        m_nEndArrowHeight
//   1492 words 43, 44    m_nStartArrow, m_nEndArrow
//   2148 word 45         m_bReversed
//    656 words 47, 48    m_bStartArrow, m_bEndArrow (word 49 is written as 0)
// Perspective corner 0 has no place: the rotation centre at 588 stands for it. Not stored:
// the node-editing hit state and the tool stroke of a drag in progress.
template <class Io, class Curve>
void MapCurveRecord(Io& io, Curve& c)
{
    io.Int(0, c.m_nCurveKind);
    io.Int(4, c.m_nPage);
    io.Int(8, c.m_nLayer);
    io.Rect(532, c.m_rcBounds);
    io.Int(548, c.m_bClosed);
    io.Int(552, c.m_bFilled);
    io.Color(556, c.m_clrFill);
    io.Color(560, c.m_clrFill2);
    io.Int(564, c.m_bLocked);
    io.Int(568, c.m_nRevolveSpread);
    io.Float(572, c.m_fLineWidth);
    io.Color(576, c.m_clrLine);
    io.Int(580, c.m_nDashStyle);
    io.Int(584, c.m_nRotation);
    io.Point(588, c.m_ptRotateCenter);
    io.TruncatedPoints(596, &c.m_ptPerspective[1], 3);
    io.Byte(620, c.m_byFillAlpha);
    io.Int(624, c.m_nFillType);
    io.Int(628, c.m_nGradientDirection);
    io.Int(632, c.m_nGradientStyle);
    io.Int(636, c.m_nPattern);
    io.Int(640, c.m_nPatternTileW);
    io.Int(644, c.m_nPatternTileH);
    io.Int(648, c.m_nPatternSetting);
    io.Int(652, c.m_nPatternLineWidth);
    io.Int(656, c.m_bStartArrow);
    io.Int(660, c.m_bEndArrow);
    io.Int(668, c.m_nCopyPivot);
    io.Int(672, c.m_nCopyPivotX);
    io.Int(676, c.m_nCopyPivotY);
    io.Int(680, c.m_nCopyAngleStep);
    io.Int(684, c.m_bCopyConnect);
    io.Int(688, c.m_bCopyInterior);
    io.Int(692, c.m_nCopyCount);
    io.Int(696, c.m_nCopyGap);
    io.Int(700, c.m_nCopyPreset);
    io.Int(704, c.m_nCopyMirror);
    io.Int(708, c.m_nCopyTotalAngle);
    io.Int(712, c.m_b3DOutline);
    io.Int(716, c.m_nRevolveAxisOffset);
    io.Int(720, c.m_nRevolveEndAngle);
    io.Int(724, c.m_nRevolveAngleStep);
    io.Int(728, c.m_nRevolveRotation);
    io.Int(732, c.m_nRevolveTilt);
    io.Int(736, c.m_nRevolveStartAngle);
    io.Int(740, c.m_nRevolveLight);
    io.Int(744, c.m_nRevolveFillMode);
    io.Int(748, c.m_nRevolveSpreadGrowth);
    io.Gradient(752, c.m_gradient);
    io.PointF(876, c.m_ptGradientStart);
    io.PointF(884, c.m_ptGradientEnd);
    io.Float(892, c.m_fGradientRadius);
    io.PointF(896, c.m_ptGradientCenter);
    io.Int(904, c.m_bGradientPointsPlaced);
    io.Float(908, c.m_fCastScaleX);
    io.Float(912, c.m_fCastScaleY);
    io.Int(916, c.m_nPerspective);
    io.Color(924, c.m_clrShadow);
    io.Byte(928, c.m_byShadowAlpha);
    io.Int(932, c.m_nEffect);
    io.Int(936, c.m_nEffectStyle);
    io.Int(940, c.m_nShadowDir);
    io.Float(944, c.m_fShadowDarkness);
    io.Int(948, c.m_nShadowOffsetX);
    io.Int(952, c.m_nShadowOffsetY);
    io.Int(956, c.m_nLightIntensity);
    io.Int(960, c.m_nLightGradient);
    io.Int(964, c.m_nLightAngle);
    io.Text(968, c.m_strTextureFile, 256);
    io.Int(1484, c.m_bRevolveArcEdge);
    io.Int(1488, c.m_bEditNodes);
    io.Int(1492, c.m_nStartArrow);
    io.Int(1496, c.m_nEndArrow);
    io.Int(1500, c.m_nDistortion);
    io.Int(1504, c.m_nDistortionParam1);
    io.Float(1508, c.m_fDistortionParam4);
    io.Float(1512, c.m_fDistortionParam5);
    io.IntAsFloat(1516, c.m_nDistortionParam2);
    io.IntAsFloat(1520, c.m_nDistortionParam3);
    io.Int(1524, c.m_bLinkSource);
    io.Int(1528, c.m_bLinkTarget);
    io.Text(1532, c.m_strLinkId, 300);
    io.Int(2132, c.m_nStartArrowWidth);
    io.Int(2136, c.m_nStartArrowHeight);
    io.Int(2140, c.m_nEndArrowWidth);
    io.Int(2144, c.m_nEndArrowHeight);
    io.Int(2148, c.m_bReversed);
    io.Int(2152, c.m_bNoOutline);
    io.Int(2160, c.m_nShadowAlpha);
    io.Int(2164, c.m_bGrouped);
    io.Rect(2168, c.m_rcGroup);
    io.Int(2184, c.m_nGradientMid1);
    io.Int(2188, c.m_n3DPreset);
    io.Int(2192, c.m_n3DMode);
    io.Int(2196, c.m_n3DFill);
    io.Int(2200, c.m_n3DAxisX);
    io.Int(2204, c.m_n3DAxisY);
    io.Int(2208, c.m_n3DAxisZ);
    io.IntAsFloat(2212, c.m_n3DScale);
    io.Float(2216, c.m_f3DDepth);
    io.Int(2220, c.m_nTextureX);
    io.Int(2224, c.m_nTextureY);
    io.Int(2228, c.m_nFillMode);
    io.Int(2232, c.m_bFlipV);
    io.Int(2236, c.m_bFlipH);
    io.Float(2240, c.m_fGradientOffsetX);
    io.Float(2244, c.m_fGradientOffsetY);
    io.Float(2248, c.m_fFocusScaleX);
    io.Float(2252, c.m_fFocusScaleY);
    io.Int(2256, c.m_nBrushMode);
    io.Int(2260, c.m_nStrokeStyle);
    io.Int(2264, c.m_nBrushStep);
    io.Int(2268, c.m_nBrushValue);
    io.Int(2272, c.m_nBristleRings);
    io.Int(2276, c.m_bBezierHandles);
    io.Int(2280, c.m_bScatterRotate);
    io.Int(2284, c.m_bConvertToShape);
    io.Float(2288, c.m_fBrushWidth);
    io.Float(2292, c.m_fBristleCount);
    io.Float(2296, c.m_fBristleWidth);
    io.Int(2300, c.m_nArtisticScaleType);
    io.Int(2304, c.m_nArtisticDirection);
    io.Int(2308, c.m_nArtisticColorization);
    io.Int(2316, c.m_nArtisticEnd);
    io.Int(2320, c.m_nArtisticWidthPercent);
    io.Text(2324, c.m_strPatternSymbolFile, 260);
    io.Int(2844, c.m_nPatternSymbol);
    io.Int(2848, c.m_bBrushShrink);
    io.Int(2852, c.m_bOverlayLine);
    io.Color(2856, c.m_clrLine2);
    io.Float(2860, c.m_fLine2Width);
    io.Int(2864, c.m_nOverlayLineStyle);
    io.Int(2868, c.m_nOverlayLineWidth);
    io.Int(2872, c.m_bClipByObject);
    io.Int(2876, c.m_nClipMode);
    io.Text(2880, c.m_strGroupId, 256);
    io.Int(3392, c.m_bClipMask);
    io.Int(3396, c.m_bRepeatFilled);
    io.Int(3400, c.m_bRepeatEvenSteps);
    io.Float(3404, c.m_fRepeatStep);
    io.Int(3408, c.m_nRepeatCount);
    io.Int(3412, c.m_nRepeatOffsetX);
    io.Int(3416, c.m_nRepeatOffsetY);
    io.Int(3420, c.m_nKindValue);
}

using namespace StoredRange;

// The stored numbers outlines and painters are built from, with their ranges, in the layout's
// order.
static constexpr StoredFieldLimit kCurveLimits[] = {
    Coordinates(532, 4),            // m_rcBounds
    LineWidth(572, kFloat),         // m_fLineWidth
    Coordinates(588, 2),            // m_ptRotateCenter (and perspective corner 0)
    Coordinates(596, 6),            // m_ptPerspective[1..3]
    Sizes(640, 2, kInt),            // m_nPatternTileW, m_nPatternTileH
    LineWidth(652, kInt),           // m_nPatternLineWidth
    Coordinates(672, 2),            // m_nCopyPivotX, m_nCopyPivotY
    Sizes(696, 1, kInt),            // m_nCopyGap
    Fractions(792, 20),             // m_gradient positions and blend factors
    Coordinates(876, 4, kFloat),    // m_ptGradientStart, m_ptGradientEnd
    Sizes(892, 1, kFloat),          // m_fGradientRadius
    Coordinates(896, 2, kFloat),    // m_ptGradientCenter
    Factors(908, 2),                // m_fCastScaleX, m_fCastScaleY
    Factors(944, 1),                // m_fShadowDarkness
    Sizes(948, 2, kInt),            // m_nShadowOffsetX, m_nShadowOffsetY
    Factors(1508, 2),               // m_fDistortionParam4, m_fDistortionParam5
    Sizes(1516, 2, kFloat),         // m_nDistortionParam2, m_nDistortionParam3 (as floats)
    Coordinates(2168, 4),           // m_rcGroup
    Factors(2212, 1),               // m_n3DScale (as a float)
    Sizes(2216, 1, kFloat),         // m_f3DDepth
    Sizes(2240, 2, kFloat),         // m_fGradientOffsetX, m_fGradientOffsetY
    Factors(2248, 2),               // m_fFocusScaleX, m_fFocusScaleY
    LineWidth(2288, kFloat),        // m_fBrushWidth
    Sizes(2292, 2, kFloat),         // m_fBristleCount, m_fBristleWidth
    LineWidth(2860, kFloat),        // m_fLine2Width
    LineWidth(2868, kInt),          // m_nOverlayLineWidth
    Factors(3404, 1),               // m_fRepeatStep
    Sizes(3412, 2, kInt),           // m_nRepeatOffsetX, m_nRepeatOffsetY
};

}

namespace CurveRecord {

std::span<const StoredFieldLimit> FieldLimits() { return kCurveLimits; }

void Write(const CCurveObject& curve, RecordWriter& record, RecordWriter& points)
{
    RecordOut out{record};
    MapCurveRecord(out, curve);
    const int32_t n = curve.m_pPoints ? std::max(0, curve.m_nPoints) : 0;
    out.Int(kPointCountOffset, n);
    for (int32_t i = 0; i < n; ++i)
        AppendPointEntry(points, curve.m_pPoints[i], curve.m_pTypes ? curve.m_pTypes[i] : kNoPointType);
}

bool Read(const RecordView& record, RecordReader& following, CCurveObject& curve, QString& error)
{
    if (!ReadRecordFields(record, kSize, "curve", error, [&](RecordIn& in) { MapCurveRecord(in, curve); }))
        return false;
    curve.m_ptPerspective[0] = Gdiplus::PointF(float(curve.m_ptRotateCenter.x), float(curve.m_ptRotateCenter.y));
    const int32_t n = record.Int32(kPointCountOffset);
    std::vector<Gdiplus::PointF> points;
    std::vector<BYTE> types;
    if (!ReadPointEntries(following, n, "curve", &ClampStoredCoordinate, points, types, error))
        return false;
    // Every stored point keeps its type byte, whatever the kind.
    curve.SetPointsAndTypes(n, points.data(), n > 0 ? types.data() : nullptr);
    return true;
}

}
