#include "platform/gdi/EmfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Emf {

namespace {

bool IsSixteen(uint32_t type)
{
    return type >= EMR_POLYBEZIER16 && type <= EMR_POLYDRAW16;
}

void PutRect(std::vector<uint8_t>& out, const RectL& r)
{
    PutI32(out, r.left);
    PutI32(out, r.top);
    PutI32(out, r.right);
    PutI32(out, r.bottom);
}

void PutPoints(std::vector<uint8_t>& out, const std::vector<PointL>& points, bool sixteen)
{
    for (const PointL& p : points) {
        if (sixteen) {
            PutU16(out, uint16_t(int16_t(p.x)));
            PutU16(out, uint16_t(int16_t(p.y)));
        } else {
            PutI32(out, p.x);
            PutI32(out, p.y);
        }
    }
}

} // namespace

RectL BoundsOf(const std::vector<PointL>& points)
{
    if (points.empty())
        return {};
    RectL r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const PointL& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

void EmfWriter::Add(uint32_t type, const std::vector<uint8_t>& params)
{
    const size_t padded = (params.size() + 3) & ~size_t(3);
    PutU32(m_bytes, type);
    PutU32(m_bytes, uint32_t(8 + padded));
    m_bytes.insert(m_bytes.end(), params.begin(), params.end());
    m_bytes.resize(m_bytes.size() + (padded - params.size()), 0);
    ++m_records;
}

void EmfWriter::AddWords(uint32_t type, std::initializer_list<uint32_t> words)
{
    std::vector<uint8_t> params;
    for (uint32_t w : words)
        PutU32(params, w);
    Add(type, params);
}

uint32_t EmfWriter::NewHandle()
{
    for (size_t i = 1; i < m_inUse.size(); ++i)
        if (!m_inUse[i]) {
            m_inUse[i] = true;
            return uint32_t(i);
        }
    m_inUse.push_back(true);
    return uint32_t(m_inUse.size() - 1);
}

void EmfWriter::DeleteObject(uint32_t handle)
{
    AddWords(EMR_DELETEOBJECT, {handle});
    if (handle > 0 && handle < m_inUse.size())
        m_inUse[handle] = false;
}

uint32_t EmfWriter::CreatePen(uint32_t style, int32_t width, COLORREF color)
{
    const uint32_t h = NewHandle();
    AddWords(EMR_CREATEPEN, {h, style, uint32_t(width), 0, color});
    return h;
}

uint32_t EmfWriter::ExtCreatePen(uint32_t style, uint32_t width, COLORREF color)
{
    const uint32_t h = NewHandle();
    // No brush bitmap: offBmi, cbBmi, offBits, cbBits all 0; a solid brush; no dash entries.
    AddWords(EMR_EXTCREATEPEN, {h, 0, 0, 0, 0, style, width, kBrushSolid, color, 0, 0});
    return h;
}

uint32_t EmfWriter::CreateBrush(uint32_t style, COLORREF color, uint32_t hatch)
{
    const uint32_t h = NewHandle();
    AddWords(EMR_CREATEBRUSHINDIRECT, {h, style, color, hatch});
    return h;
}

uint32_t EmfWriter::CreateFont(int32_t height, int32_t weight, bool italic, const std::u16string& face)
{
    const uint32_t h = NewHandle();
    std::vector<uint8_t> p;
    PutU32(p, h);
    PutI32(p, height);
    PutI32(p, 0);
    PutI32(p, 0);
    PutI32(p, 0);
    PutI32(p, weight);
    p.push_back(italic ? 1 : 0);
    p.insert(p.end(), 7, 0);
    for (size_t i = 0; i < 32; ++i)
        PutU16(p, i < face.size() && i < 31 ? uint16_t(face[i]) : 0);
    Add(EMR_EXTCREATEFONTINDIRECTW, p);
    return h;
}

void EmfWriter::AddPoly(uint32_t type, const std::vector<PointL>& points)
{
    std::vector<uint8_t> p;
    PutRect(p, BoundsOf(points));
    PutU32(p, uint32_t(points.size()));
    PutPoints(p, points, IsSixteen(type));
    Add(type, p);
}

void EmfWriter::AddPolyPoly(uint32_t type, const std::vector<uint32_t>& counts, const std::vector<PointL>& points)
{
    std::vector<uint8_t> p;
    PutRect(p, BoundsOf(points));
    PutU32(p, uint32_t(counts.size()));
    PutU32(p, uint32_t(points.size()));
    for (uint32_t c : counts)
        PutU32(p, c);
    PutPoints(p, points, IsSixteen(type));
    Add(type, p);
}

void EmfWriter::AddAlphaBlend(const RectL& dest, int32_t width, int32_t height, const std::vector<uint32_t>& argb)
{
    constexpr uint32_t kFixed = 108 - 8, kInfo = 40;
    std::vector<uint8_t> p;
    PutRect(p, dest);
    PutI32(p, dest.left);
    PutI32(p, dest.top);
    PutI32(p, dest.right - dest.left);
    PutI32(p, dest.bottom - dest.top);
    PutU32(p, 0x01FF0000);   // source over, constant alpha 255, per-pixel alpha
    PutI32(p, 0);
    PutI32(p, 0);
    for (float f : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f})
        PutF32(p, f);
    PutU32(p, 0);            // background colour
    PutU32(p, 0);            // DIB_RGB_COLORS
    PutU32(p, 8 + kFixed);   // offBmiSrc
    PutU32(p, kInfo);
    PutU32(p, 8 + kFixed + kInfo);
    PutU32(p, uint32_t(argb.size() * 4));
    PutI32(p, width);
    PutI32(p, height);
    // BITMAPINFOHEADER of a top-down 32-bit picture.
    PutU32(p, kInfo);
    PutI32(p, width);
    PutI32(p, -height);
    PutU16(p, 1);
    PutU16(p, 32);
    PutU32(p, 0);
    PutU32(p, uint32_t(argb.size() * 4));
    for (int i = 0; i < 4; ++i)
        PutU32(p, 0);
    // A picture can hold millions of pixels: laid out in one go, little-endian.
    const size_t start = p.size();
    p.resize(start + argb.size() * 4);
    uint8_t* out = p.data() + start;
    if constexpr (std::endian::native == std::endian::little) {
        if (!argb.empty())
            std::memcpy(out, argb.data(), argb.size() * 4);
    } else {
        for (uint32_t px : argb) {
            *out++ = uint8_t(px);
            *out++ = uint8_t(px >> 8);
            *out++ = uint8_t(px >> 16);
            *out++ = uint8_t(px >> 24);
        }
    }
    Add(EMR_ALPHABLEND, p);
}

