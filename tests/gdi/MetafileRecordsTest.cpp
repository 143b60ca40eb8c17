// Enhanced-metafile records from outside: bounded reads, the record walk, kinds by content,
// and WMF records turned into the EMF records that draw the same.
#include "platform/gdi/EmfWriter.h"
#include "platform/gdi/EnhMetaFile.h"
#include "platform/gdi/WmfTranslation.h"

#include <gtest/gtest.h>

using namespace Emf;

namespace {

// One record as a list of 32-bit words after its type and size.
std::vector<uint8_t> Record(uint32_t type, std::initializer_list<uint32_t> words, uint32_t size = 0)
{
    std::vector<uint8_t> out;
    PutU32(out, type);
    PutU32(out, size ? size : uint32_t(8 + 4 * words.size()));
    for (uint32_t w : words)
        PutU32(out, w);
    return out;
}

struct Walked {
    uint32_t type, size;
};

std::vector<Walked> Walk(const EnhMetaFile& emf)
{
    std::vector<Walked> out;
    emf.ForEachRecord([&](const EmfRecord& r) {
        out.push_back({r.Type(), r.Size()});
        return true;
    });
    return out;
}

// A WMF: the 18-byte header, then records of 16-bit words (function, then parameters).
struct WmfBuilder {
    std::vector<uint8_t> bytes;
    WmfBuilder()
    {
        for (uint16_t w : {1, 9, 0x0300, 0, 0, 4, 0, 0, 0})
            PutU16(bytes, w);
    }
    WmfBuilder& Add(uint16_t function, std::initializer_list<uint16_t> params)
    {
        PutU32(bytes, uint32_t(3 + params.size()));
        PutU16(bytes, function);
        for (uint16_t p : params)
            PutU16(bytes, p);
        return *this;
    }
    std::vector<uint8_t> Done()
    {
        Add(0, {});
        return bytes;
    }
};

uint16_t S(int v) { return uint16_t(int16_t(v)); }

std::unique_ptr<EnhMetaFile> Translate(const std::vector<uint8_t>& wmf, const METAFILEPICT* pict = nullptr)
{
    std::vector<uint8_t> emf;
    if (!TranslateWmf(wmf.data(), wmf.size(), pict, emf))
        return nullptr;
    return EnhMetaFile::FromBytes(std::move(emf));
}

// The records after the header, each as its type and parameter words.
std::vector<std::vector<uint32_t>> Body(const EnhMetaFile& emf)
{
    std::vector<std::vector<uint32_t>> out;
    emf.ForEachRecord([&](const EmfRecord& r) {
        if (r.Type() == EMR_HEADER || r.Type() == EMR_EOF)
            return true;
        std::vector<uint32_t> words{r.Type()};
        for (size_t at = 8; at + 4 <= r.Size(); at += 4)
            words.push_back(r.U32(at));
        out.push_back(words);
        return true;
    });
    return out;
}

} // namespace

TEST(EmfRecords, ReadsStopAtTheRecordsOwnSize)
{
    const std::vector<uint8_t> bytes = Record(EMR_SETWINDOWEXTEX, {100, 200});
    const EmfRecord r(bytes.data(), bytes.size());
    EXPECT_EQ(r.I32(8), 100);
    EXPECT_EQ(r.I32(12), 200);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.I32(14), 0);
    EXPECT_FALSE(r.Ok());
}

TEST(EmfRecords, PolyCountsMustFitTheRecord)
{
    std::vector<PointL> points;
    // Bounds, count 2, two 32-bit points: fits; a count of 3 or 2^31 does not.
    for (const auto& [count, fits] : std::vector<std::pair<uint32_t, bool>>{{2, true}, {3, false}, {0x80000000u, false}}) {
        const std::vector<uint8_t> bytes = Record(EMR_POLYGON, {0, 0, 9, 9, count, 1, 2, 3, 4});
        EXPECT_EQ(EmfRecord(bytes.data(), bytes.size()).ReadPoints(24, 28, false, points), fits) << count;
        EXPECT_EQ(points.size(), fits ? 2u : 0u);
    }
    // The 16-bit form reads pairs of shorts.
    const std::vector<uint8_t> sixteen = Record(EMR_POLYGON16, {0, 0, 9, 9, 2, 0xFFFF0005u, 0x00070008u});
    ASSERT_TRUE(EmfRecord(sixteen.data(), sixteen.size()).ReadPoints(24, 28, true, points));
    EXPECT_EQ(points[0], (PointL{5, -1}));
    EXPECT_EQ(points[1], (PointL{8, 7}));
}

