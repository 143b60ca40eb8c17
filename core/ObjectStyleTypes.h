#pragma once
// The object kinds, fill types and effect types every page object and painter shares, with
// the tables that describe them. The numbers are those of the native file.
#include <cstdint>

// The kind tag `m_nKind`; also the object tag of the native file.
enum ObjectKind : int32_t {
    OBJ_IMAGE = 1,
    OBJ_TEXT = 2,
    OBJ_CALENDAR = 3,
    OBJ_SHAPE = 4,
    OBJ_CURVE = 5,
    OBJ_CHART = 6,
    OBJ_TABLE = 7,
    OBJ_SYMBOL = 8,
    OBJ_TEXTART = 9,
    OBJ_MESH = 10,
    OBJ_CONNECTOR = 11,
};

struct ObjectKindInfo {
    int32_t nKind;
    const char* pszClass;
    bool bRelativePoints;   // outline and corner points kept relative to the bounds' top-left
};

static constexpr ObjectKindInfo kObjectKinds[] = {
    {OBJ_IMAGE, "CImageObject", false},
    {OBJ_TEXT, "CTextObject", false},
    {OBJ_CALENDAR, "CCalendarObject", false},
    {OBJ_SHAPE, "CDrawObject", false},
    {OBJ_CURVE, "CCurveObject", true},
    {OBJ_CHART, "CGraphObject", false},
    {OBJ_TABLE, "CTableObject", false},
    {OBJ_SYMBOL, "CSymbolObject", true},
    {OBJ_TEXTART, "CTextArtObject", false},
    {OBJ_MESH, "CMeshObject", true},
    {OBJ_CONNECTOR, "CConnector", false},
};

// Curves, symbols and meshes keep their points relative to the top-left of their bounds.
constexpr bool KindHasRelativePoints(int32_t nKind)
{
    return nKind == OBJ_CURVE || nKind == OBJ_SYMBOL || nKind == OBJ_MESH;
}

// Fill types (`m_nFillType`).
enum FillType : int32_t {
    FILL_SOLID_DEFAULT = 0,
    FILL_SOLID = 1,
    FILL_LINEAR_GRADIENT = 2,
    FILL_PATH_GRADIENT = 3,
    FILL_RADIAL_GRADIENT = 4,
    FILL_TEXTURE = 5,
    FILL_PATTERN = 6,
    FILL_CONICAL_GRADIENT = 7,
};

struct FillTypeInfo {
    int32_t nType;
    const char* pszFill;
    bool bNeedsFilled;        // painted by every class only when `m_bFilled`
    bool bShapeNeedsFilled;   // the shape painters also require `m_bFilled`
};

static constexpr FillTypeInfo kFillTypes[] = {
    {FILL_SOLID_DEFAULT, "solid colour, as 1", true, true},
    {FILL_SOLID, "solid colour with the fill alpha", true, true},
    {FILL_LINEAR_GRADIENT, "linear gradient at the gradient angle", false, false},
    {FILL_PATH_GRADIENT, "path gradient on the outline", false, true},
    {FILL_RADIAL_GRADIENT, "radial gradient", false, true},
    {FILL_TEXTURE, "texture", false, false},
    {FILL_PATTERN, "pattern", false, false},
    {FILL_CONICAL_GRADIENT, "conical gradient", false, true},
};

// Effect types (`m_nEffect`).
enum EffectType : int32_t {
    EFFECT_NONE = 0,
    EFFECT_SOFT_SHADOW = 1,
    EFFECT_DROP_SHADOW = 2,
    EFFECT_BITMAP_SHADOW = 3,
    EFFECT_CAST_SHADOW = 4,
    EFFECT_REFLECTION = 5,
    EFFECT_INNER_GLOW = 6,
    EFFECT_BEVEL_BANDS = 7,
    EFFECT_SOFT_BEVEL = 8,
    EFFECT_BEVEL = 9,
    EFFECT_GRADIENT_BUTTON = 10,
    EFFECT_BLURRED_EDGE = 11,
    EFFECT_INNER_GLOW_STYLE = 12,
    EFFECT_SOFT_BEVEL_INSET = 13,
    EFFECT_INNER_SHADOW_PANEL = 14,
    EFFECT_GLOSS = 15,
    EFFECT_DOUBLE_LINE = 16,
};

// How the draw operations of the shape, curve and symbol objects treat each effect.
enum EffectBody : int32_t {
    BODY_ONLY = 0,          // no effect: the body alone
    BODY_AFTER_EFFECT = 1,  // the effect is painted, then the body
    BODY_REPLACED = 2,      // the effect paints instead of the body
    BODY_BY_PAINTER = 3,    // the effect's own painter (render styles, gloss) decides
};

struct EffectTypeInfo {
    int32_t nEffect;
    const char* pszEffect;
    EffectBody body;
};

static constexpr EffectTypeInfo kEffectTypes[] = {
    {EFFECT_NONE, "none", BODY_ONLY},
    {EFFECT_SOFT_SHADOW, "soft shadow", BODY_AFTER_EFFECT},
    {EFFECT_DROP_SHADOW, "drop shadow", BODY_AFTER_EFFECT},
    {EFFECT_BITMAP_SHADOW, "bitmap shadow", BODY_REPLACED},
    {EFFECT_CAST_SHADOW, "cast shadow", BODY_AFTER_EFFECT},
    {EFFECT_REFLECTION, "reflection", BODY_AFTER_EFFECT},
    {EFFECT_INNER_GLOW, "inner glow", BODY_REPLACED},
    {EFFECT_BEVEL_BANDS, "bevel bands", BODY_REPLACED},
    {EFFECT_SOFT_BEVEL, "soft bevel", BODY_BY_PAINTER},
    {EFFECT_BEVEL, "bevel", BODY_BY_PAINTER},
    {EFFECT_GRADIENT_BUTTON, "gradient button", BODY_BY_PAINTER},
    {EFFECT_BLURRED_EDGE, "blurred edge", BODY_BY_PAINTER},
    {EFFECT_INNER_GLOW_STYLE, "inner glow", BODY_BY_PAINTER},
    {EFFECT_SOFT_BEVEL_INSET, "soft bevel with inset face", BODY_BY_PAINTER},
    {EFFECT_INNER_SHADOW_PANEL, "inner-shadow panel", BODY_BY_PAINTER},
    {EFFECT_GLOSS, "gloss", BODY_BY_PAINTER},
    {EFFECT_DOUBLE_LINE, "double line", BODY_REPLACED},
};

// The table rows for a value; null outside the table.
constexpr const FillTypeInfo* FindFillType(int32_t nType)
{
    for (const FillTypeInfo& f : kFillTypes)
        if (f.nType == nType)
            return &f;
    return nullptr;
}
constexpr const EffectTypeInfo* FindEffectType(int32_t nEffect)
{
    for (const EffectTypeInfo& e : kEffectTypes)
        if (e.nEffect == nEffect)
            return &e;
    return nullptr;
}
