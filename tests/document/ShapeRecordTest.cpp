// The shape record: every field at its offset, the stored conversions, and shapes in whole
// documents (placement by page index, new identifiers, damaged records).
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "DocumentSamples.h"
#include "document/CZeltoDoc.h"
#include "document/ObjectRecordCodec.h"
#include "document/ShapeRecord.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

using Field = RecordField<CDrawObject>;

#define F(off, type, value, member) {off, Stored::type, value, [](const CDrawObject& s) { return double(s.member); }}

// Distinct values for every numeric field of the record, by its offset.
const std::vector<Field>& ShapeFields()
{
    static const std::vector<Field> fields = {
        F(0, Int, 2, m_nPage),
        F(4, Int, 7, m_nLayer),
        F(528, Int, 4, m_nGroup),
        F(532, Int, 3, m_nCategory),
        F(536, Int, 12, m_nShapeKind),
        F(540, Int, 101, m_rcBounds.left),
        F(544, Int, 102, m_rcBounds.top),
        F(548, Int, 303, m_rcBounds.right),
        F(552, Int, 404, m_rcBounds.bottom),
        F(556, Int, 1, m_bFilled),
        F(560, Int, 0x00112233, m_clrFill),
        F(564, Int, 0x00445566, m_clrFill2),
        F(568, Int, 150, m_ptAnchor.x),
        F(572, Int, 160, m_ptAnchor.y),
        F(576, Int, 2, m_nPerspective),
        F(580, Float, 0.375, m_fReflectionSlant),
        F(584, Int, 1, m_bNoOutline),
        F(588, Int, 1, m_bLocked),
        F(592, Float, 2.5, m_fLineWidth),
        F(596, Int, 0x00778899, m_clrLine),
        F(600, Int, 3, m_nDashStyle),
        F(604, Int, 1, m_bLens),
        F(608, Float, 2.25, m_fLensZoom),
        F(612, Int, 33, m_nRotation),
        F(616, Byte, 200, m_byFillAlpha),
        F(620, Int, 5, m_nCopyPivot),
        F(624, Int, 61, m_nCopyPivotX),
        F(628, Int, 62, m_nCopyPivotY),
        F(632, Int, 15, m_nCopyAngleStep),
        F(636, Int, 1, m_b3DOutline),
        F(640, Float, 1.5, m_fCastScaleX),
        F(644, Float, 0.75, m_fCastScaleY),
        F(648, Int, 3, m_nFillType),
        F(652, Int, 4, m_nGradientDirection),
        F(656, Int, 6, m_nGradientStyle),
        F(660, Int, 71, m_nStyleSetting1),
        F(664, Int, 72, m_nStyleSetting2),
        F(668, Int, 73, m_nStyleSetting3),
        F(672, Int, 40, m_nGradientMid1),
        F(676, Int, 9, m_nEffect),
        F(680, Int, 2, m_nEffectStyle),
        F(684, Byte, 128, m_byShadowAlpha),
        F(688, Int, 0x00202020, m_clrShadow),
        F(692, Float, 0.625, m_fShadowDarkness),
        F(696, Int, 3, m_nShadowDir),
        F(700, Int, 8, m_nShadowOffsetX),
        F(704, Int, -9, m_nShadowOffsetY),
        F(708, Int, 55, m_nLightIntensity),
        F(712, Int, 1, m_nLightGradient),
        F(716, Int, 135, m_nLightAngle),
        F(720, Int, 5, m_nDistortion),
        F(724, Int, 6, m_nDistortionParam1),
        F(728, Float, 0.125, m_fDistortionParam4),
        F(732, Float, 3.75, m_fDistortionParam5),
        F(736, FloatFromInt, 21, m_nDistortionParam2),
        F(740, FloatFromInt, -22, m_nDistortionParam3),
        F(744, Int, 0, m_bCopyInterior),
        F(748, Int, 6, m_nCopyCount),
        F(752, Int, 11, m_nCopyGap),
        F(756, Int, 4, m_nCopyPreset),
        F(760, Int, 2, m_nCopyMirror),
        F(764, Int, 270, m_nCopyTotalAngle),
        F(768, Int, 1, m_bLinkSource),
        F(772, Int, 1, m_bLinkTarget),
        F(1376, Int, 3, m_nEnvelopeMode),
        F(1380, IntFromFloat, 12, m_ptEnvelope[0].X),
        F(1384, IntFromFloat, -3, m_ptEnvelope[0].Y),
        F(1436, IntFromFloat, 400, m_ptEnvelope[7].X),
        F(1440, IntFromFloat, 401, m_ptEnvelope[7].Y),
        F(1444, Int, 1, m_nFillMode),
        F(1448, Int, 1, m_bFlipV),
        F(1452, Int, 0, m_bFlipH),
        F(1456, Int, 24, m_nPointCount),
        F(1460, Int, 17, m_nPattern),
        F(1464, Int, 32, m_nPatternTileW),
        F(1468, Int, 48, m_nPatternTileH),
        F(1472, Int, 77, m_nPatternSetting),
        F(1476, Int, 6, m_nPatternLineWidth),
        F(1480, Int, 8, m_n3DPreset),
        F(1484, Int, 2, m_n3DMode),
        F(1488, Int, 1, m_n3DFill),
        F(1492, Int, 10, m_n3DAxisX),
        F(1496, Int, 20, m_n3DAxisY),
        F(1500, Int, 30, m_n3DAxisZ),
        F(1504, FloatFromInt, 15, m_n3DScale),
        F(1508, Float, 7.5, m_f3DDepth),
        F(1512, Float, 0.5, m_fGradientOffsetX),
        F(1516, Float, -0.5, m_fGradientOffsetY),
        F(1520, Float, 0.25, m_fFocusScaleX),
        F(1524, Float, 0.875, m_fFocusScaleY),
        F(1528, Int, 1, m_bGrouped),
        F(1532, Int, 90, m_rcGroup.left),
        F(1536, Int, 91, m_rcGroup.top),
        F(1540, Int, 590, m_rcGroup.right),
        F(1544, Int, 591, m_rcGroup.bottom),
        F(2068, Int, 42, m_nPatternSymbol),
        F(2584, Int, 99, m_nShadowAlpha),
        F(2588, Int, 202, m_ptRotateCenter.x),
        F(2592, Int, 253, m_ptRotateCenter.y),
        F(2596, IntFromFloat, 110, m_ptPerspective[1].X),
        F(2600, IntFromFloat, 111, m_ptPerspective[1].Y),
        F(2612, IntFromFloat, -130, m_ptPerspective[3].X),
        F(2616, IntFromFloat, 131, m_ptPerspective[3].Y),
        F(2620, Float, 0.3125, m_fAdjust1),
        F(2624, Float, 0.6875, m_fAdjust2),
        F(2628, Int, 45, m_nStartAngle),
        F(2632, Int, 72, m_nShapeAngle),
        F(2636, Int, 1, m_bOverlayLine),
        F(2640, Int, 0x00ABCDEF, m_clrLine2),
        F(2644, Float, 4.5, m_fLine2Width),
        F(2648, Int, 2, m_nOverlayLineStyle),
        F(2652, Int, 3, m_nOverlayLineWidth),
        F(2656, Int, 1, m_bClipByObject),
        F(2660, Int, 2, m_nClipMode),
        F(3176, Int, 1, m_bClipMask),
        F(3304, Float, 10.5, m_ptGradientStart.X),
        F(3308, Float, 11.5, m_ptGradientStart.Y),
        F(3312, Float, 12.5, m_ptGradientEnd.X),
        F(3316, Float, 13.5, m_ptGradientEnd.Y),
        F(3320, Float, 66.25, m_fGradientRadius),
        F(3324, Float, 14.5, m_ptGradientCenter.X),
        F(3328, Float, 15.5, m_ptGradientCenter.Y),
        F(3332, Int, 1, m_bGradientPointsPlaced),
        F(3336, Int, 1, m_bRepeatFilled),
        F(3340, Int, 1, m_bRepeatEvenSteps),
        F(3344, Float, 0.9375, m_fRepeatStep),
        F(3348, Int, 5, m_nRepeatCount),
        F(3352, Int, 13, m_nRepeatOffsetX),
        F(3356, Int, -14, m_nRepeatOffsetY),
        F(3360, Int, 23, m_nKindValue),
    };
    return fields;
}
#undef F

