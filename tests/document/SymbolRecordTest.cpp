// The symbol record: a golden record built from the layout opens field by field, the writer
// puts every field back at its offset, the point entries after it, the refusal of point counts
// no outline takes, the clamps of damaged values, and symbols in whole documents.
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "document/CZeltoDoc.h"
#include "document/ObjectRecordCodec.h"
#include "document/SymbolRecord.h"
#include "libraries/CSymbolObject.h"
#include "view/CZeltoView.h"

#include <gtest/gtest.h>

#include <limits>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

using Field = RecordField<CSymbolObject>;

// Makes one row of the field table: offset, stored type, value and a getter. The getter returns
// double so that int, byte and float members share one type; a double holds a 32-bit int or a
// float exactly, so plain equality works.
#define F(off, type, value, member) \
    {off, Stored::type, value, [](const CSymbolObject& s) { return double(s.member); }}

// A distinct value for every numeric field of the layout, by offset.
const std::vector<Field>& SymbolFields()
{
    // The fixture writes these values and the golden test expects them back, so a new row must
    // hold a value inside the limits the reader clamps to: a gradient position of 7 would come
    // back as 1. Float rows use fractions that binary stores exactly, such as 0.8125.
    static const std::vector<Field> fields = {
        F(0, Int, 11, m_rcBounds.left),
        F(4, Int, 12, m_rcBounds.top),
        F(8, Int, 313, m_rcBounds.right),
        F(12, Int, 114, m_rcBounds.bottom),
        F(16, Int, 2, m_nPage),
        F(20, Int, 5, m_nLayer),
        F(544, Int, 1, m_nSymbolMode),
        F(648, Int, 0x46, m_nCharCode),
        F(652, Int, 33, m_nRotation),
        F(656, Int, 1, m_bSelected),
        F(660, Int, 1, m_bLocked),
        F(664, Int, 1, m_bGrouped),
        F(668, Int, 31, m_rcGroup.left),
        F(672, Int, 32, m_rcGroup.top),
        F(676, Int, 433, m_rcGroup.right),
        F(680, Int, 534, m_rcGroup.bottom),
        F(684, Int, 0x00070809, m_clrFill),
        F(688, Int, 0x000A0B0C, m_clrFill2),
        F(692, Int, 0x00010203, m_clrShadow),
        F(696, Int, 0x7F102030, m_gradient.aColors[0]),
        F(732, Int, 0x7F405060, m_gradient.aColors[9]),
        F(740, Float, 0.25, m_gradient.aPositions[1]),
        F(812, Float, 0.75, m_gradient.aFactors[9]),
        F(816, Int, 3, m_gradient.nCount),
        F(820, Float, 1.5, m_ptGradientStart.X),
        F(824, Float, 2.5, m_ptGradientStart.Y),
        F(828, Float, 3.5, m_ptGradientEnd.X),
        F(832, Float, 4.5, m_ptGradientEnd.Y),
        F(836, Float, 5.5, m_fGradientRadius),
        F(840, Float, 6.5, m_ptGradientCenter.X),
        F(844, Float, 7.5, m_ptGradientCenter.Y),
        F(848, Int, 1, m_bGradientPointsPlaced),
        F(852, Float, 0.125, m_fCastScaleX),
        F(856, Float, 0.625, m_fCastScaleY),
        F(860, Int, 1, m_nCopyPivot),
        F(864, Int, 41, m_nCopyPivotX),
        F(868, Int, 42, m_nCopyPivotY),
        F(872, Int, 15, m_nCopyAngleStep),
        F(876, Int, 4, m_nGradientDirection),
        F(880, Int, 12, m_nGradientStyle),
        F(884, Byte, 203, m_byFill2Alpha),
        F(888, Byte, 204, m_byFill1Alpha),
        F(892, Int, 11, m_nEffect),
        F(896, Int, 3, m_nShadowDir),
        F(900, Byte, 202, m_byShadowAlpha),
        F(904, Int, 5, m_nEffectStyle),
        F(908, Float, 0.875, m_fShadowDarkness),
        F(912, Int, 6, m_nShadowOffsetX),
        F(916, Int, -8, m_nShadowOffsetY),
        F(920, Int, 0x00040506, m_clrLine),
        F(924, Int, 1, m_bFilled),
        F(932, Byte, 201, m_byFillAlpha),
        F(936, Byte, 200, m_byLineAlpha),
        F(940, Float, 2.75, m_fLineWidth),
        F(944, Int, 7, m_nTextureX),
        F(948, Int, 9, m_nTextureY),
        F(952, Int, 21, m_ptPerspective[0].X),
        F(956, Int, 22, m_ptPerspective[0].Y),
        F(960, Int, 23, m_ptPerspective[1].X),
        F(964, Int, 24, m_ptPerspective[1].Y),
        F(968, Int, 25, m_ptPerspective[2].X),
        F(972, Int, 26, m_ptPerspective[2].Y),
        F(976, Int, 27, m_ptPerspective[3].X),
        F(980, Int, 28, m_ptPerspective[3].Y),
        F(984, Int, 2, m_nPerspective),
        F(988, Float, 0.375, m_fReflectionSlant),
        F(992, Int, 1, m_bNoOutline),
        F(996, Int, 5, m_nFillType),
        F(1512, Int, 77, m_nShadowAlpha),
        F(1516, Int, 4, m_n3DPreset),
        F(1520, Int, 2, m_n3DMode),
        F(1524, Int, 1, m_n3DFill),
        F(1528, Int, 350, m_n3DAxisX),
        F(1532, Int, -10, m_n3DAxisY),
        F(1536, Int, 10, m_n3DAxisZ),
        F(1540, FloatFromInt, 8, m_n3DScale),
        F(1544, Float, 40.5, m_f3DDepth),
        F(1548, Int, 1, m_b3DOutline),
        F(1552, Float, 8.5, m_fGradientOffsetX),
        F(1556, Float, 9.5, m_fGradientOffsetY),
        F(1560, Float, 0.5, m_fFocusScaleX),
        F(1564, Float, 0.8125, m_fFocusScaleY),
        F(1568, Int, 1, m_bFlipV),
        F(1572, Int, 0, m_bFlipH),
        F(1580, Int, 1, m_bOverlayLine),
        F(1584, Int, 0x000D0E0F, m_clrLine2),
        F(1588, Float, 3.25, m_fLine2Width),
        F(1592, Int, 1, m_nOverlayLineStyle),
        F(1596, Int, 6, m_nOverlayLineWidth),
        F(1600, Int, 1, m_bClipByObject),
        F(1604, Int, 4, m_nClipMode),
        F(2120, Int, 1, m_bClipMask),
        F(2124, Int, 17, m_nKindValue),
    };
    return fields;
}
#undef F

