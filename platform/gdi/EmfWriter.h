#pragma once
// Writes enhanced-metafile bytes: records are appended in drawing order, and Finish puts the
// header in front (bounds, frame in 0.01 mm, a 96-dpi reference device, record and handle
// counts) and the end record behind. Object handles are handed out from 1 and reused after
// they are deleted, as GDI does.
#include "platform/gdi/EmfRecord.h"

#include "platform/mfc/Colorref.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Emf {

class EmfWriter {
public:
    // The reference device of what we write: 1920 pixels to 508 mm, 96 dpi.
    static constexpr int32_t kDevicePixels = 1920;
    static constexpr int32_t kDeviceMillimetres = 508;

    // A record of `type` with the given parameter bytes (padded to a multiple of 4).
    void Add(uint32_t type, const std::vector<uint8_t>& params);
    // A record whose parameters are 32-bit words.
    void AddWords(uint32_t type, std::initializer_list<uint32_t> words);

    void SetMapMode(int32_t mode) { AddWords(EMR_SETMAPMODE, {uint32_t(mode)}); }
    void SetWindowExt(int32_t cx, int32_t cy) { AddWords(EMR_SETWINDOWEXTEX, {uint32_t(cx), uint32_t(cy)}); }
    void SetWindowOrg(int32_t x, int32_t y) { AddWords(EMR_SETWINDOWORGEX, {uint32_t(x), uint32_t(y)}); }
    void SetViewportExt(int32_t cx, int32_t cy) { AddWords(EMR_SETVIEWPORTEXTEX, {uint32_t(cx), uint32_t(cy)}); }
    void SetViewportOrg(int32_t x, int32_t y) { AddWords(EMR_SETVIEWPORTORGEX, {uint32_t(x), uint32_t(y)}); }
    void SetPolyFillMode(uint32_t mode) { AddWords(EMR_SETPOLYFILLMODE, {mode}); }
    void SelectObject(uint32_t handle) { AddWords(EMR_SELECTOBJECT, {handle}); }
    void SaveDC() { AddWords(EMR_SAVEDC, {}); }
    void RestoreDC(int32_t relative) { AddWords(EMR_RESTOREDC, {uint32_t(relative)}); }

    // The handle of a new object; DeleteObject frees it for the next one.
    uint32_t CreatePen(uint32_t style, int32_t width, COLORREF color);
    // A geometric pen (EMR_EXTCREATEPEN) with a solid brush: style carries end cap and join.
    uint32_t ExtCreatePen(uint32_t style, uint32_t width, COLORREF color);
    uint32_t CreateBrush(uint32_t style, COLORREF color, uint32_t hatch = 0);
    // A font of the LOGFONTW fields that matter: height, weight, italic and a face name.
    uint32_t CreateFont(int32_t height, int32_t weight, bool italic, const std::u16string& face);
    void DeleteObject(uint32_t handle);

    // A rectangle-shaped record (EMR_ELLIPSE, EMR_RECTANGLE, ...): the box only.
    void AddBox(uint32_t type, const RectL& box) { AddWords(type, {uint32_t(box.left), uint32_t(box.top), uint32_t(box.right), uint32_t(box.bottom)}); }
    // A poly record: bounds, count, points; the 16-bit types keep 16-bit points.
    void AddPoly(uint32_t type, const std::vector<PointL>& points);
    // A poly-poly record: bounds, figure count, point count, the figure counts, the points.
    void AddPolyPoly(uint32_t type, const std::vector<uint32_t>& counts, const std::vector<PointL>& points);
    // A 32-bit top-down picture drawn into `dest` with EMR_ALPHABLEND (premultiplied
    // alpha, as the record wants); `argb` holds width x height premultiplied pixels.
    void AddAlphaBlend(const RectL& dest, int32_t width, int32_t height, const std::vector<uint32_t>& argb);
    // Text as EMR_EXTTEXTOUTW at a reference point.
    void AddTextOut(const PointL& at, const std::u16string& text);

    // The whole file; the writer keeps its records and can finish again.
    std::vector<uint8_t> Finish(const RectL& bounds, const RectL& frame) const;

    size_t RecordCount() const { return m_records; }
    size_t Bytes() const { return m_bytes.size(); }

private:
    uint32_t NewHandle();

    std::vector<uint8_t> m_bytes;
    size_t m_records = 0;
    std::vector<bool> m_inUse = {true};   // handle 0 is the metafile itself
};

// The bounds of a point list (left, top, right, bottom inclusive); all zero for none.
RectL BoundsOf(const std::vector<PointL>& points);

} // namespace Emf
