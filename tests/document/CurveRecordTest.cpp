// The curve record: every field at its offset, the point entries after it, the refused point
// counts, and curves in whole documents.
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "document/CurveRecord.h"
#include "document/ObjectRecordCodec.h"
#include "view/CZeltoView.h"

#include <gtest/gtest.h>

#include <memory>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

using Field = RecordField<CCurveObject>;

#define F(off, type, value, member) {off, Stored::type, value, [](const CCurveObject& c) { return double(c.member); }}

// Distinct values for every numeric field of the record, by its offset.
const std::vector<Field>& CurveFields()
{
    static const std::vector<Field> fields = {
        F(0, Int, 6, m_nCurveKind),
        F(4, Int, 2, m_nPage),
        F(8, Int, 7, m_nLayer),
        F(532, Int, 101, m_rcBounds.left),
        F(536, Int, 102, m_rcBounds.top),
        F(540, Int, 303, m_rcBounds.right),
        F(544, Int, 404, m_rcBounds.bottom),
        F(548, Int, 1, m_bClosed),
        F(552, Int, 1, m_bFilled),
        F(556, Int, 0x00112233, m_clrFill),
        F(560, Int, 0x00445566, m_clrFill2),
        F(564, Int, 1, m_bLocked),
        F(568, Int, 3, m_nRevolveSpread),
        F(572, Float, 2.5, m_fLineWidth),
        F(576, Int, 0x00778899, m_clrLine),
        F(580, Int, 3, m_nDashStyle),
        F(584, Int, 33, m_nRotation),
        F(588, Int, 202, m_ptRotateCenter.x),
        F(592, Int, 253, m_ptRotateCenter.y),
        F(596, Int, 201, m_ptPerspective[1].X),
        F(600, Int, 11, m_ptPerspective[1].Y),
        F(604, Int, 12, m_ptPerspective[2].X),
        F(608, Int, 301, m_ptPerspective[2].Y),
        F(612, Int, 202, m_ptPerspective[3].X),
        F(616, Int, 302, m_ptPerspective[3].Y),
        F(620, Byte, 200, m_byFillAlpha),
        F(624, Int, 4, m_nFillType),
        F(628, Int, 9, m_nGradientDirection),
        F(632, Int, 12, m_nGradientStyle),
        F(636, Int, 17, m_nPattern),
        F(640, Int, 41, m_nPatternTileW),
        F(644, Int, 42, m_nPatternTileH),
        F(648, Int, 43, m_nPatternSetting),
        F(652, Int, 5, m_nPatternLineWidth),
        F(656, Int, 1, m_bStartArrow),
        F(660, Int, 1, m_bEndArrow),
        F(668, Int, 5, m_nCopyPivot),
        F(672, Int, 61, m_nCopyPivotX),
        F(676, Int, 62, m_nCopyPivotY),
        F(680, Int, 15, m_nCopyAngleStep),
        F(684, Int, 0, m_bCopyConnect),
        F(688, Int, 0, m_bCopyInterior),
        F(692, Int, 6, m_nCopyCount),
        F(696, Int, 7, m_nCopyGap),
        F(700, Int, 2, m_nCopyPreset),
        F(704, Int, 1, m_nCopyMirror),
        F(708, Int, 270, m_nCopyTotalAngle),
        F(712, Int, 1, m_b3DOutline),
        F(716, Int, 21, m_nRevolveAxisOffset),
        F(720, Int, 300, m_nRevolveEndAngle),
        F(724, Int, 4, m_nRevolveAngleStep),
        F(728, Int, 22, m_nRevolveRotation),
        F(732, Int, 40, m_nRevolveTilt),
        F(736, Int, 23, m_nRevolveStartAngle),
        F(740, Int, 2, m_nRevolveLight),
        F(744, Int, 3, m_nRevolveFillMode),
        F(748, Int, 5, m_nRevolveSpreadGrowth),
        F(876, Float, 1.5, m_ptGradientStart.X),
        F(880, Float, 2.5, m_ptGradientStart.Y),
        F(884, Float, 3.5, m_ptGradientEnd.X),
        F(888, Float, 4.5, m_ptGradientEnd.Y),
        F(892, Float, 66.25, m_fGradientRadius),
        F(896, Float, 14.5, m_ptGradientCenter.X),
        F(900, Float, 15.5, m_ptGradientCenter.Y),
        F(904, Int, 1, m_bGradientPointsPlaced),
        F(908, Float, 0.75, m_fCastScaleX),
        F(912, Float, 0.625, m_fCastScaleY),
        F(916, Int, 3, m_nPerspective),
        F(924, Int, 0x00010203, m_clrShadow),
        F(928, Byte, 99, m_byShadowAlpha),
        F(932, Int, 4, m_nEffect),
        F(936, Int, 8, m_nEffectStyle),
        F(940, Int, 2, m_nShadowDir),
        F(944, Float, 0.5, m_fShadowDarkness),
        F(948, Int, 6, m_nShadowOffsetX),
        F(952, Int, -7, m_nShadowOffsetY),
        F(956, Int, 70, m_nLightIntensity),
        F(960, Int, 1, m_nLightGradient),
        F(964, Int, 135, m_nLightAngle),
        F(1484, Int, 1, m_bRevolveArcEdge),
        F(1488, Int, 1, m_bEditNodes),
        F(1492, Int, 5, m_nStartArrow),
        F(1496, Int, 7, m_nEndArrow),
        F(1500, Int, 3, m_nDistortion),
        F(1504, Int, 31, m_nDistortionParam1),
        F(1508, Float, 0.125, m_fDistortionParam4),
        F(1512, Float, 0.25, m_fDistortionParam5),
        F(1516, FloatFromInt, 32, m_nDistortionParam2),
        F(1520, FloatFromInt, 33, m_nDistortionParam3),
        F(1524, Int, 1, m_bLinkSource),
        F(1528, Int, 1, m_bLinkTarget),
        F(2132, Int, 9, m_nStartArrowWidth),
        F(2136, Int, 10, m_nStartArrowHeight),
        F(2140, Int, 11, m_nEndArrowWidth),
        F(2144, Int, 12, m_nEndArrowHeight),
        F(2148, Int, 1, m_bReversed),
        F(2152, Int, 1, m_bNoOutline),
        F(2160, Int, 88, m_nShadowAlpha),
        F(2164, Int, 1, m_bGrouped),
        F(2168, Int, 90, m_rcGroup.left),
        F(2172, Int, 91, m_rcGroup.top),
        F(2176, Int, 500, m_rcGroup.right),
        F(2180, Int, 501, m_rcGroup.bottom),
        F(2184, Int, 37, m_nGradientMid1),
        F(2188, Int, 8, m_n3DPreset),
        F(2192, Int, 3, m_n3DMode),
        F(2196, Int, 1, m_n3DFill),
        F(2200, Int, 20, m_n3DAxisX),
        F(2204, Int, 21, m_n3DAxisY),
        F(2208, Int, 22, m_n3DAxisZ),
        F(2212, FloatFromInt, 15, m_n3DScale),
        F(2216, Float, 12.5, m_f3DDepth),
        F(2220, Int, 4, m_nTextureX),
        F(2224, Int, 5, m_nTextureY),
        F(2228, Int, 1, m_nFillMode),
        F(2232, Int, 1, m_bFlipV),
        F(2236, Int, 0, m_bFlipH),
        F(2240, Float, 1.25, m_fGradientOffsetX),
        F(2244, Float, -1.25, m_fGradientOffsetY),
        F(2248, Float, 0.3125, m_fFocusScaleX),
        F(2252, Float, 0.4375, m_fFocusScaleY),
        F(2256, Int, 3, m_nBrushMode),
        F(2260, Int, 14, m_nStrokeStyle),
        F(2264, Int, 6, m_nBrushStep),
        F(2268, Int, 44, m_nBrushValue),
        F(2272, Int, 4, m_nBristleRings),
        F(2276, Int, 1, m_bBezierHandles),
        F(2280, Int, 1, m_bScatterRotate),
        F(2284, Int, 1, m_bConvertToShape),
        F(2288, Float, 16.5, m_fBrushWidth),
        F(2292, Float, 45.0, m_fBristleCount),
        F(2296, Float, 1.75, m_fBristleWidth),
        F(2300, Int, 2, m_nArtisticScaleType),
        F(2304, Int, 1, m_nArtisticDirection),
        F(2308, Int, 2, m_nArtisticColorization),
        F(2316, Int, 60, m_nArtisticEnd),
        F(2320, Int, 80, m_nArtisticWidthPercent),
        F(2844, Int, 19, m_nPatternSymbol),
        F(2848, Int, 1, m_bBrushShrink),
        F(2852, Int, 1, m_bOverlayLine),
        F(2856, Int, 0x00ABCDEF, m_clrLine2),
        F(2860, Float, 3.25, m_fLine2Width),
        F(2864, Int, 2, m_nOverlayLineStyle),
        F(2868, Int, 3, m_nOverlayLineWidth),
        F(2872, Int, 1, m_bClipByObject),
        F(2876, Int, 5, m_nClipMode),
        F(3392, Int, 1, m_bClipMask),
        F(3396, Int, 1, m_bRepeatFilled),
        F(3400, Int, 0, m_bRepeatEvenSteps),
        F(3404, Float, 0.9375, m_fRepeatStep),
        F(3408, Int, 5, m_nRepeatCount),
        F(3412, Int, 13, m_nRepeatOffsetX),
        F(3416, Int, -14, m_nRepeatOffsetY),
        F(3420, Int, 23, m_nKindValue),
    };
    return fields;
}
#undef F

