// PERT elements 1210..1220: a node outline filled flat or with a lighter-to-fill gradient, the
// rules that divide it into fields (integer division), and the field texts in boxes given as
// fractions of the area (floating point), each with its default caption.
#include "core/FloatToInt.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"
#include "table/CTableObject.h"
#include "table/templates/business/ChartConventions.h"

#include <algorithm>
#include <memory>

using Gdiplus::Color;
using Gdiplus::RectF;

namespace {

constexpr float kMaxPenWidth = 1000.0f;

// A rule at `num` x size / `den` across, from `fromNum` x size / `fromDen` to `toNum` x size /
// `toDen` along: integer division throughout.
struct PertRule {
    bool horizontal;
    int32_t num, den, fromNum, fromDen, toNum, toDen;
};

struct PertRules {
    int32_t kind;
    PertRule rules[6];
    int32_t count;
};

constexpr PertRule H(int32_t num, int32_t den) { return {true, num, den, 0, 1, 1, 1}; }
constexpr PertRule V(int32_t num, int32_t den, int32_t fromNum, int32_t fromDen, int32_t toNum, int32_t toDen)
{
    return {false, num, den, fromNum, fromDen, toNum, toDen};
}

static constexpr PertRules kPertRules[] = {
    {1210, {H(1, 3), H(2, 3), V(1, 3, 0, 1, 1, 3), V(2, 3, 0, 1, 1, 3), V(1, 3, 2, 3, 1, 1), V(2, 3, 2, 3, 1, 1)}, 6},
    {1211, {H(1, 3), H(2, 3), V(1, 2, 1, 3, 1, 1)}, 3},
    {1212, {H(1, 4), H(1, 2), H(3, 4), V(1, 3, 1, 2, 1, 1), V(2, 3, 1, 2, 1, 1)}, 5},
    {1213, {H(1, 2), V(1, 3, 1, 2, 1, 1), V(2, 3, 1, 2, 1, 1)}, 3},
    {1214, {H(1, 2), V(1, 3, 1, 2, 1, 1), V(2, 3, 1, 2, 1, 1)}, 3},
    {1215, {V(1, 6, 0, 1, 1, 1), V(1, 3, 0, 1, 1, 1), V(1, 2, 0, 1, 1, 1), V(4, 6, 0, 1, 1, 1), V(5, 6, 0, 1, 1, 1)}, 5},
};

struct PertField {
    int32_t kind;
    int32_t cell;
    const char16_t* caption; // null: no default
    float x, y, w, h;        // fractions of W and H
};

constexpr float k3 = 1.0f / 3.0f, k6 = 1.0f / 6.0f;

static constexpr PertField kPertFields[] = {
    {1210, 0, u"Early Start", 0, 0, k3, k3},
    {1210, 1, u"Duration", k3, 0, k3, k3},
    {1210, 2, u"Early Finish", 2 * k3, 0, k3, k3},
    {1210, 3, u"Task Name", 0, k3, 1, k3},
    {1210, 4, u"Late Start", 0, 2 * k3, k3, k3},
    {1210, 5, u"Stack", k3, 2 * k3, k3, k3},
    {1210, 6, u"Late Finish", 2 * k3, 2 * k3, k3, k3},
    {1211, 0, u"Task Name", 0, 0, 1, k3},
    {1211, 1, u"Scheduled Start", 0, k3, 0.5f, k3},
    {1211, 2, u"Scheduled Finish", 0.5f, k3, 0.5f, k3},
    {1211, 3, u"Actual Start", 0, 2 * k3, 0.5f, k3},
    {1211, 4, u"Actual Finish", 0.5f, 2 * k3, 0.5f, k3},
    {1212, 0, u"Task Name", 0, 0, 1, 0.25f},
    {1212, 1, u"Person Responsible", 0, 0.25f, 1, 0.25f},
    {1212, 2, u"Best Time", 0, 0.5f, k3, 0.25f},
    {1212, 3, u"Worst Time", k3, 0.5f, k3, 0.25f},
    {1212, 4, u"Average Time", 2 * k3, 0.5f, k3, 0.25f},
    {1212, 5, u"1 Day", 0, 0.75f, k3, 0.25f},
    {1212, 6, u"1 Day", k3, 0.75f, k3, 0.25f},
    {1212, 7, u"1 Day", 2 * k3, 0.75f, k3, 0.25f},
    {1213, 0, u"Task Name", 0, 0, 1, 0.5f},
    {1213, 1, u"Start", 0, 0.5f, k3, 0.5f},
    {1213, 2, u"Stack", k3, 0.5f, k3, 0.5f},
    {1213, 3, u"Finish", 2 * k3, 0.5f, k3, 0.5f},
    {1214, 0, u"Legend:", 0, 0, 1, 0.5f},
    {1214, 1, u"Scheduled", 0, 0.5f, k3, 0.5f},
    {1214, 2, u"Actual", k3, 0.5f, k3, 0.5f},
    {1214, 3, u"Current", 2 * k3, 0.5f, k3, 0.5f},
    {1215, 0, u"Task No.", 0, 0, k6, 1},
    {1215, 1, u"Task Name", k6, 0, k6, 1},
    {1215, 2, nullptr, 2 * k6, 0, k6, 1},
    {1215, 3, nullptr, 0.5f, 0, k6, 1},
    {1215, 4, u"Start Date", 4 * k6, 0, k6, 1},
    {1215, 5, u"End Date", 5 * k6, 0, k6, 1},
};

struct PertArea {
    int32_t x0, y0, W, H;
};

PertArea AreaOf(const CTableObject& t) { return {TruncToInt(t.m_fGridX), TruncToInt(t.m_fGridY), t.m_nGridWidth, t.m_nGridHeight}; }

// `origin` + `num` x `size` / `den` in 64 bits, pinned to an int.
int32_t At(int32_t origin, int32_t size, int32_t num, int32_t den)
{
    return ClampToInt(int64_t(origin) + int64_t(num) * size / den);
}

} // namespace