// Builds one complete record. The count says how many entries the reader will look for, so a
// caller passing 3 must supply 36 bytes of entries behind the record; 0 needs none.
QByteArray SymbolFixture(int32_t points = 0)
{
    // Bytes that no row or text below sets stay zero, for instance the word at 928. The write-back
    // test compares them too.
    QByteArray r(SymbolRecord::kSize, '\0');
    PutFields(r, SymbolFields());
    PutText(r, 548, "Wingdings");
    PutText(r, 1000, "wood.png");
    PutText(r, 1608, "group-id");
    // The cast keeps the bit pattern, so -1 is stored as 0xFFFFFFFF and a reader taking the word
    // as signed sees -1 again.
    Put32(r, SymbolRecord::kPointCountOffset, uint32_t(points));
    return r;
}

// Point entries as the layout gives them: x, y, the type byte and three zero bytes.
QByteArray PointEntries(const std::vector<std::tuple<float, float, uint8_t>>& points)
{
    QByteArray b;
    for (const auto& [x, y, type] : points) {
        // A fresh zeroed entry for each point leaves bytes 9 to 11 at zero. x starts at 0, y at 4
        // and the type at 8.
        QByteArray e(12, '\0');
        PutFloat(e, 0, x);
        PutFloat(e, 4, y);
        e[8] = char(type);
        b += e;
    }
    return b;
}

// Hands the record and the bytes behind it to the shared reader under the symbol's tag. Null means
// the record was refused; the reason is left in error if the caller passes one.
std::unique_ptr<CSymbolObject> ReadSymbol(const QByteArray& record, const QByteArray& following = {},
                                          QString* error = nullptr)
{
    return fixture::ReadThroughKindTable<CSymbolObject>(SymbolRecord::kTag, record, following, error);
}

}

TEST(SymbolRecord, TheKindTableFindsIt)
{
    // The tag and the size are written out as numbers, so the check does not lean on the
    // constants. The last field of the table starts at 2124 and takes four bytes, which gives
    // 2128.
    const ObjectRecordCodec* codec = FindObjectRecordCodec(8);
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->recordSize, 2128);
    EXPECT_FALSE(codec->limits.empty());
}