TEST(EmfRecords, PolyPolygonCountsMustAddUpToThePoints)
{
    struct Case {
        std::initializer_list<uint32_t> words;
        bool fits;
    };
    const Case cases[] = {
        {{0, 0, 9, 9, 2, 3, 1, 2, 1, 1, 2, 2, 3, 3}, true},        // 1 + 2 = 3 points
        {{0, 0, 9, 9, 2, 3, 1, 1, 1, 1, 2, 2, 3, 3}, false},       // 1 + 1 is not 3
        {{0, 0, 9, 9, 2, 4, 2, 2, 1, 1, 2, 2, 3, 3}, false},       // 4 points do not fit
        {{0, 0, 9, 9, 0x40000000u, 3, 1, 2, 1, 1, 2, 2}, false},   // figure counts past the end
        {{0, 0, 9, 9, 2, 3, 0xFFFFFFFFu, 4, 1, 1, 2, 2, 3, 3}, false},   // a sum that wraps
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = Record(EMR_POLYPOLYGON, c.words);
        std::vector<uint32_t> counts;
        std::vector<PointL> points;
        EXPECT_EQ(EmfRecord(bytes.data(), bytes.size()).ReadPolyPoints(false, counts, points), c.fits);
        EXPECT_EQ(points.size(), c.fits ? 3u : 0u);
    }
}

TEST(EnhMetaFiles, TheWalkEndsAtTheFirstRecordThatLiesAboutItsSize)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bad;
        size_t walked;   // header, one good record, then what the bad one allows
    };
    std::vector<uint8_t> tail = Record(EMR_SETMAPMODE, {8});
    const Case cases[] = {
        {"a sound record", Record(EMR_SETBKMODE, {1}), 4},
        {"a size under 8", Record(EMR_SETBKMODE, {1}, 4), 2},
        {"a size not a multiple of 4", Record(EMR_SETBKMODE, {1}, 10), 2},
        {"a size past the end", Record(EMR_SETBKMODE, {1}, 4000), 2},
    };
    for (const Case& c : cases) {
        EmfWriter w;
        w.SetMapMode(Emf::MM_TEXT);
        std::vector<uint8_t> file = w.Finish({}, {0, 0, 100, 100});
        const std::vector<uint8_t> eof(file.end() - 20, file.end());
        file.resize(file.size() - 20);
        file.insert(file.end(), c.bad.begin(), c.bad.end());
        file.insert(file.end(), eof.begin(), eof.end());
        const auto emf = EnhMetaFile::FromBytes(file);
        ASSERT_TRUE(emf) << c.name;
        EXPECT_EQ(Walk(*emf).size(), c.walked) << c.name;
    }
}

TEST(EnhMetaFiles, KindsComeFromTheContent)
{
    EmfWriter w;
    const std::vector<uint8_t> emf = w.Finish({}, {});
    std::vector<uint8_t> placeable(22, 0);
    placeable[0] = 0xD7, placeable[1] = 0xCD, placeable[2] = 0xC6, placeable[3] = 0x9A;
    const std::vector<uint8_t> wmf = WmfBuilder().Done();
    const std::string text = "This is plainly a text file, nothing more.";
    std::vector<uint8_t> notEmf = emf;
    notEmf[40] = 'X';
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t kind;
    };
    const Case cases[] = {
        {"EMF", emf, kKindEmf},
        {"placeable WMF", placeable, kKindWmf},
        {"plain WMF", wmf, kKindWmf},
        {"text", std::vector<uint8_t>(text.begin(), text.end()), kKindNotMetafile},
        {"ten bytes", std::vector<uint8_t>(emf.begin(), emf.begin() + 10), kKindNotMetafile},
        {"EMF header cut at 60 bytes", std::vector<uint8_t>(emf.begin(), emf.begin() + 60), kKindNotMetafile},
        {"no EMF signature", notEmf, kKindNotMetafile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectMetafileKind(c.bytes.data(), c.bytes.size()), c.kind) << c.name;
    EXPECT_EQ(DetectMetafileKindOfFile(QStringLiteral("/no/such/file.emf")), kKindCannotOpen);
    EXPECT_EQ(DetectMetafileKindOfFile(QStringLiteral("/tmp")), kKindCannotOpen);
}