// A shape record built by hand from the field table, texts and gradient block included.
QByteArray ShapeFixture()
{
    QByteArray r(3364, '\0');
    PutFields(r, ShapeFields());
    PutText(r, 776, "link-7");
    PutText(r, 1548, "/symbols/tile.sbm");
    PutText(r, 2072, "/textures/wood.jpg");
    PutText(r, 2664, "group-A");
    for (int i = 0; i < 10; ++i) {
        Put32(r, 3180 + 4 * i, 0xFF000000u | uint32_t(0x101010 * i));
        PutFloat(r, 3220 + 4 * i, float(i) / 10.0f);
        PutFloat(r, 3260 + 4 * i, float(i) / 20.0f);
    }
    Put32(r, 3300, 4);
    return r;
}

// Reads a shape from a record through the document file's kind table.
std::unique_ptr<CDrawObject> ReadShape(const QByteArray& record, QString* error = nullptr)
{
    return fixture::ReadThroughKindTable<CDrawObject>(ShapeRecord::kTag, record, {}, error);
}

QByteArray WriteShape(const CDrawObject& shape)
{
    RecordWriter record(ShapeRecord::kSize);
    ShapeRecord::Write(shape, record);
    return record.Data();
}

CDrawObject* NewShape(int page, int layer, int left)
{
    auto* s = new CDrawObject(4, 1, 2, 1.0f, 0, RGB(1, 2, 3), TRUE, RGB(4, 5, 6), left, 10, left + 50, 60);
    s->m_nPage = page;
    s->m_nLayer = layer;
    return s;
}