TEST(SymbolRecord, AGoldenRecordOpensAndWritesBackFieldByField)
{
    // Declared first so that it is destroyed last, after the symbol read below.
    CurrentPage current;
    const QByteArray fixture = SymbolFixture(3);
    // In GDI+ path types 0x00 starts a figure, 0x01 is a line and the 0x80 bit closes the figure,
    // so 0x81 is a closing line.
    const QByteArray entries = PointEntries({{0.5f, 1.5f, 0x00}, {40.25f, 2.0f, 0x01}, {20.0f, 30.0f, 0x81}});
    QString error;
    std::unique_ptr<CSymbolObject> s = ReadSymbol(fixture, entries, &error);
    ASSERT_TRUE(s) << error.toStdString();
    for (const Field& f : SymbolFields())
        EXPECT_EQ(f.get(*s), f.value) << "field at offset " << f.offset;
    EXPECT_EQ(s->m_strFontName.ToQString(), "Wingdings");
    EXPECT_EQ(s->m_strTextureFile.ToQString(), "wood.png");
    EXPECT_EQ(s->m_strGroupId.ToQString(), "group-id");
    EXPECT_EQ(s->m_nKind, OBJ_SYMBOL);
    ASSERT_EQ(s->m_nPoints, 3);
    EXPECT_EQ(s->m_pPoints[1].X, 40.25f);
    EXPECT_EQ(s->m_pPoints[2].Y, 30.0f);
    EXPECT_EQ(s->m_pTypes[2], 0x81);

    // Written again: the same bytes, unused ones zero, then the same point entries. Fields the
    // layout does not hold stay out of it.
    s->m_nGradientMid1 = 71;
    s->m_nLightAngle = 75;
    s->m_nGradientAngle = 76;
    // The record and the point entries go to separate writers, so the fixed part can be compared
    // with the fixture and the entries with their own bytes.
    RecordWriter record(SymbolRecord::kSize), points(0);
    SymbolRecord::Write(*s, record, points);
    const QByteArray written = record.Data();
    ASSERT_EQ(written.size(), 2128);
    // Steps through 532 words, the last at 2124. Comparing whole words also covers the gaps
    // between fields and the tails of the texts, which the field table does not list.
    for (qsizetype i = 0; i < written.size(); i += 4)
        ASSERT_EQ(Get32(written, i), Get32(fixture, i)) << "word at offset " << i;
    EXPECT_EQ(points.Data(), entries);
}

TEST(SymbolRecord, PointCountsNoOutlineTakesAreRefused)
{
    CurrentPage current;
    // entries is how many 12-byte points really follow, apart from the count the record claims.
    // With 3001 all points are present, so the limit alone causes the refusal; with 5 claimed and
    // 4 present, 48 bytes stand where 60 are needed.
    struct Case {
        int32_t count;
        qsizetype entries;
        bool opens;
    } cases[] = {
        {0, 0, true},          // a font character: record only
        {3000, 3000, true},    // the most a library record holds
        {3001, 3001, false},   // one more is refused, whatever follows
        {-1, 0, false},
        {5, 4, false},         // the file ends inside the points
    };
    for (const Case& c : cases) {
        QString error;
        const std::unique_ptr<CSymbolObject> s =
            ReadSymbol(SymbolFixture(c.count), QByteArray(c.entries * 12, '\0'), &error);
        EXPECT_EQ(bool(s), c.opens) << c.count;
        EXPECT_EQ(error.isEmpty(), c.opens) << c.count;
        if (s) {
            EXPECT_EQ(s->m_nPoints, c.count);
        }
    }
    // The validation step does not touch the count: a refused count stays refused.
    QByteArray r = SymbolFixture(3001);
    // Runs the clamping step by itself. Were it to pull 3001 down to 3000, the count check would
    // pass and a damaged record would open as a good one.
    const QByteArray checked = ValidateObjectRecord(*FindObjectRecordCodec(8), RecordView(r.constData(), r.size()));
    EXPECT_EQ(int32_t(Get32(checked, SymbolRecord::kPointCountOffset)), 3001);
}