TEST(EnhMetaFiles, AFrameThatSpansAllAnIntHoldsGivesItsSizeWithoutOverflow)
{
    EmfWriter w;
    const auto emf = EnhMetaFile::FromBytes(w.Finish({}, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}));
    ASSERT_TRUE(emf);
    EXPECT_NEAR(emf->FramePixelsWidth(), 4294967295.0 * 96 / 2540, 1.0);
}

TEST(WmfTranslation, APlaceableHeaderGivesItsExtentsInHundredthsOfAMillimetre)
{
    struct Case {
        PlaceableHeader header;
        bool given;
        int32_t x, y;
    };
    const Case cases[] = {
        {{0, 0, 1440, 720, 1440}, true, 2540, 1270},
        {{100, 50, 1100, 1050, 1000}, true, 2540, 2540},
        {{0, 0, 1, 1, 3}, true, 847, 847},   // 846.67 rounded
        {{0, 0, 1440, 720, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        METAFILEPICT pict;
        EXPECT_EQ(PlaceablePicture(c.header, pict), c.given);
        if (!c.given)
            continue;
        EXPECT_EQ(pict.mm, Emf::MM_ANISOTROPIC);
        EXPECT_EQ(pict.xExt, c.x);
        EXPECT_EQ(pict.yExt, c.y);
    }
    // The converted picture's frame is the extent.
    std::vector<uint8_t> file({0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xA0, 0x05, 0xD0, 0x02, 0xA0, 0x05, 0, 0, 0, 0, 0, 0});
    const std::vector<uint8_t> wmf = WmfBuilder().Add(0x020C, {720, 1440}).Done();
    file.insert(file.end(), wmf.begin(), wmf.end());
    const auto emf = ConvertWmfBytes(file.data(), file.size());
    ASSERT_TRUE(emf);
    EXPECT_EQ(emf->Frame(), (RectL{0, 0, 2540, 1270}));
    EXPECT_NEAR(emf->FramePixelsWidth(), 96.0, 0.01);
    // Anisotropic, the picture's pixels as viewport, then the file's window extent x before y.
    const auto body = Body(*emf);
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0], (std::vector<uint32_t>{EMR_SETMAPMODE, 8}));
    EXPECT_EQ(body[1], (std::vector<uint32_t>{EMR_SETVIEWPORTEXTEX, 96, 48}));
    EXPECT_EQ(body[2], (std::vector<uint32_t>{EMR_SETWINDOWEXTEX, 1440, 720}));
}