void CTableObject::BuildPertOutline(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    const auto [x0, y0, W, H] = AreaOf(*this);
    using Gdiplus::Point;
    auto at = [x0 = x0, y0 = y0, W = W, H = H](int32_t xn, int32_t xd, int32_t yn, int32_t yd) { return Point(At(x0, W, xn, xd), At(y0, H, yn, yd)); };
    const int32_t kind = m_nTableKind;
    if (kind >= 1210 && kind <= 1215) {
        AddChartRoundRect(*pPath, RectF(float(x0), float(y0), float(W), float(H)), 10.0f);
    } else if (kind == 1216) {
        const Point p[] = {at(0, 1, 1, 2), at(1, 4, 0, 1), at(3, 4, 0, 1), at(1, 1, 1, 2), at(3, 4, 1, 1), at(1, 4, 1, 1)};
        pPath->AddPolygon(p, 6);
    } else if (kind == 1217) {
        const Point p[] = {at(1, 4, 0, 1), at(1, 1, 0, 1), at(3, 4, 1, 1), at(0, 1, 1, 1)};
        pPath->AddPolygon(p, 4);
    } else if (kind == 1218) {
        pPath->AddEllipse(x0, y0, W, H);
    } else if (kind == 1219) {
        const Point p[] = {at(0, 1, 1, 2), at(1, 2, 0, 1), at(1, 1, 1, 2), at(1, 2, 1, 1)};
        pPath->AddPolygon(p, 4);
    } else if (kind == 1220) {
        pPath->AddRectangle(Gdiplus::Rect(x0, y0, W, H));
    }
}

void CTableObject::DrawPertChart(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const auto [x0, y0, W, H] = AreaOf(*this);
    const Gdiplus::SolidBrush solid(ChartColor(m_clrFill));
    const Gdiplus::Pen pen(ChartColor(m_clrLine), std::clamp(float(m_nLineWidth), 0.0f, kMaxPenWidth));
    Gdiplus::LinearGradientBrush gradient(RectF(float(x0), float(y0), float(W), float(H)), ChartShade(m_clrFill, 40),
                                          ChartColor(m_clrFill), Gdiplus::LinearGradientModeVertical);
    gradient.SetGammaCorrection(TRUE);
    Gdiplus::GraphicsPath outline;
    BuildPertOutline(&outline);
    pGraphics->FillPath(m_bGradientFill ? static_cast<const Gdiplus::Brush*>(&gradient) : &solid, &outline);
    pGraphics->DrawPath(&pen, &outline);
    for (const PertRules& set : kPertRules) {
        if (set.kind != m_nTableKind)
            continue;
        for (int32_t i = 0; i < set.count; ++i) {
            const PertRule& r = set.rules[i];
            if (r.horizontal) {
                const int32_t y = At(y0, H, r.num, r.den);
                pGraphics->DrawLine(&pen, At(x0, W, r.fromNum, r.fromDen), y, At(x0, W, r.toNum, r.toDen), y);
            } else {
                const int32_t x = At(x0, W, r.num, r.den);
                pGraphics->DrawLine(&pen, x, At(y0, H, r.fromNum, r.fromDen), x, At(y0, H, r.toNum, r.toDen));
            }
        }
    }
    DrawPertTexts(pGraphics);
}

void CTableObject::DrawPertTexts(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics || m_nCellFontSize < 1)
        return;
    const auto [x0, y0, W, H] = AreaOf(*this);
    const Gdiplus::Font font(m_strCellFont.ToQString(), float(std::min(m_nCellFontSize, kMaxChartFontSize)),
                             Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush ink(ChartColor(m_clrCellText));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    auto write = [&](const QString& text, const RectF& box) {
        if (!text.isEmpty())
            pGraphics->DrawString(text, &font, box, &format, &ink);
    };
    if (m_nTableKind >= 1216 && m_nTableKind <= 1220) {
        write(CellTextAt(0), RectF(float(x0), float(y0), float(W), float(H)));
        return;
    }
    for (const PertField& f : kPertFields) {
        if (f.kind != m_nTableKind)
            continue;
        QString text = CellTextAt(f.cell);
        if (text.isEmpty() && f.caption)
            text = QString::fromUtf16(f.caption);
        write(text, RectF(float(x0) + f.x * float(W), float(y0) + f.y * float(H), f.w * float(W), f.h * float(H)));
    }
}