// A curve record built by hand from the field table, texts and gradient block included, with
// no points.
QByteArray CurveFixture()
{
    QByteArray r(3424, '\0');
    PutFields(r, CurveFields());
    PutText(r, 968, "/textures/wood.jpg");
    PutText(r, 1532, "link-7");
    PutText(r, 2324, "/brushes/bristle.bsh");
    PutText(r, 2880, "group-A");
    for (int i = 0; i < 10; ++i) {
        Put32(r, 752 + 4 * i, 0xFF000000u | uint32_t(0x101010 * i));
        PutFloat(r, 792 + 4 * i, float(i) / 10.0f);
        PutFloat(r, 832 + 4 * i, float(i) / 20.0f);
    }
    Put32(r, 872, 4);
    return r;
}

QByteArray PointEntry(float x, float y, uint8_t type)
{
    QByteArray e(12, '\0');
    PutFloat(e, 0, x);
    PutFloat(e, 4, y);
    e[8] = char(type);
    return e;
}

std::unique_ptr<CCurveObject> ReadCurve(const QByteArray& record, const QByteArray& points = {},
                                        QString* error = nullptr)
{
    return fixture::ReadThroughKindTable<CCurveObject>(CurveRecord::kTag, record, points, error);
}

// The record and its point entries as the document writes them after the tag.
QByteArray WriteCurve(const CCurveObject& curve)
{
    RecordWriter record(CurveRecord::kSize);
    RecordWriter points;
    CurveRecord::Write(curve, record, points);
    return record.Data() + points.Data();
}

}