TEST(WmfTranslation, RecordsBecomeEmfRecordsWithTheirParametersInEmfOrder)
{
    const std::vector<uint8_t> wmf = WmfBuilder()
                                         .Add(0x020B, {S(-20), S(-10)})                   // window origin y, x
                                         .Add(0x0418, {40, 30, 20, 10})                   // ellipse b, r, t, l
                                         .Add(0x041B, {S(-4), S(-3), S(-2), S(-1)})       // rectangle
                                         .Add(0x0214, {7, 6})                              // move to y, x
                                         .Add(0x0213, {9, 8})                              // line to y, x
                                         .Add(0x0324, {3, 1, 2, 3, 4, 5, 6})               // polygon, x y pairs
                                         .Add(0x0538, {2, 1, 2, 1, 1, 2, 2, 3, 3})         // poly-polygon
                                         .Add(0x0817, {8, 7, 6, 5, 4, 3, 2, 1})            // arc
                                         .Add(0x0548, {1, 0x00FF, 0, 22, 11})              // flood fill
                                         .Done();
    const auto emf = Translate(wmf);
    ASSERT_TRUE(emf);
    const std::vector<std::vector<uint32_t>> expected = {
        {EMR_SETWINDOWORGEX, uint32_t(-10), uint32_t(-20)},
        {EMR_ELLIPSE, 10, 20, 30, 40},
        {EMR_RECTANGLE, uint32_t(-1), uint32_t(-2), uint32_t(-3), uint32_t(-4)},
        {EMR_MOVETOEX, 6, 7},
        {EMR_LINETO, 8, 9},
        {EMR_POLYGON16, 1, 2, 5, 6, 3, 0x00020001, 0x00040003, 0x00060005},
        {EMR_POLYPOLYGON16, 1, 1, 3, 3, 2, 3, 1, 2, 0x00010001, 0x00020002, 0x00030003},
        {EMR_ARC, 1, 2, 3, 4, 5, 6, 7, 8},
        {EMR_EXTFLOODFILL, 11, 22, 0x00FF, 1},
    };
    EXPECT_EQ(Body(*emf), expected);
    // Without a picture size the frame is the bounds of what is drawn.
    EXPECT_EQ(emf->Bounds(), (RectL{-3, -4, 30, 40}));
}

TEST(WmfTranslation, ObjectSlotsBecomeHandlesAndAFreedSlotIsTakenFirst)
{
    const std::vector<uint8_t> wmf = WmfBuilder()
                                         .Add(0x02FA, {0, 3, 0, 0x00FF, 0})       // pen -> slot 0
                                         .Add(0x02FC, {0, 0xFF00, 0, 0})          // brush -> slot 1
                                         .Add(0x00F7, {0x300, 0})                 // palette -> slot 2, not carried
                                         .Add(0x01F0, {0})                        // delete slot 0
                                         .Add(0x02FC, {1, 0, 0, 0})               // hollow brush -> slot 0
                                         .Add(0x012D, {0})                        // select slot 0
                                         .Add(0x012D, {2})                        // the palette: nothing
                                         .Add(0x012D, {7})                        // an empty slot: nothing
                                         .Done();
    const auto emf = Translate(wmf);
    ASSERT_TRUE(emf);
    const std::vector<std::vector<uint32_t>> expected = {
        {EMR_CREATEPEN, 1, 0, 3, 0, 0x00FF},
        {EMR_CREATEBRUSHINDIRECT, 2, 0, 0xFF00, 0},
        {EMR_DELETEOBJECT, 1},
        {EMR_CREATEBRUSHINDIRECT, 1, 1, 0, 0},
        {EMR_SELECTOBJECT, 1},
    };
    EXPECT_EQ(Body(*emf), expected);
}

TEST(WmfTranslation, RecordsThatLeaveTheFileEndTheTranslation)
{
    struct Case {
        const char* name;
        uint32_t words;
        size_t records;
    };
    const Case cases[] = {
        {"sound", 7, 2},
        {"under three words", 2, 1},
        {"past the end", 400, 1},
    };
    for (const Case& c : cases) {
        WmfBuilder b;
        b.Add(0x0418, {4, 3, 2, 1});
        PutU32(b.bytes, c.words);
        for (uint16_t w : {0x0418, 8, 7, 6, 5})
            PutU16(b.bytes, w);
        const auto emf = Translate(b.Done());
        ASSERT_TRUE(emf) << c.name;
        EXPECT_EQ(Body(*emf).size(), c.records) << c.name;
    }
    // A point count larger than its record reads nothing.
    const auto emf = Translate(WmfBuilder().Add(0x0324, {500, 1, 2}).Done());
    ASSERT_TRUE(emf);
    EXPECT_TRUE(Body(*emf).empty());
    // No WMF header, no metafile.
    const std::vector<uint8_t> junk(40, 7);
    std::vector<uint8_t> out;
    EXPECT_FALSE(TranslateWmf(junk.data(), junk.size(), nullptr, out));
}
