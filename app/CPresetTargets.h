#pragma once
// What the frame's preset and dialog commands act on: the effect setters of the current page
// view with its style template, the form-table cell under edit and the symbol library pane.
// The frame talks to them only through this interface, so the presets run the same against a
// page and against a recording fake. A setter the page cannot carry out yet reports itself
// unsupported, and the update pass disables every command that needs it.
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <cstdint>

// The setters, one bit each, for Supports().
enum class PresetSetter : uint32_t {
    SelectionShadow = 1u << 0,
    CastShadow = 1u << 1,
    BevelShadow = 1u << 2,
    GlossEffect = 1u << 3,
    ExtrudeEffect = 1u << 4,
    Fancy3DEffect = 1u << 5,
    CurveBrush = 1u << 6,
    SelectionFillColor = 1u << 7,
    SelectionGradientFill = 1u << 8,
    StyleTemplate = 1u << 9,      // writing the template and ApplyStyleToSelection
    TextBullet = 1u << 10,
    SelectionLineColor = 1u << 11,
    SelectionLineWidth = 1u << 12,
    SelectionLineStyle = 1u << 13,
    SelectionShadowColor = 1u << 14,
    LineStyleTemplate = 1u << 15, // the no-outline flag and ApplyLineStyleToSelection
    HatchFill = 1u << 16,
    TextureFill = 1u << 17,
    PendingFontName = 1u << 18,
    PendingFontSize = 1u << 19,
    FormCell = 1u << 20,
    SymbolFolder = 1u << 21,
};
constexpr uint32_t operator|(PresetSetter a, PresetSetter b) { return uint32_t(a) | uint32_t(b); }
constexpr uint32_t operator|(uint32_t a, PresetSetter b) { return a | uint32_t(b); }

// The fields of the page view's style template that a quick style writes: fill type 1 writes
// the solid colour, fill type 2 the gradient fields; the shadow colour and alpha only when
// their flags are set (one family keeps the template's colour).
struct StyleTemplateFields {
    int32_t nFillType = 0;        // 1 solid, 2 linear gradient
    COLORREF clrFill = 0;         // solid fill colour
    COLORREF clrGradient1 = 0;    // first gradient colour
    COLORREF clrGradient2 = 0;    // second gradient colour
    BYTE byAlpha1 = 255;
    BYTE byAlpha2 = 255;
    int32_t nGradientStyle = 0;
    int32_t nGradientAngle = 0;
    int32_t nEffect = 0;          // copied to the objects only when not 0
    bool bShadowColor = false;
    COLORREF clrShadow = 0;
    bool bShadowAlpha = false;
    BYTE byShadowAlpha = 0;
};

// The style of one form-table cell, as the cell commands change it.
struct FormCellStyle {
    int32_t nStyle = 0;        // 0 regular, 1 bold, 2 italic, 3 bold italic
    BOOL bUnderline = FALSE;
    int32_t nSymbolSize = 0;   // text size; 0 the table's own
    int32_t nHAlign = 0;       // 0 left, 1 centre, 2 right
    BOOL bOwnAlign = FALSE;    // the cell's horizontal alignment overrides the column's
    int32_t nVAlign = 1;       // 0 top, 1 middle, 2 bottom
    COLORREF clrText = 0;
    BOOL bFilled = FALSE;
};

class CPresetTargets {
public:
    virtual ~CPresetTargets() = default;

    // Whether every setter of `setters` (PresetSetter bits) can be carried out.
    virtual bool Supports(uint32_t setters) const = 0;
    // The kind tag of the current page's current object; 0 when there is none.
    virtual int32_t CurrentKind() const = 0;

    virtual void SetSelectionShadow(COLORREF color, int32_t dx, int32_t dy, int32_t alpha, BOOL soft, BOOL perspective) = 0;
    virtual void SetCastShadow(int32_t style, float darkness, COLORREF color, int32_t dx, int32_t dy, float scaleX, float scaleY) = 0;
    virtual void SetBevelShadow(int32_t effect, int32_t style, COLORREF color, int32_t offset, int32_t intensity, int32_t angle, int32_t gradient) = 0;
    virtual void SetGlossEffect(int32_t style) = 0;
    virtual void SetExtrudeEffect(int32_t depth, int32_t axisX, int32_t axisY, int32_t axisZ, int32_t fill3D, int32_t preset3D, COLORREF fill2, BOOL outline) = 0;
    virtual void SetFancy3DEffect(int32_t depth, COLORREF color1, COLORREF color2) = 0;
    virtual void SetSelectedCurveBrush(int32_t style, int32_t width) = 0;
    virtual void SetSelectionFillColor(COLORREF color, int32_t transparency) = 0;
    virtual void SetSelectionGradientFill(int32_t preset) = 0;
    virtual void WriteStyleTemplate(const StyleTemplateFields& fields) = 0;
    virtual void ApplyStyleToSelection() = 0;
    virtual void SetTextBullet(BOOL on, int32_t kind, int32_t style) = 0;
    virtual void SetSelectionLineColor(COLORREF color, BOOL connectorsToo) = 0;
    virtual void SetSelectionLineWidth(int32_t width, BOOL connectorsToo) = 0;
    virtual void SetSelectionLineStyle(int32_t style) = 0;
    virtual void SetSelectionShadowColor(COLORREF color) = 0;
    virtual void SetLineTemplateNoOutline(BOOL noOutline) = 0;
    virtual void ApplyLineStyleToSelection() = 0;
    virtual void ApplyHatchFill(int32_t pattern, int32_t tileWidth, int32_t tileHeight) = 0;
    virtual void ApplyTextureFill(const CString& path) = 0;
    // The page view's pending font name or size, then the page view's command that applies it.
    virtual void ApplyFontName(const CString& face) = 0;
    virtual void ApplyFontSize(int32_t size) = 0;
    // The form-table cell under edit of the current table, or null; Changed repaints it.
    virtual FormCellStyle* EditedFormCell() = 0;
    virtual void FormCellChanged() = 0;
    // Points the symbol library pane at a folder of library `library` and shows it.
    virtual void ShowSymbolFolder(int32_t library, const CString& root, const CString& folder, const CString& name) = 0;
};
