// The pen of an object's line style: compound line, dashes, caps, join and miter limit.
#include "core/CDiagramObject.h"

#include "platform/gdiplus/Pen.h"

namespace {

// Sets up a pen from an object's line-style numbers. ApplyLineStyle looks each number up in a
// small table of presets and passes the matching row to the pen. Caps and joins without a matching
// row fall back to flat and mitered, so a new style of these kinds needs only a new row.
struct CompoundPreset {
    int32_t nValue;
    int32_t nCount;
    // Pairs of start and end across the pen, as fractions of its width; nCount tells how many
    // entries are used. {0, 0.3, 0.7, 1} on a pen 10 wide draws two lines of 3 with a gap of 4.
    float afArray[6];
};

static constexpr CompoundPreset kCompoundPresets[] = {
    {1, 4, {0.0f, 0.3f, 0.7f, 1.0f}},
    {2, 4, {0.0f, 0.4f, 0.8f, 1.0f}},
    {3, 4, {0.0f, 0.2f, 0.6f, 1.0f}},
    {4, 6, {0.0f, 0.2f, 0.3f, 0.7f, 0.8f, 1.0f}},
    {5, 4, {0.0f, 0.25f, 0.75f, 1.0f}},
};

struct DashPreset {
    int32_t nValue;
    int32_t nCount;
    float afDashes[6];
};

// Custom dash arrays, in pen widths.
static constexpr DashPreset kDashPresets[] = {
    {5, 4, {2, 2, 2, 2}},
    {6, 4, {3, 3, 3, 3}},
    {7, 4, {4, 4, 4, 4}},
    {8, 4, {5, 5, 5, 5}},
    {9, 4, {10, 10, 10, 10}},
    {10, 4, {8, 16, 8, 16}},
    {11, 4, {10, 3, 10, 3}},
    {12, 4, {10, 4, 10, 4}},
    {13, 4, {12, 3, 12, 3}},
    {14, 4, {10, 1, 1, 1}},
    {15, 4, {15, 1, 1, 1}},
    {16, 4, {20, 1, 1, 1}},
    {17, 6, {15, 1, 1, 1, 1, 1}},
    {18, 6, {20, 1, 1, 1, 1, 1}},
    {19, 4, {1, 3, 1, 3}},
    {20, 4, {1, 5, 1, 5}},
    {21, 4, {1, 8, 1, 8}},
};

// The built-in styles 0..4 in the order the line-style list shows them.
static constexpr Gdiplus::DashStyle kBuiltInDashes[] = {
    Gdiplus::DashStyleSolid, Gdiplus::DashStyleDash, Gdiplus::DashStyleDashDot,
    Gdiplus::DashStyleDashDotDot, Gdiplus::DashStyleDot,
};

struct CapPreset {
    int32_t nValue;
    Gdiplus::LineCap startCap;
    Gdiplus::LineCap endCap;
    Gdiplus::DashCap dashCap;
};

static constexpr CapPreset kCapPresets[] = {
    {1, Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound},
    {2, Gdiplus::LineCapSquare, Gdiplus::LineCapSquare, Gdiplus::DashCapFlat},
    {3, Gdiplus::LineCapTriangle, Gdiplus::LineCapTriangle, Gdiplus::DashCapTriangle},
};

struct JoinPreset {
    int32_t nValue;
    Gdiplus::LineJoin join;
};

static constexpr JoinPreset kJoinPresets[] = {
    {1, Gdiplus::LineJoinBevel},
    {2, Gdiplus::LineJoinRound},
    {3, Gdiplus::LineJoinMiterClipped},
};

} // namespace

void CDiagramObject::ApplyLineStyle(Gdiplus::Pen* pPen) const
{
    if (!pPen)
        return;
    // A number without a row leaves the pen's compound array as it was.
    for (const CompoundPreset& c : kCompoundPresets)
        if (c.nValue == m_nCompoundLine)
            pPen->SetCompoundArray(c.afArray, c.nCount);

    pPen->SetLineJoin(Gdiplus::LineJoinRound);

    // The range test also keeps the number inside kBuiltInDashes, which has five entries.
    if (m_nDashStyle >= 0 && m_nDashStyle < 5) {
        pPen->SetDashStyle(kBuiltInDashes[m_nDashStyle]);
    } else if (m_nDashStyle >= 5) {
        pPen->SetDashStyle(Gdiplus::DashStyleCustom);
        // Entries alternate dash and gap: style 11 on a pen 2 wide gives dashes of 20 and gaps of
        // 6.
        for (const DashPreset& d : kDashPresets)
            if (d.nValue == m_nDashStyle)
                pPen->SetDashPattern(d.afDashes, d.nCount);
    } else {
        pPen->SetDashStyle(Gdiplus::DashStyleSolid);
    }

    CapPreset caps{0, Gdiplus::LineCapFlat, Gdiplus::LineCapFlat, Gdiplus::DashCapFlat};
    for (const CapPreset& c : kCapPresets)
        if (c.nValue == m_nLineCap)
            caps = c;
    pPen->SetLineCap(caps.startCap, caps.endCap, caps.dashCap);

    Gdiplus::LineJoin join = Gdiplus::LineJoinMiter;
    for (const JoinPreset& j : kJoinPresets)
        if (j.nValue == m_nLineJoin)
            join = j.join;
    pPen->SetLineJoin(join);

    // The limit only shows with the mitered joins; bevel and round corners do not use it.
    pPen->SetMiterLimit(float(m_nMiterLimit));
}