QByteArray ShapeEntry(int32_t page, int32_t layer, int32_t left)
{
    QByteArray r(3364, '\0');
    Put32(r, 0, page);
    Put32(r, 4, layer);
    Put32(r, 528, 4);
    Put32(r, 532, 1);
    Put32(r, 536, 1);
    Put32(r, 540, left);
    Put32(r, 548, left + 40);
    Put32(r, 552, 40);
    QByteArray entry;
    Put32(entry, 0, 4);
    return entry + r;
}

std::vector<int32_t> Lefts(const CZeltoView& page)
{
    std::vector<int32_t> lefts;
    POSITION pos = page.m_objects.GetHeadPosition();
    while (pos)
        lefts.push_back(static_cast<CDiagramObject*>(page.m_objects.GetNext(pos))->m_rcBounds.left);
    return lefts;
}

}

TEST(ShapeRecord, EveryFieldReadsFromItsOffset)
{
    CurrentPage current;
    QString error;
    const std::unique_ptr<CDrawObject> s = ReadShape(ShapeFixture(), &error);
    ASSERT_TRUE(s) << error.toStdString();
    for (const Field& f : ShapeFields())
        EXPECT_EQ(f.get(*s), f.value) << "field at offset " << f.offset;
    EXPECT_EQ(s->m_strLinkId.ToQString(), "link-7");
    EXPECT_EQ(s->m_strPatternSymbolFile.ToQString(), "/symbols/tile.sbm");
    EXPECT_EQ(s->m_strTextureFile.ToQString(), "/textures/wood.jpg");
    EXPECT_EQ(s->m_strGroupId.ToQString(), "group-A");
    EXPECT_EQ(s->m_gradient.nCount, 4);
    EXPECT_EQ(s->m_gradient.aColors[3], 0xFF303030u);
    EXPECT_EQ(s->m_gradient.aPositions[9], 0.9f);
    EXPECT_EQ(s->m_gradient.aFactors[5], 0.25f);
    // Perspective corner 0 comes back as the stored rotation centre.
    EXPECT_EQ(s->m_ptPerspective[0], Gdiplus::PointF(202.0f, 253.0f));
    EXPECT_EQ(s->m_nKind, 4);
    EXPECT_FALSE(s->m_bSelected);
}

