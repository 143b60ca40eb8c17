// The mesh record: the bytes of a 2 x 3 mesh built by hand from the layout, the round trip,
// the refused counts, and a mesh in a whole document.
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "document/CZeltoDoc.h"
#include "document/MeshRecord.h"
#include "document/ObjectRecordCodec.h"
#include "editing/CMeshObject.h"
#include "tools/SeedDocuments.h"
#include "view/CZeltoView.h"

#include <gtest/gtest.h>

#include <memory>

using namespace fixture;
using Status = DocumentReadResult::Status;
using Gdiplus::PointF;

namespace {

// A 2 x 3 mesh whose every stored value differs.
std::unique_ptr<CMeshObject> TwoByThreeMesh()
{
    auto m = std::make_unique<CMeshObject>();
    m->m_rcBounds = CRect(10, 20, 310, 220);
    m->m_nPage = 2;
    m->m_nLayer = 3;
    m->m_bLocked = TRUE;
    m->m_bFilled = TRUE;
    m->m_bNoOutline = TRUE;
    m->m_clrFill = 0x00102030;
    m->m_nEffect = 4;
    m->m_clrShadow = 0x00405060;
    m->m_byShadowAlpha = 99;
    m->m_nShadowDir = 2;
    m->m_nEffectStyle = 6;
    m->m_fShadowDarkness = 0.75f;
    m->m_nHorzFillAlpha = 11;
    m->m_nHorzFillStep = 12;
    // Negative, so that a reader or writer that loses the sign is noticed.
    m->m_nVertFillAlpha = -13;
    m->m_nVertFillStep = 14;
    // The arguments count cells; nodes sit on the grid lines, so there are (2 + 1) x (3 + 1) = 12.
    // This comes before the loop that fills them.
    m->AllocateNodes(2, 3);
    for (int32_t i = 0; i < 12; ++i) {
        MeshNode& n = m->m_pNodes[size_t(i)];
        const float f = float(i);
        n.ptNode = PointF(f, f + 0.5f);
        n.ptLeft = PointF(f + 1, f + 1.5f);
        n.ptUp = PointF(f + 2, f + 2.5f);
        n.ptRight = PointF(f + 3, f + 3.5f);
        n.ptDown = PointF(f + 4, f + 4.5f);
        n.nReserved = 0;
        n.bSelected = i == 5;
        // Gives node i the byte i in three channels: node 11 gets 0x000B0B0B, which the document
        // test looks for.
        n.clrColor = 0x00010101u * uint32_t(i);
        n.nAlpha = 200 + i;
        n.bColored = i % 2;
        n.fFocus = i % 2 ? 0.25f : 0.0f;
    }
    // The last point repeats the first, so the closed triangle counts as four points.
    const PointF outline[] = {{0, 0}, {100, 0}, {100, 50}, {0, 0}};
    std::copy(std::begin(outline), std::end(outline), m->m_aOutline);
    m->m_nOutlinePoints = 4;
    // Not stored: the line settings come back as the empty mesh has them.
    m->m_clrLine = RGB(1, 2, 3);
    m->m_fLineWidth = 7.0f;
    m->m_byLineAlpha = 9;
    m->m_bMeshEdit = TRUE;
    return m;
}

// The bytes the layout gives for that mesh.
QByteArray ExpectedBytes()
{
    // The record comes first, then 12 nodes of 64 bytes, then 4 outline entries of 12, 1,428 bytes
    // in all. Bytes not set below stay zero, so the writer is also held to zeros there, as in
    // offsets 24 to 543.
    QByteArray b(612, '\0');
    const uint32_t record[][2] = {
        {0, 10},   {4, 20},   {8, 310},  {12, 220},        {16, 2},   {20, 3},   {544, 1},
        {548, 1},  {552, 1},  {556, 0x00102030}, {560, 4}, {564, 0x00405060}, {568, 99}, {572, 2},
        {576, 6},  {584, 2},  {588, 3},  {592, 11},        {596, 12}, {600, uint32_t(-13)}, {604, 14},
        {608, 4},
    };
    for (const auto& f : record)
        Put32(b, f[0], f[1]);
    // Kept out of the table above because that holds integers and this field is a float.
    PutFloat(b, 580, 0.75f);
    for (int32_t i = 0; i < 12; ++i) {
        QByteArray n(64, '\0');
        const float f = float(i);
        // The five points fill bytes 0 to 39 in the order node, left, up, right, down. Point k of
        // node i is (i + k, i + k + 0.5), the same rule as in TwoByThreeMesh.
        for (int k = 0; k < 5; ++k) {
            PutFloat(n, 8 * k, f + float(k));
            PutFloat(n, 8 * k + 4, f + float(k) + 0.5f);
        }
        // Offset 40, just before this, stays zero: it matches nReserved, which the mesh sets to 0.
        Put32(n, 44, i == 5 ? 1 : 0);
        Put32(n, 48, 0x00010101u * uint32_t(i));
        Put32(n, 52, uint32_t(200 + i));
        Put32(n, 56, uint32_t(i % 2));
        PutFloat(n, 60, i % 2 ? 0.25f : 0.0f);
        b += n;
    }
    const float outline[][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 0}};
    for (const auto& p : outline) {
        // An entry has 12 bytes but the point takes 8; the last four are expected to be zero.
        QByteArray e(12, '\0');
        PutFloat(e, 0, p[0]);
        PutFloat(e, 4, p[1]);
        b += e;
    }
    return b;
}

