#include "document/MeshRecord.h"

#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "editing/CMeshObject.h"

#include <algorithm>

namespace {

// The offset of every stored field. The mesh's own words: 2 and 3 the patch rows and columns,
// 11 to 14 the fill intensities, 2015 the outline point count. Bytes 24 to 543 are unused.
template <class Io, class Mesh>
void MapMeshRecord(Io& io, Mesh& m)
{
    io.Rect(0, m.m_rcBounds);
    io.Int(16, m.m_nPage);
    io.Int(20, m.m_nLayer);
    io.Int(544, m.m_bLocked);
    io.Int(548, m.m_bFilled);
    io.Int(552, m.m_bNoOutline);
    io.Color(556, m.m_clrFill);
    io.Int(560, m.m_nEffect);
    io.Color(564, m.m_clrShadow);
    io.Byte(568, m.m_byShadowAlpha);
    io.Int(572, m.m_nShadowDir);
    io.Int(576, m.m_nEffectStyle);
    io.Float(580, m.m_fShadowDarkness);
    io.Int(592, m.m_nHorzFillAlpha);
    io.Int(596, m.m_nHorzFillStep);
    io.Int(600, m.m_nVertFillAlpha);
    io.Int(604, m.m_nVertFillStep);
}

constexpr int32_t kRowsOffset = 584;
constexpr int32_t kColumnsOffset = 588;
constexpr int32_t kOutlineCountOffset = 608;

// The fill intensities count one alpha step per stroke: far beyond any alpha they stay usable.
static constexpr StoredFieldLimit kMeshLimits[] = {
    StoredRange::Coordinates(0, 4),                       // m_rcBounds
    StoredRange::Factors(580, 1),                         // m_fShadowDarkness
    StoredRange::Sizes(592, 4, StoredNumber::Int32),      // fill alphas and steps
};

// A stored node coordinate or focus scale as the nearest one the painter can use.
float StoredFocus(float v) { return v != v ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void WriteNode(RecordWriter& out, const MeshNode& n)
{
    for (const Gdiplus::PointF* p : {&n.ptNode, &n.ptLeft, &n.ptUp, &n.ptRight, &n.ptDown}) {
        out.AppendFloat(p->X);
        out.AppendFloat(p->Y);
    }
    out.AppendInt32(n.nReserved);
    out.AppendInt32(n.bSelected);
    out.AppendUInt32(n.clrColor);
    out.AppendInt32(n.nAlpha);
    out.AppendInt32(n.bColored);
    out.AppendFloat(n.fFocus);
}

bool ReadNode(RecordReader& in, MeshNode& n)
{
    bool ok = true;
    for (Gdiplus::PointF* p : {&n.ptNode, &n.ptLeft, &n.ptUp, &n.ptRight, &n.ptDown}) {
        ok = in.ReadFloat(p->X) && in.ReadFloat(p->Y) && ok;
        p->X = ClampStoredCoordinate(p->X);
        p->Y = ClampStoredCoordinate(p->Y);
    }
    uint32_t color = 0;
    ok = in.ReadInt32(n.nReserved) && in.ReadInt32(n.bSelected) && in.ReadUInt32(color) && in.ReadInt32(n.nAlpha) &&
         in.ReadInt32(n.bColored) && in.ReadFloat(n.fFocus) && ok;
    n.clrColor = color;
    n.fFocus = StoredFocus(n.fFocus);
    return ok;
}

} // namespace

namespace MeshRecord {

std::span<const StoredFieldLimit> FieldLimits() { return kMeshLimits; }

void Write(const CMeshObject& mesh, RecordWriter& record, RecordWriter& arrays)
{
    RecordOut out{record};
    MapMeshRecord(out, mesh);
    const int32_t points = std::clamp(mesh.m_nOutlinePoints, 0, CMeshObject::kMaxOutlinePoints);
    out.Int(kOutlineCountOffset, points);
    // The record always counts (rows + 1) x (columns + 1) node records: a mesh without a grid
    // stores one empty node.
    if (mesh.m_pNodes && mesh.m_nRows >= 0 && mesh.m_nColumns >= 0) {
        out.Int(kRowsOffset, mesh.m_nRows);
        out.Int(kColumnsOffset, mesh.m_nColumns);
        const int32_t nodes = (mesh.m_nRows + 1) * (mesh.m_nColumns + 1);
        for (int32_t i = 0; i < nodes; ++i)
            WriteNode(arrays, mesh.m_pNodes[size_t(i)]);
    } else {
        arrays.AppendZeros(kNodeSize);
    }
    for (int32_t i = 0; i < points; ++i)
        AppendPointEntry(arrays, mesh.m_aOutline[i], 0);
}

bool Read(const RecordView& record, RecordReader& following, CMeshObject& mesh, QString& error)
{
    if (!ReadRecordFields(record, kSize, "mesh", error, [&](RecordIn& in) { MapMeshRecord(in, mesh); }))
        return false;
    const int32_t rows = record.Int32(kRowsOffset), columns = record.Int32(kColumnsOffset);
    const int32_t points = record.Int32(kOutlineCountOffset);
    if (rows < 0 || columns < 0) {
        error = QString("the mesh has %1 rows and %2 columns").arg(rows).arg(columns);
        return false;
    }
    const int64_t nodes = (int64_t(rows) + 1) * (int64_t(columns) + 1);
    if (nodes > CMeshObject::kMaxNodes) {
        error = QString("the mesh has %1 nodes (at most %2)").arg(nodes).arg(CMeshObject::kMaxNodes);
        return false;
    }
    if (points < 0 || points > CMeshObject::kMaxOutlinePoints) {
        error = QString("the mesh has %1 outline points (at most %2)").arg(points).arg(CMeshObject::kMaxOutlinePoints);
        return false;
    }
    if (nodes * kNodeSize + int64_t(points) * kOutlineEntrySize > following.Remaining()) {
        error = QString("the mesh's nodes and outline run past the end of the file");
        return false;
    }
    std::vector<MeshNode> read(static_cast<size_t>(nodes));
    for (MeshNode& n : read) {
        if (!ReadNode(following, n)) {
            error = QString("the file ends inside a mesh node");
            return false;
        }
    }
    std::vector<Gdiplus::PointF> outline;
    std::vector<BYTE> unused;
    if (!ReadPointEntries(following, points, "mesh", &ClampStoredCoordinate, outline, unused, error))
        return false;
    // A grid needs rows and columns; the node records of one without are skipped.
    if (rows > 0 && columns > 0) {
        mesh.AllocateNodes(rows, columns);
        std::copy(read.begin(), read.end(), mesh.m_pNodes.get());
    }
    mesh.m_nOutlinePoints = points;
    std::copy(outline.begin(), outline.end(), mesh.m_aOutline);
    return true;
}

}