TEST(CurveRecord, EveryFieldReadsFromItsOffset)
{
    CurrentPage current;
    QString error;
    const std::unique_ptr<CCurveObject> c = ReadCurve(CurveFixture(), {}, &error);
    ASSERT_TRUE(c) << error.toStdString();
    for (const Field& f : CurveFields())
        EXPECT_EQ(f.get(*c), f.value) << "field at offset " << f.offset;
    EXPECT_EQ(c->m_strTextureFile.ToQString(), "/textures/wood.jpg");
    EXPECT_EQ(c->m_strLinkId.ToQString(), "link-7");
    EXPECT_EQ(c->m_strPatternSymbolFile.ToQString(), "/brushes/bristle.bsh");
    EXPECT_EQ(c->m_strGroupId.ToQString(), "group-A");
    EXPECT_EQ(c->m_gradient.nCount, 4);
    EXPECT_EQ(c->m_gradient.aPositions[9], 0.9f);
    EXPECT_EQ(c->m_ptPerspective[0], Gdiplus::PointF(202.0f, 253.0f)) << "the rotation centre stands for corner 0";
    EXPECT_EQ(c->m_nKind, 5);
    EXPECT_EQ(c->m_nArtisticStart, 0) << "the head length is not stored";
    EXPECT_EQ(c->m_nPoints, 0);
    EXPECT_EQ(c->m_pPoints, nullptr);
    EXPECT_EQ(c->m_pTypes, nullptr);
}

TEST(CurveRecord, WriterPutsEveryFieldAtItsOffset)
{
    CurrentPage current;
    const QByteArray fixture = CurveFixture();
    const std::unique_ptr<CCurveObject> c = ReadCurve(fixture);
    ASSERT_TRUE(c);
    c->m_nArtisticStart = 77;
    const QByteArray written = WriteCurve(*c);
    ASSERT_EQ(written.size(), 3424);
    for (qsizetype i = 0; i < written.size(); i += 4)
        ASSERT_EQ(Get32(written, i), Get32(fixture, i)) << "word at offset " << i;
}

// A brush library named the Windows way stays as stored, so saving writes the same path back;
// the brushes find it in the data folders by its part from "\\Brushes\\" on. A path found
// nowhere stays as stored too.
TEST(CurveRecord, AWindowsBrushPathIsKeptAsStoredAndFoundInTheDataFolders)
{
    CurrentPage current;
    const struct {
        const char* stored;
        const char* kept;
    } rows[] = {
        {"C:\\Program Files\\Zelto\\Brushes\\Artistic\\Artistic.bsh",
         "C:\\Program Files\\Zelto\\Brushes\\Artistic\\Artistic.bsh"},
        {"\\Symbols\\MyCreation.sbm", "\\Symbols\\MyCreation.sbm"},
        {"D:\\gone\\tile.bsh", "D:\\gone\\tile.bsh"}, // no library part and found nowhere
    };
    for (const auto& row : rows) {
        QByteArray fixture = CurveFixture();
        fixture.replace(2324, 520, QByteArray(520, '\0'));
        PutText(fixture, 2324, row.stored);
        const std::unique_ptr<CCurveObject> c = ReadCurve(fixture);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->m_strPatternSymbolFile.ToQString(), QString::fromUtf8(row.kept)) << row.stored;
        if (std::string(row.stored) == row.kept) {
            EXPECT_EQ(WriteCurve(*c).mid(2324, 520), fixture.mid(2324, 520)) << "written back as read";
        }
    }
}