void EmfWriter::AddTextOut(const PointL& at, const std::u16string& text)
{
    std::vector<uint8_t> p;
    PutRect(p, {at.x, at.y, at.x, at.y});
    PutU32(p, 1);            // GM_COMPATIBLE
    PutF32(p, 0);
    PutF32(p, 0);
    PutI32(p, at.x);
    PutI32(p, at.y);
    PutU32(p, uint32_t(text.size()));
    PutU32(p, 76);           // the string right after the fixed part
    PutU32(p, 0);
    PutRect(p, {});
    PutU32(p, 0);            // no spacing array
    for (char16_t c : text)
        PutU16(p, uint16_t(c));
    Add(EMR_EXTTEXTOUTW, p);
}

std::vector<uint8_t> EmfWriter::Finish(const RectL& bounds, const RectL& frame) const
{
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + m_bytes.size() + 20);
    const size_t total = kHeaderBytes + m_bytes.size() + 20;
    PutU32(out, EMR_HEADER);
    PutU32(out, uint32_t(kHeaderBytes));
    PutRect(out, bounds);
    PutRect(out, frame);
    PutU32(out, kEmfSignature);
    PutU32(out, 0x10000);
    PutU32(out, uint32_t(std::min<size_t>(total, std::numeric_limits<uint32_t>::max())));
    PutU32(out, uint32_t(m_records + 2));
    PutU16(out, uint16_t(std::min<size_t>(m_inUse.size(), 0xFFFF)));
    PutU16(out, 0);
    PutU32(out, 0);   // no description
    PutU32(out, 0);
    PutU32(out, 0);   // no palette
    PutI32(out, kDevicePixels);
    PutI32(out, kDevicePixels);
    PutI32(out, kDeviceMillimetres);
    PutI32(out, kDeviceMillimetres);
    PutU32(out, 0);   // no pixel format, no OpenGL
    PutU32(out, 0);
    PutU32(out, 0);
    PutI32(out, kDeviceMillimetres * 1000);
    PutI32(out, kDeviceMillimetres * 1000);
    out.insert(out.end(), m_bytes.begin(), m_bytes.end());
    for (uint32_t w : {uint32_t(EMR_EOF), 20u, 0u, 16u, 20u})
        PutU32(out, w);
    return out;
}

} // namespace Emf