QByteArray WriteMesh(const CMeshObject& mesh)
{
    // The fixed-size record and the arrays of varying length go to separate writers, and are
    // joined here in file order.
    RecordWriter record(MeshRecord::kSize);
    RecordWriter arrays;
    MeshRecord::Write(mesh, record, arrays);
    return record.Data() + arrays.Data();
}

std::unique_ptr<CMeshObject> ReadMesh(const QByteArray& bytes, QString* error = nullptr)
{
    // The reverse of the join in WriteMesh: the record is cut off at its fixed size and the rest
    // passed on as the arrays.
    const QByteArray head = bytes.left(MeshRecord::kSize), tail = bytes.mid(MeshRecord::kSize);
    return fixture::ReadThroughKindTable<CMeshObject>(MeshRecord::kTag, head, tail, error);
}

} // namespace

TEST(MeshRecord, ATwoByThreeMeshWritesItsRecordTwelveNodesAndItsOutline)
{
    CurrentPage current;
    const QByteArray bytes = WriteMesh(*TwoByThreeMesh());
    // Must stop the test on failure, since the loop below reads both buffers at the same offsets.
    ASSERT_EQ(bytes.size(), 612 + 12 * 64 + 4 * 12);
    const QByteArray expected = ExpectedBytes();
    // Compared in four-byte steps so that a failure names the offset of the wrong field.
    for (qsizetype i = 0; i < bytes.size(); i += 4)
        EXPECT_EQ(Get32(bytes, i), Get32(expected, i)) << "bytes at " << i;
    EXPECT_EQ(FindObjectRecordCodec(10)->recordSize, 612);
}

TEST(MeshRecord, ReadingGivesTheMeshBackWithTheEmptyMeshsLineSettings)
{
    CurrentPage current;
    const std::unique_ptr<CMeshObject> mesh = TwoByThreeMesh();
    // Read from the bytes built by hand, not from WriteMesh, so a mistake shared by reader and
    // writer does not cancel out.
    const std::unique_ptr<CMeshObject> back = ReadMesh(ExpectedBytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_rcBounds, mesh->m_rcBounds);
    EXPECT_EQ(back->m_nPage, 2);
    EXPECT_EQ(back->m_nLayer, 3);
    EXPECT_TRUE(back->m_bLocked);
    EXPECT_TRUE(back->m_bNoOutline);
    EXPECT_EQ(back->m_clrShadow, 0x00405060u);
    EXPECT_EQ(back->m_byShadowAlpha, 99);
    EXPECT_EQ(back->m_fShadowDarkness, 0.75f);
    EXPECT_EQ(back->m_nVertFillAlpha, -13);
    EXPECT_EQ(back->m_nVertFillStep, 14);
    // Both counts are asserted, since the loop below indexes 12 nodes.
    ASSERT_EQ(back->m_nRows, 2);
    ASSERT_EQ(back->m_nColumns, 3);
    for (int32_t i = 0; i < 12; ++i) {
        const MeshNode& a = back->m_pNodes[size_t(i)];
        const MeshNode& b = mesh->m_pNodes[size_t(i)];
        EXPECT_EQ(a.ptNode, b.ptNode) << i;
        EXPECT_EQ(a.ptDown, b.ptDown) << i;
        EXPECT_EQ(a.clrColor, b.clrColor) << i;
        EXPECT_EQ(a.nAlpha, b.nAlpha) << i;
        EXPECT_EQ(a.bColored, b.bColored) << i;
        EXPECT_EQ(a.fFocus, b.fFocus) << i;
    }
    ASSERT_EQ(back->m_nOutlinePoints, 4);
    EXPECT_EQ(back->m_aOutline[2], PointF(100, 50));
    // The source mesh had RGB(1, 2, 3), width 7 and alpha 9; the values here are those of an empty
    // mesh, because the record does not carry the line settings.
    EXPECT_EQ(back->m_clrLine, RGB(255, 255, 0));
    EXPECT_EQ(back->m_fLineWidth, 1.0f);
    EXPECT_EQ(back->m_byLineAlpha, 255);
    EXPECT_FALSE(back->m_bMeshEdit);
    // Covers the stored fields not compared one by one above, such as ptLeft, ptUp and ptRight.
    EXPECT_EQ(WriteMesh(*back), ExpectedBytes());
}

