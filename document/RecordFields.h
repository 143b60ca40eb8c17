#pragma once
// The field operations every object record's map is written with: one map template per
// record names each field once, and these two sides turn it into the writer and the reader.
#include "core/FloatToInt.h"
#include "core/GradientStops.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

#include <QString>
#include <cstdint>
#include <vector>

// Writes each mapped field into the record.
struct RecordOut {
    RecordWriter& r;
    void Int(qsizetype at, int32_t v) { r.SetInt32(at, v); }
    void Color(qsizetype at, uint32_t v) { r.SetUInt32(at, v); }
    void Float(qsizetype at, float v) { r.SetFloat(at, v); }
    // An 8-bit field widened to a word.
    void Byte(qsizetype at, uint8_t v) { r.SetInt32(at, v); }
    // An integer field stored as a float.
    void IntAsFloat(qsizetype at, int32_t v) { r.SetFloat(at, float(v)); }
    // A float field stored as an integer, toward zero.
    void FloatAsInt(qsizetype at, float v) { r.SetInt32(at, TruncToInt(v)); }
    void Rect(qsizetype at, const CRect& v)
    {
        Int(at, v.left);
        Int(at + 4, v.top);
        Int(at + 8, v.right);
        Int(at + 12, v.bottom);
    }
    void Point(qsizetype at, const CPoint& v)
    {
        Int(at, v.x);
        Int(at + 4, v.y);
    }
    void PointF(qsizetype at, const Gdiplus::PointF& v)
    {
        Float(at, v.X);
        Float(at + 4, v.Y);
    }
    // Float points stored as integers, x then y.
    void TruncatedPoints(qsizetype at, const Gdiplus::PointF* v, int n)
    {
        for (int i = 0; i < n; ++i) {
            Int(at + 8 * i, TruncToInt(v[i].X));
            Int(at + 8 * i + 4, TruncToInt(v[i].Y));
        }
    }
    void Text(qsizetype at, const CString& v, qsizetype width) { r.SetUtf16(at, v, width); }
    void Gradient(qsizetype at, const GradientStops& g)
    {
        for (int i = 0; i < GradientStops::kMaxStops; ++i) {
            Color(at + 4 * i, g.aColors[i]);
            Float(at + 40 + 4 * i, g.aPositions[i]);
            Float(at + 80 + 4 * i, g.aFactors[i]);
        }
        Int(at + 120, g.nCount);
    }
};

// Reads each mapped field back from the record.
struct RecordIn {
    const RecordView& r;
    QString error;
    void Int(qsizetype at, int32_t& v) { v = r.Int32(at); }
    void Color(qsizetype at, uint32_t& v) { v = uint32_t(r.Int32(at)); }
    void Float(qsizetype at, float& v) { v = r.Float(at); }
    void Byte(qsizetype at, uint8_t& v) { v = uint8_t(r.Int32(at) & 0xFF); }
    void IntAsFloat(qsizetype at, int32_t& v) { v = TruncToInt(r.Float(at)); }
    void FloatAsInt(qsizetype at, float& v) { v = float(r.Int32(at)); }
    void Rect(qsizetype at, CRect& v) { v = CRect(r.Int32(at), r.Int32(at + 4), r.Int32(at + 8), r.Int32(at + 12)); }
    void Point(qsizetype at, CPoint& v) { v = CPoint(r.Int32(at), r.Int32(at + 4)); }
    void PointF(qsizetype at, Gdiplus::PointF& v) { v = Gdiplus::PointF(r.Float(at), r.Float(at + 4)); }
    void TruncatedPoints(qsizetype at, Gdiplus::PointF* v, int n)
    {
        for (int i = 0; i < n; ++i)
            v[i] = Gdiplus::PointF(float(r.Int32(at + 8 * i)), float(r.Int32(at + 8 * i + 4)));
    }
    // An array without a terminator reads to its end.
    void Text(qsizetype at, CString& v, qsizetype width) { v = CString(r.Utf16(at, width)); }
    void Gradient(qsizetype at, GradientStops& g)
    {
        const int32_t count = r.Int32(at + 120);
        if (count < 0 || count > GradientStops::kMaxStops) {
            error = QString("the gradient has %1 stops (at most %2)").arg(count).arg(GradientStops::kMaxStops);
            return;
        }
        for (int i = 0; i < GradientStops::kMaxStops; ++i) {
            Color(at + 4 * i, g.aColors[i]);
            Float(at + 40 + 4 * i, g.aPositions[i]);
            Float(at + 80 + 4 * i, g.aFactors[i]);
        }
        g.nCount = count;
    }
};

// Reads a `kind` record ("shape", "text") through `map(RecordIn&)`, which names its fields; false
// (with `error`) when the record is shorter than `size` bytes or a mapped field is refused.
template <class Map>
bool ReadRecordFields(const RecordView& record, qsizetype size, const char* kind, QString& error, Map map)
{
    if (record.Size() < size) {
        error = QString("the %1 record is %2 bytes long").arg(QLatin1String(kind)).arg(record.Size());
        return false;
    }
    RecordIn in{record, {}};
    map(in);
    if (!in.error.isEmpty()) {
        error = in.error;
        return false;
    }
    return true;
}

// The point entries some records are followed by: x, y, the type byte and three zero bytes.
inline constexpr qsizetype kPointEntrySize = 12;

inline void AppendPointEntry(RecordWriter& out, const Gdiplus::PointF& p, BYTE type)
{
    out.AppendFloat(p.X);
    out.AppendFloat(p.Y);
    out.AppendUInt8(type);
    out.AppendZeros(3);
}

// Reads `n` point entries of a `kind` ("curve", "symbol") with each coordinate passed through
// `coordinate`; false (with `error`) when n is negative, more than the bytes left hold, or the
// file ends inside an entry.
template <class Coordinate>
bool ReadPointEntries(RecordReader& in, int32_t n, const char* kind, Coordinate coordinate,
                      std::vector<Gdiplus::PointF>& points, std::vector<BYTE>& types, QString& error)
{
    if (n < 0 || qsizetype(n) > in.Remaining() / kPointEntrySize) {
        error = QString("the %1 names %2 points where the file holds at most %3")
                    .arg(QLatin1String(kind))
                    .arg(n)
                    .arg(in.Remaining() / kPointEntrySize);
        return false;
    }
    points.assign(size_t(n), Gdiplus::PointF());
    types.assign(size_t(n), 0);
    for (int32_t i = 0; i < n; ++i) {
        float x = 0.0f, y = 0.0f;
        uint8_t type = 0;
        if (!in.ReadFloat(x) || !in.ReadFloat(y) || !in.ReadUInt8(type) || !in.Skip(3)) {
            error = QString("the file ends inside point %1 of a %2").arg(i).arg(QLatin1String(kind));
            return false;
        }
        points[size_t(i)] = Gdiplus::PointF(coordinate(x), coordinate(y));
        types[size_t(i)] = type;
    }
    return true;
}