TEST(ShapeRecord, WriterPutsEveryFieldAtItsOffset)
{
    CurrentPage current;
    // The shape read from the hand-built record writes that record again, byte for byte,
    // unused bytes 8 to 527 and the tails of the texts zero.
    const QByteArray fixture = ShapeFixture();
    const std::unique_ptr<CDrawObject> s = ReadShape(fixture);
    ASSERT_TRUE(s);
    const QByteArray written = WriteShape(*s);
    ASSERT_EQ(written.size(), 3364);
    for (qsizetype i = 0; i < written.size(); i += 4)
        ASSERT_EQ(Get32(written, i), Get32(fixture, i)) << "word at offset " << i;
}

TEST(ShapeRecord, StoredConversions)
{
    CurrentPage current;
    CDrawObject s;
    s.m_ptEnvelope[0] = Gdiplus::PointF(12.7f, -3.5f);
    s.m_ptPerspective[2] = Gdiplus::PointF(-0.9f, 1e20f);
    s.m_n3DScale = 15;
    s.m_byFillAlpha = 255;
    s.m_nDistortionParam2 = -7;
    const QByteArray r = WriteShape(s);
    EXPECT_EQ(int32_t(Get32(r, 1380)), 12);
    EXPECT_EQ(int32_t(Get32(r, 1384)), -3);
    EXPECT_EQ(int32_t(Get32(r, 2604)), 0);
    EXPECT_EQ(int32_t(Get32(r, 2608)), 2147483647) << "out-of-range floats stop at the int32 end";
    EXPECT_EQ(GetFloat(r, 1504), 15.0f);
    EXPECT_EQ(Get32(r, 616), 255u);
    EXPECT_EQ(GetFloat(r, 736), -7.0f);

    QByteArray damaged = r;
    PutFloat(damaged, 1504, 15.9f);
    Put32(damaged, 616, 0x1234);
    const std::unique_ptr<CDrawObject> back = ReadShape(damaged);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_ptEnvelope[0], Gdiplus::PointF(12.0f, -3.0f));
    EXPECT_EQ(back->m_n3DScale, 15) << "rounded toward zero";
    EXPECT_EQ(back->m_byFillAlpha, 0x34) << "the low byte";
}

TEST(ShapeRecord, UnstoredFieldsKeepTheConstructorsValues)
{
    CurrentPage current;
    QByteArray r = ShapeFixture();
    const std::unique_ptr<CDrawObject> s = ReadShape(r);
    const CDrawObject fresh;
    ASSERT_TRUE(s);
    EXPECT_EQ(s->m_fSpare1, fresh.m_fSpare1);
    EXPECT_EQ(s->m_nSpare2, fresh.m_nSpare2);
    EXPECT_EQ(s->m_nPolygonPoints, fresh.m_nPolygonPoints);
    EXPECT_EQ(s->m_bKindDefaults, fresh.m_bKindDefaults);
    EXPECT_EQ(s->m_pLensImage, nullptr);
}