TEST(MeshRecord, DamagedCountsAreRefused)
{
    CurrentPage current;
    // The first case is the sound file, as a control. A count of -1 is worth its own case because
    // -1 + 1 gives 0 nodes, so a check of the array size alone would find nothing missing.
    // 0x7FFFFFFF + 1 does not fit in 32 bits.
    const struct {
        uint32_t rows, columns, points;
        qsizetype cut;   // bytes taken off the end
        bool readable;
    } cases[] = {
        {2, 3, 4, 0, true},
        {uint32_t(-1), 3, 4, 0, false},
        {2, uint32_t(-1), 4, 0, false},
        {10000, 0, 0, 0, false},                  // 10,001 nodes
        {99, 99, 0, 0, false},                    // exactly 10,000 nodes, but not in the file
        {0x7FFFFFFF, 0x7FFFFFFF, 4, 0, false},
        {2, 3, 1001, 0, false},
        {2, 3, uint32_t(-1), 0, false},
        {2, 3, 5, 0, false},                      // one point more than the file holds
        {2, 3, 4, 1, false},
    };
    for (const auto& c : cases) {
        // The arrays always hold 12 nodes and 4 points, whatever the counts say. With 5 points,
        // for instance, the outline would need 60 bytes and 48 are there.
        QByteArray bytes = ExpectedBytes();
        Put32(bytes, 584, c.rows);
        Put32(bytes, 588, c.columns);
        Put32(bytes, 608, c.points);
        bytes.chop(c.cut);
        QString error;
        const std::unique_ptr<CMeshObject> mesh = ReadMesh(bytes, &error);
        EXPECT_EQ(bool(mesh), c.readable) << c.rows << " x " << c.columns << ", " << c.points;
        // The error text is expected to be empty exactly when the mesh is read.
        EXPECT_EQ(error.isEmpty(), c.readable) << error.toStdString();
    }
}

TEST(MeshDocument, AMeshRoundTripsThroughTheFileAndADamagedOneKeepsTheOpenDocument)
{
    CurrentPage current;
    CZeltoDoc doc;
    std::unique_ptr<CMeshObject> mesh = TwoByThreeMesh();
    mesh->m_nPage = 0;
    mesh->m_nLayer = 0;
    // release() gives up the pointer, so the unique_ptr does not delete an object that the page's
    // list holds.
    doc.GetPage(0)->m_objects.AddTail(mesh.release());
    const QByteArray data = doc.BuildDocumentData();

    CZeltoDoc open;
    const DocumentReadResult r = open.ReadDocumentData(data);
    ASSERT_EQ(r.status, Status::Ok) << r.detail.toStdString();
    ASSERT_EQ(open.GetPage(0)->m_objects.GetCount(), 1);
    // The list hands out base pointers: the static_cast gets to the diagram object, and the
    // dynamic_cast then checks that it came back as a mesh.
    const auto* back = dynamic_cast<const CMeshObject*>(static_cast<CDiagramObject*>(open.GetPage(0)->m_objects.GetHead()));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->NodeCount(), 12);
    EXPECT_EQ(back->m_pNodes[11].clrColor, 0x000B0B0Bu);
    EXPECT_EQ(back->m_nOutlinePoints, 4);

    QByteArray cut = data;
    cut.chop(6);
    CZeltoDoc damaged;
    EXPECT_EQ(damaged.ReadDocumentData(cut).status, Status::Damaged);
}

TEST(MeshDocument, TheFuzzersMeshSeedHoldsTwoGriddedMeshes)
{
    CurrentPage current;
    CZeltoDoc doc;
    ASSERT_EQ(doc.ReadDocumentData(seeds::Meshes()).status, Status::Ok);
    CObList& objects = doc.GetPage(0)->m_objects;
    // Asserted because the loop uses the position in the list as an index into the two expected
    // node counts.
    ASSERT_EQ(objects.GetCount(), 2);
    const int32_t nodes[] = {16, 9};
    int i = 0;
    // GetNext moves pos on inside the body; the loop header advances just the index.
    for (POSITION pos = objects.GetHeadPosition(); pos; ++i) {
        const auto* mesh = dynamic_cast<const CMeshObject*>(static_cast<CDiagramObject*>(objects.GetNext(pos)));
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->NodeCount(), nodes[i]);
        EXPECT_TRUE(mesh->m_pNodes[0].bColored);
    }
}
