#pragma once
// The preset commands' targets on a real page view. The symbol folders are supported only
// with a library pane to show them in; the frame runs a preset only when all of its setters
// are supported, and the update pass keeps the others disabled.
#include "app/CPresetTargets.h"

#include <functional>

class CZeltoView;
struct TableCellRecord;

class CPagePresetTargets : public CPresetTargets {
public:
    // Shows the symbol library pane at a folder of a library (folder, its name).
    using SymbolFolderShower = std::function<void(int32_t, const CString&, const CString&)>;

    explicit CPagePresetTargets(CZeltoView* page, SymbolFolderShower showFolder = {})
        : m_pPage(page), m_showFolder(std::move(showFolder))
    {
    }

    bool Supports(uint32_t setters) const override;
    int32_t CurrentKind() const override;

    void SetSelectionShadow(COLORREF color, int32_t dx, int32_t dy, int32_t alpha, BOOL soft, BOOL perspective) override;
    void SetCastShadow(int32_t style, float darkness, COLORREF color, int32_t dx, int32_t dy, float scaleX, float scaleY) override;
    void SetBevelShadow(int32_t effect, int32_t style, COLORREF color, int32_t offset, int32_t intensity, int32_t angle, int32_t gradient) override;
    void SetGlossEffect(int32_t style) override;
    void SetExtrudeEffect(int32_t depth, int32_t axisX, int32_t axisY, int32_t axisZ, int32_t fill3D, int32_t preset3D, COLORREF fill2, BOOL outline) override;
    void SetFancy3DEffect(int32_t depth, COLORREF color1, COLORREF color2) override;
    void SetSelectedCurveBrush(int32_t style, int32_t width) override;
    void SetSelectionFillColor(COLORREF color, int32_t transparency) override;
    void SetSelectionGradientFill(int32_t preset) override;
    void WriteStyleTemplate(const StyleTemplateFields& fields) override;
    void ApplyStyleToSelection() override;
    void SetTextBullet(BOOL on, int32_t kind, int32_t style) override;
    void SetSelectionLineColor(COLORREF color, BOOL connectorsToo) override;
    void SetSelectionLineWidth(int32_t width, BOOL connectorsToo) override;
    void SetSelectionLineStyle(int32_t style) override;
    void SetSelectionShadowColor(COLORREF color) override;
    void SetLineTemplateNoOutline(BOOL noOutline) override;
    void ApplyLineStyleToSelection() override;
    void ApplyHatchFill(int32_t pattern, int32_t tileWidth, int32_t tileHeight) override;
    void ApplyTextureFill(const CString& path) override;
    void ApplyFontName(const CString& face) override;
    void ApplyFontSize(int32_t size) override;
    // The cell of this page's table that the in-place editor has open, as a style to change.
    FormCellStyle* EditedFormCell() override;
    void FormCellChanged() override;
    void ShowSymbolFolder(int32_t library, const CString& root, const CString& folder, const CString& name) override;

private:
    CZeltoView* m_pPage;
    SymbolFolderShower m_showFolder;
    TableCellRecord* m_pEditedCell = nullptr;
    FormCellStyle m_editedStyle;
};