TEST(ShapeRecord, GradientCountBeyondTheBlockIsDamage)
{
    CurrentPage current;
    for (uint32_t count : {11u, 0xFFFFFFFFu}) {
        QByteArray r = ShapeFixture();
        Put32(r, 3300, count);
        QString error;
        EXPECT_FALSE(ReadShape(r, &error)) << count;
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(ShapeDocument, MultiPageRoundTripKeepsPagesLayersAndShapes)
{
    CurrentPage current;
    std::unique_ptr<CZeltoDoc> doc = samples::MixedDocument();
    doc->GetPage(0)->m_objects.AddTail(NewShape(0, 0, 10));
    doc->GetPage(0)->m_objects.AddTail(NewShape(0, 0, 20));
    doc->GetPage(1)->m_objects.AddTail(NewShape(1, 1, 30));
    doc->GetPage(2)->m_objects.AddTail(NewShape(2, 2, 40));
    doc->GetPage(2)->m_objects.AddTail(NewShape(2, 0, 50));
    auto* styled = static_cast<CDrawObject*>(doc->GetPage(2)->m_objects.GetTail());
    styled->m_strLinkId = CString("abc");
    styled->m_n3DMode = 1;
    styled->m_bSelected = TRUE;
    const QByteArray data = doc->BuildDocumentData();
    // The sample holds six shapes of its own (page i has i + 1 at lefts 0, 20, 40).
    EXPECT_EQ(data.size(), 8 + 3 * 6324 + 11 * (4 + 3364));

    CZeltoDoc back;
    const DocumentReadResult r = back.ReadDocumentData(data);
    ASSERT_EQ(r.status, Status::Ok) << r.detail.toStdString();
    EXPECT_EQ(r.nObjectsRead, 11);
    ASSERT_EQ(back.GetPageCount(), 3);
    EXPECT_EQ(Lefts(*back.GetPage(0)), (std::vector<int32_t>{0, 10, 20}));
    EXPECT_EQ(Lefts(*back.GetPage(1)), (std::vector<int32_t>{0, 20, 30}));
    EXPECT_EQ(Lefts(*back.GetPage(2)), (std::vector<int32_t>{0, 20, 40, 40, 50}));
    EXPECT_EQ(back.GetPage(2)->m_nLayers, 3);
    EXPECT_EQ(back.GetPage(2)->m_layers[2].szName.ToQString(), "Layer 3");
    auto* last = static_cast<CDrawObject*>(back.GetPage(2)->m_objects.GetTail());
    EXPECT_EQ(last->m_strLinkId.ToQString(), "abc");
    EXPECT_FALSE(last->m_bSelected) << "no shape is selected after loading";
    // The extrusion is built again from the outline, as a copy of the shape builds its own.
    const CDrawObject reference(*last);
    EXPECT_EQ(last->m_p3DModel != nullptr, reference.m_p3DModel != nullptr);
    // The image pass leaves the last object of each page current.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back.GetPage(i)->m_pCurrent, back.GetPage(i)->m_objects.GetTail()) << i;
    EXPECT_EQ(back.GetPage(2)->m_nUndoIndex, 0);
    // Loading lays the pages out again, which moves their scroll positions.
    for (int i = 0; i < 3; ++i)
        back.GetPage(i)->m_ptScroll = doc->GetPage(i)->m_ptScroll;
    EXPECT_EQ(back.BuildDocumentData(), data);
}

TEST(ShapeDocument, PlacementByPageIndex)
{
    CurrentPage current;
    // In a three-page file a shape of page 2 stands among those of page 0; one of page 5
    // has no page and is freed.
    QByteArray three = Header(3, 0);
    for (int i = 0; i < 3; ++i) {
        Page p;
        p.index = i;
        three += PageRecord(p);
    }
    three += ShapeEntry(0, 0, 1) + ShapeEntry(2, 0, 2) + ShapeEntry(5, 0, 3) + ShapeEntry(0, 0, 4);
    CZeltoDoc doc;
    const DocumentReadResult r = doc.ReadDocumentData(three);
    ASSERT_EQ(r.status, Status::Ok);
    EXPECT_EQ(r.nObjectsRead, 3);
    EXPECT_EQ(r.nObjectsDropped, 1);
    EXPECT_EQ(Lefts(*doc.GetPage(0)), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(Lefts(*doc.GetPage(2)), (std::vector<int32_t>{2}));

    // One page takes every object, whatever its page index; an unknown tag between shapes
    // is one word.
    QByteArray one = Header(1, 0) + PageRecord(Page{}) + ShapeEntry(2, 0, 7);
    Put32(one, one.size(), 12);
    one += ShapeEntry(9, 0, 8);
    CZeltoDoc single;
    ASSERT_EQ(single.ReadDocumentData(one).status, Status::Ok);
    EXPECT_EQ(Lefts(*single.GetPage(0)), (std::vector<int32_t>{7, 8}));
    const auto* moved = static_cast<CDiagramObject*>(single.GetPage(0)->m_objects.GetHead());
    EXPECT_EQ(moved->m_nPage, 0) << "the object now belongs to the only page";
}

TEST(ShapeDocument, IdentifiersDifferBetweenLoads)
{
    CurrentPage current;
    const QByteArray data = Header(1, 0) + PageRecord(Page{}) + ShapeEntry(0, 0, 1);
    CZeltoDoc a, b;
    ASSERT_EQ(a.ReadDocumentData(data).status, Status::Ok);
    ASSERT_EQ(b.ReadDocumentData(data).status, Status::Ok);
    const auto* sa = static_cast<CDiagramObject*>(a.GetPage(0)->m_objects.GetHead());
    const auto* sb = static_cast<CDiagramObject*>(b.GetPage(0)->m_objects.GetHead());
    EXPECT_FALSE(sa->m_strId.IsEmpty());
    EXPECT_NE(sa->m_strId.ToQString(), sb->m_strId.ToQString());
}

TEST(ShapeDocument, DamagedShapesRefuseTheFile)
{
    const QByteArray base = Header(1, 0) + PageRecord(Page{}) + ShapeEntry(0, 0, 1);
    QByteArray badLayer = base + ShapeEntry(0, 10, 2);
    QByteArray negativeLayer = base + ShapeEntry(0, -1, 2);
    QByteArray cut = base + ShapeEntry(0, 0, 2).left(2000);
    QByteArray badGradient = base + ShapeEntry(0, 0, 2);
    Put32(badGradient, badGradient.size() - 3364 + 3300, 50);
    for (const QByteArray* data : {&badLayer, &negativeLayer, &cut, &badGradient}) {
        CurrentPage current;
        CZeltoDoc open;
        open.GetPage(0)->m_objects.AddTail(NewShape(0, 0, 99));
        const DocumentReadResult r = open.ReadDocumentData(*data);
        EXPECT_EQ(r.status, Status::Damaged);
        EXPECT_EQ(Lefts(*open.GetPage(0)), (std::vector<int32_t>{99})) << "the open document stays";

        // Asked for, the readable part is kept: the first shape, not the damaged one.
        CZeltoDoc salvage;
        EXPECT_EQ(salvage.ReadDocumentData(*data, true).status, Status::Damaged);
        EXPECT_EQ(Lefts(*salvage.GetPage(0)), (std::vector<int32_t>{1}));
    }
}

TEST(ShapeDocument, StoredPathsAreRelinkedBesideTheDocument)
{
    CurrentPage current;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile texture(dir.filePath("wood.jpg"));
        ASSERT_TRUE(texture.open(QIODevice::WriteOnly));
        texture.write("x");
    }
    QByteArray data = Header(1, 0) + PageRecord(Page{}) + ShapeEntry(0, 0, 1);
    const qsizetype record = data.size() - 3364;
    PutText(data, record + 2072, "C:\\pictures\\wood.jpg");
    PutText(data, record + 1548, "D:\\gone\\tile.sbm");
    const QString path = dir.filePath("doc.qzp");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    CZeltoDoc doc;
    ASSERT_EQ(doc.ReadDocumentFile(CString(path)).status, Status::Ok);
    const auto* s = static_cast<CDrawObject*>(doc.GetPage(0)->m_objects.GetHead());
    EXPECT_EQ(s->m_strTextureFile.ToQString(), dir.filePath("wood.jpg"));
    EXPECT_EQ(s->m_strPatternSymbolFile.ToQString(), "D:\\gone\\tile.sbm") << "a file found nowhere keeps its stored name";
}