TEST(CurveRecord, FourPointBezierWritesItsPointsAndTypes)
{
    CurrentPage current;
    Gdiplus::PointF points[4] = {{10, 20}, {30, 5}, {50, 40}, {70, 20}};
    const BYTE types[4] = {0, 3, 3, 0x83};
    CCurveObject curve(points, types, 4, 1.0f, 0, 0, 10, 5, 70, 40);
    curve.m_nCurveKind = CURVE_BEZIER;
    const QByteArray bytes = WriteCurve(curve);
    ASSERT_EQ(bytes.size(), 3424 + 4 * 12);
    EXPECT_EQ(Get32(bytes, 2156), 4u);
    EXPECT_EQ(Get32(bytes, 0), 5u);
    // Entries: local x, y, the type byte and three zero bytes.
    EXPECT_EQ(GetFloat(bytes, 3424), 0.0f);
    EXPECT_EQ(GetFloat(bytes, 3428), 15.0f);
    EXPECT_EQ(uint8_t(bytes[3424 + 3 * 12 + 8]), 0x83);
    EXPECT_EQ(Get32(bytes, 3424 + 3 * 12 + 8), 0x83u);

    const std::unique_ptr<CCurveObject> back = ReadCurve(bytes.left(3424), bytes.mid(3424));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->m_nPoints, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back->m_pPoints[i], curve.m_pPoints[i]) << i;
        EXPECT_EQ(back->m_pTypes[i], types[i]) << i;
    }
    EXPECT_EQ(back->m_nCurveKind, CURVE_BEZIER);
}

TEST(CurveRecord, PointCountBeyondTheFileOrNegativeIsDamage)
{
    CurrentPage current;
    const QByteArray twoPoints = PointEntry(1, 2, 0) + PointEntry(3, 4, 1);
    struct Case {
        int32_t count;
        bool readable;
    } cases[] = {{2, true}, {3, false}, {-1, false}, {int32_t(0x7FFFFFFF), false}, {0, true}};
    for (const Case& c : cases) {
        QByteArray r = CurveFixture();
        Put32(r, 2156, uint32_t(c.count));
        QString error;
        const std::unique_ptr<CCurveObject> curve = ReadCurve(r, twoPoints, &error);
        EXPECT_EQ(bool(curve), c.readable) << c.count;
        EXPECT_EQ(error.isEmpty(), c.readable) << c.count;
    }
}

TEST(CurveDocument, CurvesRoundTripThroughTheFile)
{
    CurrentPage current;
    CZeltoDoc doc;
    Gdiplus::PointF points[3] = {{100, 100}, {180, 140}, {120, 200}};
    auto* curve = new CCurveObject(points, 3, CURVE_POLYLINE, 0, 2.0f, 1, RGB(1, 2, 3), RGB(4, 5, 6));
    doc.GetPage(0)->m_objects.AddTail(curve);
    const QByteArray data = doc.BuildDocumentData();

    CZeltoDoc open;
    const DocumentReadResult r = open.ReadDocumentData(data);
    ASSERT_EQ(r.status, Status::Ok) << r.detail.toStdString();
    ASSERT_EQ(open.GetPage(0)->m_objects.GetCount(), 1);
    const auto* back = dynamic_cast<const CCurveObject*>(
        static_cast<CDiagramObject*>(open.GetPage(0)->m_objects.GetHead()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_rcBounds, CRect(100, 100, 180, 200));
    ASSERT_EQ(back->m_nPoints, 3);
    EXPECT_EQ(back->m_pPoints[2], Gdiplus::PointF(20, 100));
    EXPECT_EQ(back->m_pTypes[1], kNoPointType);
    EXPECT_EQ(back->m_clrLine, RGB(1, 2, 3));
    EXPECT_EQ(back->m_nDashStyle, 1);

    // A curve whose points run past the end of the file is refused, the open document kept.
    QByteArray cut = data;
    cut.chop(6);
    CZeltoDoc damaged;
    EXPECT_EQ(damaged.ReadDocumentData(cut).status, Status::Damaged);
}
