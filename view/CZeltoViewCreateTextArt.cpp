// The text-art tool: a new text art of the armed style, sub-style and effect at the point,
// with the colours, offsets and 3D settings each effect or style is placed with.
#include "view/CZeltoView.h"

#include "core/FloatToInt.h"
#include "text/CTextArtObject.h"

namespace {

constexpr int32_t kKeep = -1;
constexpr int32_t kFromFill = -2;

// What an effect is placed with; kKeep leaves the value, kFromFill takes the fill colour.
struct TextArtEffectRow {
    int32_t nEffect;
    int32_t nVariant;    // kKeep: any variant
    int32_t clrShadow;
    int32_t clrFill;
    int32_t nShadowOffsetX;
    int32_t nLightAngle;
    int32_t nLightIntensity;
    int32_t bItalic;
    int32_t bFilled;
    int32_t nEffectStyle;
};
constexpr TextArtEffectRow kTextArtEffectRows[] = {
    {8, kKeep, kFromFill, kKeep, 10, 180, 100, 1, kKeep, kKeep},
    {11, 0, 0x00D7FF, 0x00FFFF, 6, kKeep, kKeep, 1, kKeep, kKeep},
    {11, 1, 0xE1E1E1, 0xFFFFFF, 6, kKeep, kKeep, 1, kKeep, kKeep},
    {11, 2, 0x0000D3, 0x0000FF, 6, kKeep, kKeep, 1, kKeep, kKeep},
    {7, kKeep, 0x008000, kKeep, 10, kKeep, kKeep, kKeep, 0, 5},
    {12, kKeep, 0x000080, kKeep, 8, kKeep, kKeep, 1, kKeep, kKeep},
    {13, kKeep, 0x000080, kKeep, 10, 180, 100, 1, kKeep, kKeep},
    {14, kKeep, 0x000080, kKeep, 16, 180, 100, 1, kKeep, kKeep},
};

// The extruded art styles (3D mode 1) and their three axis values.
struct ExtrudedArtRow {
    int32_t nStyle;
    int32_t nAxisX, nAxisY, nAxisZ;
};
constexpr ExtrudedArtRow kExtrudedArtRows[] = {
    {5, 350, 350, 0},   {7, 350, 10, 0},  {8, 10, 350, 0},   {9, 10, 10, 0},
    {10, 350, 10, 10},  {11, 350, 10, -10}, {12, 15, 15, 10}, {13, 15, -15, -10},
};

// The stepped art styles (3D mode 3) and their second and first fill colours.
struct SteppedArtRow {
    int32_t nStyle;
    int32_t clrFill2;
    int32_t clrFill;
};
constexpr SteppedArtRow kSteppedArtRows[] = {
    {14, 0x00FFFF, kKeep}, {15, 0x00FFFF, 0xFFB848}, {16, 0xC0C0C0, 0xFFFFFF}, {17, 0xC0C0C0, 0xFFFFFF},
};

void SetIfGiven(COLORREF& field, int32_t value, COLORREF fill)
{
    if (value == kFromFill)
        field = fill;
    else if (value != kKeep)
        field = COLORREF(value);
}

void SetIfGiven(int32_t& field, int32_t value)
{
    if (value != kKeep)
        field = value;
}

// The effect's settings; false when the effect (or its variant) has none.
bool ApplyEffectSettings(CTextArtObject& art, int32_t nVariant)
{
    for (const TextArtEffectRow& r : kTextArtEffectRows) {
        if (r.nEffect != art.m_nEffect || (r.nVariant != kKeep && r.nVariant != nVariant))
            continue;
        SetIfGiven(art.m_clrFill, r.clrFill, art.m_clrFill);
        SetIfGiven(art.m_clrShadow, r.clrShadow, art.m_clrFill);
        SetIfGiven(art.m_nShadowOffsetX, r.nShadowOffsetX);
        SetIfGiven(art.m_nLightAngle, r.nLightAngle);
        SetIfGiven(art.m_nLightIntensity, r.nLightIntensity);
        SetIfGiven(art.m_bItalic, r.bItalic);
        SetIfGiven(art.m_bFilled, r.bFilled);
        SetIfGiven(art.m_nEffectStyle, r.nEffectStyle);
        return true;
    }
    return false;
}

void ApplyArtStyleSettings(CTextArtObject& art, int32_t x, int32_t y)
{
    for (const ExtrudedArtRow& r : kExtrudedArtRows) {
        if (r.nStyle != art.m_nArtStyle)
            continue;
        art.m_strText = CString("3D");
        art.m_rcBounds = CRect(x, y, ClampToInt(int64_t(x) + 600), ClampToInt(int64_t(y) + 200));
        art.m_n3DAxisX = r.nAxisX;
        art.m_n3DAxisY = r.nAxisY;
        art.m_n3DAxisZ = r.nAxisZ;
        art.m_b3DOutline = FALSE;
        art.m_bFilled = TRUE;
        art.m_f3DDepth = 50.0f;
        art.m_n3DMode = 1;
        art.m_n3DFill = 2;
        art.m_n3DPreset = 1;
        art.m_n3DScale = 8;
        art.m_clrFill2 = 0x404000;
        art.Build3DModel();
        return;
    }
    for (const SteppedArtRow& r : kSteppedArtRows) {
        if (r.nStyle != art.m_nArtStyle)
            continue;
        art.m_strText = CString("3D");
        art.m_f3DDepth = 40.0f;
        art.m_n3DMode = 3;
        art.m_bFilled = TRUE;
        art.m_clrFill2 = COLORREF(r.clrFill2);
        SetIfGiven(art.m_clrFill, r.clrFill, art.m_clrFill);
        return;
    }
}

} // namespace

BOOL CZeltoView::PlaceTextArt(int32_t x, int32_t y)
{
    auto* art = new CTextArtObject();
    art->m_strText = CString("WORD ART");
    art->m_nFontSize = 100;
    art->m_strFontFace = CString("Verdana");
    art->m_rcBounds = CRect(x, y, ClampToInt(int64_t(x) + 250), ClampToInt(int64_t(y) + 200));
    art->m_nArtStyle = m_nNewArtStyle;
    art->m_nArtSubStyle = m_nNewArtSubStyle;
    art->m_nEffect = m_nNewArtEffect;
    art->m_nFillType = 1;
    art->m_bFilled = TRUE;
    art->m_clrFill = 0x0000FF;
    art->m_nAlign = 1;
    art->m_bNoOutline = FALSE;
    if (art->m_nArtStyle == 2) {
        art->m_clrLine2 = 0x000000;
        art->m_clrLine = 0x00FFFF;
        art->m_fLineWidth = 8.0f;
    } else if (art->m_nArtStyle == 3) {
        art->m_clrLine2 = 0xFFFFFF;
        art->m_clrLine = 0x606060;
        art->m_fLineWidth = 8.0f;
    }
    if (!ApplyEffectSettings(*art, m_nNewArtEffectVariant))
        ApplyArtStyleSettings(*art, x, y);
    // One creation step, whichever press or drop placed it.
    AddCreatedObject(art);
    m_nToolMode = 0;
    return TRUE;
}