TEST(SymbolRecord, DamagedValuesAreHeldInRange)
{
    CurrentPage current;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row ends with the value expected after reading. -2000000000 still fits a 32-bit int, so
    // it is a range limit that brings it to -1e9. NaN needs its own row because comparisons with
    // it are false, so a plain minimum and maximum test could let it through.
    const std::vector<ClampCase<CSymbolObject>> cases = {
        {0, Stored::Int, -2000000000, [](const CSymbolObject& s) { return double(s.m_rcBounds.left); }, -1e9},
        {912, Stored::Int, 2000000000, [](const CSymbolObject& s) { return double(s.m_nShadowOffsetX); }, 200},
        {940, Stored::Float, nan, [](const CSymbolObject& s) { return double(s.m_fLineWidth); }, 0.0},
        {1544, Stored::Float, -1e30, [](const CSymbolObject& s) { return double(s.m_f3DDepth); }, -1e6},
        {740, Stored::Float, 7.0, [](const CSymbolObject& s) { return double(s.m_gradient.aPositions[1]); }, 1.0},
        {1528, Stored::Int, 2000000000, [](const CSymbolObject& s) { return double(s.m_n3DAxisX); }, 1e6},
        {892, Stored::Int, 777, [](const CSymbolObject& s) { return double(s.m_nEffect); }, 777}, // kinds kept
    };
    ExpectClampedOnReading(SymbolRecord::kTag, SymbolFixture(), cases,
                           [](const QByteArray& r) { return ReadSymbol(r); });
    // Point coordinates no outline can be built from read as the nearest that can.
    const std::unique_ptr<CSymbolObject> s =
        ReadSymbol(SymbolFixture(2), PointEntries({{float(nan), 1e30f, 0}, {-1e30f, 4.0f, 1}}));
    ASSERT_TRUE(s);
    // NaN has no nearest number and reads as 0, while 1e30 is held at 1e9 and -1e30 at -1e9.
    // Unlike a bad count, a bad coordinate does not refuse the symbol.
    EXPECT_EQ(s->m_pPoints[0].X, 0.0f);
    EXPECT_EQ(s->m_pPoints[0].Y, 1e9f);
    EXPECT_EQ(s->m_pPoints[1].X, -1e9f);
    QString error;
    // 2000 bytes are 128 short of a record; that is refused with a message instead of being filled
    // up with zeros.
    EXPECT_FALSE(ReadSymbol(QByteArray(2000, '\0'), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SymbolDocument, OutlineAndCharacterSymbolsOpenAsSaved)
{
    const ReopenedFile file("symbols.qzp", [](CZeltoView& page) {
        const Gdiplus::PointF pts[] = {{0, 0}, {60, 0}, {60, 40}, {0, 40}};
        // Start, two lines and a closing line: one closed figure, 60 wide and 40 high.
        const BYTE types[] = {0, 1, 1, 0x81};
        auto* outline = new CSymbolObject(pts, types, 4);
        // Moving the bounds leaves the points alone: the bounds come back as 100, 50, 160, 90,
        // while the third point still has X 60.
        outline->m_rcBounds.OffsetRect(100, 50);
        // Set so that the reopened symbol has an extrusion to rebuild, which the check on
        // m_p3DModel depends on.
        outline->m_n3DMode = 1;
        page.m_objects.AddTail(outline);
        auto* glyph = new CSymbolObject(CString("Webdings"), 0x59);
        glyph->m_rcBounds = CRect(10, 10, 110, 110);
        page.m_objects.AddTail(glyph);
    });
    ASSERT_TRUE(file.saved);
    ASSERT_EQ(file.result.status, Status::Ok);
    ASSERT_EQ(file.Count(), 2);
    const auto* outline = file.At<CSymbolObject>(0);
    const auto* glyph = file.At<CSymbolObject>(1);
    ASSERT_TRUE(outline && glyph);
    EXPECT_EQ(outline->m_rcBounds, CRect(100, 50, 160, 90));
    ASSERT_EQ(outline->m_nPoints, 4);
    EXPECT_EQ(outline->m_pPoints[2].X, 60.0f);
    EXPECT_EQ(outline->m_pTypes[3], 0x81);
    EXPECT_TRUE(outline->m_bNoOutline);
    // The extrusion mesh is not stored: reading builds it again.
    EXPECT_NE(outline->m_p3DModel, nullptr);
    // The character symbol comes back from its mode, font and code; its point count is 0, so no
    // entries follow its record.
    EXPECT_EQ(glyph->m_nSymbolMode, 1);
    EXPECT_EQ(glyph->m_strFontName.ToQString(), "Webdings");
    EXPECT_EQ(glyph->m_nCharCode, 0x59);
    EXPECT_EQ(glyph->m_nPoints, 0);
}
