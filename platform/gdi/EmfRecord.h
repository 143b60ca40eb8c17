#pragma once
// Enhanced-metafile records as the published EMF format lays them out: little-endian, every
// record a type and a size in bytes followed by its parameters. An EmfRecord is a view of one
// record's bytes; every read is bounded by the record's own size, so a record that lies about
// its counts reads as absent fields instead of reading past its end.
#include "platform/mfc/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Emf {

// Record types.
enum RecordType : uint32_t {
    EMR_HEADER = 1,
    EMR_POLYBEZIER = 2,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_SETBRUSHORGEX = 13,
    EMR_EOF = 14,
    EMR_SETPIXELV = 15,
    EMR_SETMAPPERFLAGS = 16,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETROP2 = 20,
    EMR_SETSTRETCHBLTMODE = 21,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_OFFSETCLIPRGN = 26,
    EMR_MOVETOEX = 27,
    EMR_EXCLUDECLIPRECT = 29,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SCALEVIEWPORTEXTEX = 31,
    EMR_SCALEWINDOWEXTEX = 32,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SETWORLDTRANSFORM = 35,
    EMR_MODIFYWORLDTRANSFORM = 36,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ANGLEARC = 41,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ROUNDRECT = 44,
    EMR_ARC = 45,
    EMR_CHORD = 46,
    EMR_PIE = 47,
    EMR_SELECTPALETTE = 48,
    EMR_CREATEPALETTE = 49,
    EMR_EXTFLOODFILL = 53,
    EMR_LINETO = 54,
    EMR_ARCTO = 55,
    EMR_POLYDRAW = 56,
    EMR_SETARCDIRECTION = 57,
    EMR_SETMITERLIMIT = 58,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62,
    EMR_STROKEANDFILLPATH = 63,
    EMR_STROKEPATH = 64,
    EMR_FLATTENPATH = 65,
    EMR_WIDENPATH = 66,
    EMR_SELECTCLIPPATH = 67,
    EMR_ABORTPATH = 68,
    EMR_GDICOMMENT = 70,
    EMR_FILLRGN = 71,
    EMR_EXTSELECTCLIPRGN = 75,
    EMR_BITBLT = 76,
    EMR_STRETCHBLT = 77,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTA = 83,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYBEZIER16 = 85,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYBEZIERTO16 = 88,
    EMR_POLYLINETO16 = 89,
    EMR_POLYPOLYLINE16 = 90,
    EMR_POLYPOLYGON16 = 91,
    EMR_POLYDRAW16 = 92,
    EMR_CREATEMONOBRUSH = 93,
    EMR_CREATEDIBPATTERNBRUSHPT = 94,
    EMR_EXTCREATEPEN = 95,
    EMR_POLYTEXTOUTA = 96,
    EMR_POLYTEXTOUTW = 97,
    EMR_ALPHABLEND = 114,
};

// Mapping modes, clip combinations, stock objects and styles the records carry.
constexpr int32_t MM_TEXT = 1;
constexpr int32_t MM_LOMETRIC = 2;
constexpr int32_t MM_HIMETRIC = 3;
constexpr int32_t MM_LOENGLISH = 4;
constexpr int32_t MM_HIENGLISH = 5;
constexpr int32_t MM_TWIPS = 6;
constexpr int32_t MM_ISOTROPIC = 7;
constexpr int32_t MM_ANISOTROPIC = 8;
constexpr uint32_t RGN_AND = 1;
constexpr uint32_t RGN_OR = 2;
constexpr uint32_t RGN_XOR = 3;
constexpr uint32_t RGN_DIFF = 4;
constexpr uint32_t RGN_COPY = 5;
constexpr uint32_t kStockObject = 0x80000000u;   // handle of stock object n: kStockObject + n
constexpr uint32_t WHITE_BRUSH = 0;
constexpr uint32_t LTGRAY_BRUSH = 1;
constexpr uint32_t GRAY_BRUSH = 2;
constexpr uint32_t DKGRAY_BRUSH = 3;
constexpr uint32_t BLACK_BRUSH = 4;
constexpr uint32_t NULL_BRUSH = 5;
constexpr uint32_t WHITE_PEN = 6;
constexpr uint32_t BLACK_PEN = 7;
constexpr uint32_t NULL_PEN = 8;
constexpr uint32_t kPenStyleMask = 0x0F;
constexpr uint32_t kPenNull = 5;
constexpr uint32_t kPenGeometric = 0x00010000;
constexpr uint32_t kBrushSolid = 0;
constexpr uint32_t kBrushNull = 1;
constexpr uint32_t kBrushHatched = 2;
constexpr uint32_t MWT_IDENTITY = 1;
constexpr uint32_t MWT_LEFTMULTIPLY = 2;
constexpr uint32_t MWT_RIGHTMULTIPLY = 3;
constexpr uint32_t MWT_SET = 4;
constexpr uint32_t kEmfSignature = 0x464D4520;   // " EMF"
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kHeaderBytes = 108;             // the header record up to szlMicrometers

struct PointL {
    int32_t x = 0, y = 0;
    bool operator==(const PointL&) const = default;
};
struct RectL {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const RectL&) const = default;
};
struct XForm {
    float eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1, eDx = 0, eDy = 0;
};

// One record's bytes: `size` bytes from `data`, the type and size fields included. The
// reads return 0 (and clear `ok`) for a field that does not lie wholly inside the record.
class EmfRecord {
public:
    EmfRecord(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint32_t Type() const { return U32(0); }
    uint32_t Size() const { return uint32_t(m_size); }
    const uint8_t* Data() const { return m_data; }
    bool Has(size_t offset, size_t bytes) const { return offset <= m_size && bytes <= m_size - offset; }

    uint32_t U32(size_t offset) const;
    int32_t I32(size_t offset) const { return int32_t(U32(offset)); }
    uint16_t U16(size_t offset) const;
    int16_t I16(size_t offset) const { return int16_t(U16(offset)); }
    uint8_t U8(size_t offset) const { return Has(offset, 1) ? m_data[offset] : Fail<uint8_t>(); }
    float F32(size_t offset) const;
    RectL Rect(size_t offset) const;
    PointL Point(size_t offset) const { return {I32(offset), I32(offset + 4)}; }
    XForm Transform(size_t offset) const;
    // False once any read reached past the record.
    bool Ok() const { return m_ok; }

    // The points of a poly record: a count at `countOffset`, points (pairs of 32-bit or
    // 16-bit integers) from `pointsOffset`. False, and nothing read, when the count times
    // the point size does not fit in the record.
    bool ReadPoints(size_t countOffset, size_t pointsOffset, bool sixteen, std::vector<PointL>& points) const;
    // The poly-poly records: the number of figures at 8 + 16 (after the bounds), the total
    // point count after it, the figure counts, then the points. False, and nothing read,
    // unless the counts fit in the record and add up to the total.
    bool ReadPolyPoints(bool sixteen, std::vector<uint32_t>& counts, std::vector<PointL>& points) const;

private:
    template <class T>
    T Fail() const
    {
        m_ok = false;
        return T(0);
    }
    const uint8_t* m_data;
    size_t m_size;
    mutable bool m_ok = true;
};

// Little-endian appends for the writers.
void PutU32(std::vector<uint8_t>& out, uint32_t v);
void PutU16(std::vector<uint8_t>& out, uint16_t v);
void PutI32(std::vector<uint8_t>& out, int32_t v);
void PutF32(std::vector<uint8_t>& out, float v);
uint32_t GetU32(const uint8_t* p);
uint16_t GetU16(const uint8_t* p);

} // namespace Emf
