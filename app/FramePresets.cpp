/*
 * Turns a ribbon command, together with what was chosen in its control, into calls on
 * CPresetTargets, taking the values from constant tables. ReadPresetInput picks the choice out of
 * the ribbon, and RunFramePreset then finds the command in one of four tables, checks the choice
 * and the current object, and makes the calls. Gallery commands go through RunGallery to a
 * function per gallery, where the item index selects a row. A false result means that no change
 * was requested of the targets. The tables are never written, so nothing is remembered between
 * commands. FramePresetIds and FramePresetInfo describe the same four tables to callers.
 */
#include "app/FramePresets.h"

#include "app/RibbonLayout.h"
#include "app/RibbonPreviews.h"
#include "core/AppFolder.h"
#include "core/ObjectStyleTypes.h"
#include "platform/ui/CRibbonBar.h"
#include "resources/CommandIds.h"

#include <array>

namespace {
using S = PresetSetter;

// ---------------------------------------------------------------- shadow gallery

struct ShadowRow {
    // Also decides which other fields count: a cast row uses style, darkness and the scales and
    // ignores alpha, soft and perspective, while the other rows do the reverse. Colour and offsets
    // serve both.
    bool cast;  // SetCastShadow, else SetSelectionShadow
    // COLORREF keeps blue in the high byte and red in the low one, here and in every colour table
    // below: 0x0000FF is red, not blue.
    COLORREF color;
    int32_t dx, dy;
    int32_t alpha;  // hard and soft shadows
    BOOL soft, perspective;
    int32_t style;    // cast shadows
    float darkness;   // 0 to 1
    float scaleX, scaleY;
};
// The position of a row is the gallery index, so inserting or reordering rows changes what each
// item applies. Items 0 to 5 are selection shadows, 6 to 10 cast shadows.
constexpr ShadowRow kShadowRows[] = {
    {false, 0x000000, 3, 3, 255, FALSE, FALSE, 0, 0, 0, 0},
    {false, 0x000000, -3, -3, 255, FALSE, FALSE, 0, 0, 0, 0},
    {false, 0x000000, 3, -3, 255, FALSE, FALSE, 0, 0, 0, 0},
    {false, 0x000000, -3, 3, 255, FALSE, FALSE, 0, 0, 0, 0},
    {false, 0xC0C0C0, 3, 3, 25, TRUE, FALSE, 0, 0, 0, 0},
    {false, 0xC0C0C0, 3, 3, 25, TRUE, TRUE, 0, 0, 0, 0},
    {true, 0xC0C0C0, 0, 0, 0, FALSE, FALSE, 0, 1, 0.76f, 0.56f},
    {true, 0xC0C0C0, 0, 0, 0, FALSE, FALSE, 3, 1, 2.0f, 0.78f},
    {true, 0xC0C0C0, 0, 0, 0, FALSE, FALSE, 4, 1, 2.0f, 0.5f},
    {true, 0xC0C0C0, 0, 0, 0, FALSE, FALSE, 9, 0, 2.0f, 0.5f},
    {true, 0xC0C0C0, 0, 0, 0, FALSE, FALSE, 8, 0, 0.85f, 0.85f},
};
// The gallery button pressed without choosing an item.
constexpr ShadowRow kShadowNone = {false, 0xC0C0C0, 3, 3, 255, FALSE, FALSE, 0, 0, 0, 0};

// Index -1 applies kShadowNone, 0 to 10 a table row, and 11 or more is refused before any call is
// made.
bool RunShadow(int index, CPresetTargets& t)
{
    // The cast to int matters: compared with the unsigned std::size, an index of -1 would turn
    // into a huge value and be refused instead of reaching kShadowNone.
    if (index >= int(std::size(kShadowRows)))
        return false;
    const ShadowRow& r = index < 0 ? kShadowNone : kShadowRows[index];
    if (r.cast)
        t.SetCastShadow(r.style, r.darkness, r.color, r.dx, r.dy, r.scaleX, r.scaleY);
    else
        t.SetSelectionShadow(r.color, r.dx, r.dy, r.alpha, r.soft, r.perspective);
    return true;
}

// ---------------------------------------------------------------- bevel gallery

struct BevelRow {
    int32_t effect, style, offset;
};
// Indexed by gallery item, 0 to 7. Colour, intensity, angle and gradient are the same for every
// item and come from the constants below.
constexpr BevelRow kBevelRows[] = {
    {9, 8, 10}, {9, 9, 10}, {7, 5, 10}, {11, 1, 10}, {8, 2, 10}, {12, 3, 20}, {13, 6, 10}, {14, 7, 10},
};
// Used for any index outside the table, negative or too large. It has the same values as item 3,
// so the two must be edited together if they are to stay alike.
constexpr BevelRow kBevelOther = {11, 1, 10};
constexpr COLORREF kBevelShadowColor = 0x565656;
constexpr int32_t kBevelIntensity = 100, kBevelAngle = 225, kBevelGradient = 50;

// Unlike the shadow and 3D galleries this one refuses no index, so it always returns true. The
// kind of the current object has already been checked by RunGallery.
bool RunBevel(int index, CPresetTargets& t)
{
    const BevelRow& r = index >= 0 && index < int(std::size(kBevelRows)) ? kBevelRows[index] : kBevelOther;
    t.SetBevelShadow(r.effect, r.style, kBevelShadowColor, r.offset, kBevelIntensity, kBevelAngle, kBevelGradient);
    return true;
}

// ---------------------------------------------------------------- 3D gallery

struct ExtrudeRow {
    // The angles are handed on as written; nothing here normalises them, and the table uses both
    // 350 and -10.
    int32_t depth, x, y, z;
};
// Items 0 to 8 of the 3D gallery. Adding a row here moves the items of kFancyRows up by one,
// because their index starts where this table ends.
constexpr ExtrudeRow kExtrudeRows[] = {
    {25, 45, 0, 0}, {50, 350, 350, 30}, {50, 350, 10, 0}, {50, 10, 350, 0}, {50, 10, 10, 0},
    {50, 350, 10, 10}, {50, 350, 10, -10}, {50, 15, 15, 10}, {50, 15, -15, -10},
};
struct FancyRow {
    int32_t depth;
    COLORREF color1, color2;
};
constexpr FancyRow kFancyRows[] = {{40, 0x0000FF, 0xFFFF00}, {40, 0xFFB848, 0x00FFFF}, {40, 0xFFFFFF, 0xC0C0C0}};

// One index runs over two tables laid end to end: negative gives a fixed default extrusion, 0 to 8
// a plain extrusion, 9 to 11 a two-colour one, and anything higher is refused.
bool Run3D(int index, CPresetTargets& t)
{
    if (index < 0) {
        t.SetExtrudeEffect(15, 10, 0, 0, 1, 1, 0xC4C4C4, FALSE);
        return true;
    }
    if (index < int(std::size(kExtrudeRows))) {
        const ExtrudeRow& r = kExtrudeRows[index];
        t.SetExtrudeEffect(r.depth, r.x, r.y, r.z, 2, 1, 0x404000, FALSE);
        return true;
    }
    // Rebases the index onto the second table. Item 10 gives 10 - 9 = 1, the row with depth 40 and
    // colours 0xFFB848 and 0x00FFFF; item 12 gives 3, which is past the end.
    const int fancy = index - int(std::size(kExtrudeRows));
    if (fancy >= int(std::size(kFancyRows)))
        return false;
    const FancyRow& r = kFancyRows[fancy];
    t.SetFancy3DEffect(r.depth, r.color1, r.color2);
    return true;
}

// ---------------------------------------------------------------- quick styles

// Fill colours of families A and B and line colours of family C, per preset of a family.
constexpr COLORREF kFamilyColors[6] = {0xBD814F, 0x4D50C0, 0x59BB9B, 0xA26480, 0xC6AC4B, 0x4696F7};
struct GradientPair {
    COLORREF first, second;
};
// Families C, D and E (presets 12 to 29).
constexpr GradientPair kQuickGradients[18] = {
    {0xFFEBF4, 0xFFC7A7}, {0xE0E0FF, 0xA6A6FF}, {0xE3FFF3, 0xADFDDC},
    {0xF8E6ED, 0xE9B8CC}, {0xFFF8E9, 0xFFEBA2}, {0xD5E7FF, 0x8BC1FF},
    {0xCA7C3B, 0x9A5E2C}, {0x393CCC, 0x2C2FA0}, {0x47C59B, 0x379A7A},
    {0xA7577B, 0x81435F}, {0xD5B235, 0xA58B28}, {0x2C90FD, 0x1E70D0},
    {0xFFFFFF, 0xEBEBEB}, {0xFFFFFF, 0xDFDFDF}, {0xF0F0F0, 0xCECECE},
    {0xEFEEEE, 0xC7C7C7}, {0xD3D3D3, 0xC0C0C0}, {0xC0C0C0, 0x989898},
};

// Requires a preset from 12 to 29, which RunQuickStyle guarantees by its range check and its
// choice of family; the index is not checked again here.
StyleTemplateFields GradientTemplate(int preset, int32_t effect)
{
    // The first gradient belongs to preset 12, so preset 20 reads entry 8, the pair 0x47C59B and
    // 0x379A7A.
    const GradientPair& g = kQuickGradients[preset - 12];
    StyleTemplateFields f;
    f.nFillType = 2;
    f.clrGradient1 = g.first;
    f.clrGradient2 = g.second;
    f.byAlpha1 = 255;
    f.byAlpha2 = 255;
    f.nGradientStyle = 1;
    f.nGradientAngle = 90;
    f.nEffect = effect;
    return f;
}

// Families A and B: a solid fill with a shadow colour at alpha 30.
StyleTemplateFields SolidTemplate(COLORREF fill, COLORREF shadow, int32_t effect)
{
    StyleTemplateFields f;
    f.nFillType = 1;
    f.clrFill = fill;
    // The two flags go with the colour and the alpha that follow them. GradientTemplate sets
    // neither, and the last family sets only the alpha one.
    f.bShadowColor = true;
    f.clrShadow = shadow;
    f.bShadowAlpha = true;
    f.byShadowAlpha = 30;
    f.nEffect = effect;
    return f;
}

// Thirty presets in five families of six. Each family fills the style template first and only then
// calls the apply functions, and that order has to stay. A setter newly used here also belongs in
// kQuickStyleSetters, which is what FramePresetInfo reports for this gallery.
bool RunQuickStyle(int preset, CPresetTargets& t)
{
    // Pressing the button without choosing an item gives a negative index, which is refused here
    // because this gallery has no default preset.
    if (preset < 0 || preset >= 30)
        return false;
    const int family = preset / 6;
    // Preset 14 is family 14 / 6 = 2 with colour 14 % 6 = 2, that is 0x59BB9B. The colour is
    // looked up for every family, but the last two do not use it.
    const COLORREF familyColor = kFamilyColors[preset % 6];
    switch (family) {
    case 0: {
        t.WriteStyleTemplate(SolidTemplate(familyColor, 0xA8A8A8, 0));
        // Preset 2 sets the line width before the shadow.
        if (preset == 2)
            t.SetSelectionLineWidth(6, FALSE);
        // The selection shadow has its own alpha of 20, separate from the 30 that SolidTemplate
        // puts in the template; changing one does not change the other.
        t.SetSelectionShadow(0xA8A8A8, 3, 3, 20, TRUE, FALSE);
        if (preset != 2)
            t.SetSelectionLineWidth(6, FALSE);
        t.SetSelectionLineColor(0xFFFFFF, FALSE);
        t.ApplyStyleToSelection();
        return true;
    }
    case 1: {
        t.WriteStyleTemplate(SolidTemplate(familyColor, 0xC0C0C0, 1));
        t.SetLineTemplateNoOutline(TRUE);
        t.ApplyLineStyleToSelection();
        t.ApplyStyleToSelection();
        // This family sets its shadow after both apply calls, whereas the other families set it
        // before ApplyStyleToSelection.
        t.SetSelectionShadow(0xC0C0C0, 3, 3, 30, TRUE, TRUE);
        return true;
    }
    case 2:
        t.WriteStyleTemplate(GradientTemplate(preset, 0));
        // Only the template's outline flag is cleared here; the line style is not applied to the
        // selection. The line gets its width and family colour from the two direct calls at the
        // end of this case.
        t.SetLineTemplateNoOutline(FALSE);
        t.SetSelectionShadow(0xC0C0C0, 3, 3, 15, TRUE, FALSE);
        t.ApplyStyleToSelection();
        t.SetSelectionLineWidth(1, FALSE);
        t.SetSelectionLineColor(familyColor, FALSE);
        return true;
    case 3:
        t.WriteStyleTemplate(GradientTemplate(preset, 0));
        t.SetLineTemplateNoOutline(TRUE);
        t.SetSelectionShadow(0xC0C0C0, 2, 2, 15, TRUE, FALSE);
        t.ApplyLineStyleToSelection();
        t.ApplyStyleToSelection();
        return true;
    // Only family 4, presets 24 to 29, can arrive here, since the range check has excluded
    // everything else.
    default: {
        StyleTemplateFields f = GradientTemplate(preset, 1);
        f.bShadowAlpha = true;
        f.byShadowAlpha = 255;  // the shadow colour stays as the template has it
        t.WriteStyleTemplate(f);
        t.SetLineTemplateNoOutline(FALSE);
        t.SetSelectionShadow(0xC0C0C0, 3, 3, 25, TRUE, FALSE);
        // The outline takes the darker end of the fill: preset 24 reads gradient entry 12 and
        // draws its line in 0xEBEBEB.
        t.SetSelectionLineColor(f.clrGradient2, FALSE);
        t.ApplyStyleToSelection();
        return true;
    }
    }
}

// ---------------------------------------------------------------- bullets and numbering

struct BulletRow {
    UINT id;
    BOOL on;
    int32_t kind;  // 1 numbering, 2 bullet
    // Not always the number in the identifier: IDC_TEXTBULLET15 has style 16 and IDC_TEXTBULLET16
    // has style 15. Read it from the row rather than computing it from the command.
    int32_t style;
};
constexpr BulletRow kBulletRows[] = {
    {ID_TEXT_NOBULLET, 0, 0, 0},
    {IDC_TEXTNUMBERING1, 1, 1, 1}, {IDC_TEXTNUMBERING2, 1, 1, 2},
    {IDC_TEXTNUMBERING3, 1, 1, 3}, {IDC_TEXTNUMBERING4, 1, 1, 4},
    {IDC_TEXTBULLET1, 1, 2, 1}, {IDC_TEXTBULLET2, 1, 2, 2}, {IDC_TEXTBULLET3, 1, 2, 3},
    {IDC_TEXTBULLET4, 1, 2, 4}, {IDC_TEXTBULLET5, 1, 2, 5}, {IDC_TEXTBULLET6, 1, 2, 6},
    {IDC_TEXTBULLET7, 1, 2, 7}, {IDC_TEXTBULLET8, 1, 2, 8}, {IDC_TEXTBULLET9, 1, 2, 9},
    {IDC_TEXTBULLET10, 1, 2, 10}, {IDC_TEXTBULLET11, 1, 2, 11}, {IDC_TEXTBULLET12, 1, 2, 12},
    {IDC_TEXTBULLET13, 1, 2, 13}, {IDC_TEXTBULLET14, 1, 2, 14},
    {IDC_TEXTBULLET15, 1, 2, 16}, {IDC_TEXTBULLET16, 1, 2, 15},
};

// Linear search that returns null for a command that is no bullet command. RunFramePreset and
// FramePresetInfo use it as their membership test as well.
const BulletRow* FindBullet(UINT id)
{
    for (const BulletRow& row : kBulletRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// ---------------------------------------------------------------- form-table cells

enum class CellChange { Style, ToggleUnderline, SizeBy, HAlign, VAlign, Default };
struct CellRow {
    UINT id;
    CellChange change;
    // Its meaning depends on the change: the style to set, the step to add to the size, or the
    // alignment code. ToggleUnderline and Default ignore it.
    int32_t value;
};
constexpr CellRow kCellRows[] = {
    {ID_CELLFONTBOLD, CellChange::Style, 1},
    {ID_CELLFONTITALIC, CellChange::Style, 2},
    {ID_CELLFONTBOLDITALIC, CellChange::Style, 3},
    {ID_CELLFONTUNDERLINE, CellChange::ToggleUnderline, 0},
    {IDC_INCREASECELLFONTSIZE, CellChange::SizeBy, 2},
    {IDC_DECREASECELLFONTSIZE, CellChange::SizeBy, -2},
    {ID_CELLTEXTALIGNLEFT, CellChange::HAlign, 0},
    {ID_CELLTEXTALIGNCENTER, CellChange::HAlign, 1},
    {ID_CELLTEXTALIGNRIGHT, CellChange::HAlign, 2},
    {IDC_FORMTABLETEXTALIGNTOP, CellChange::VAlign, 0},
    {IDC_FORMTABLETEXTALIGNMID, CellChange::VAlign, 1},
    {IDC_FORMTABLETEXTALIGNBOTTOM, CellChange::VAlign, 2},
    {ID_CELLFONTINDEFAULT, CellChange::Default, 0},
};

const CellRow* FindCell(UINT id)
{
    for (const CellRow& row : kCellRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Edits the cell in place and notifies nobody; the caller must call FormCellChanged afterwards.
void ApplyCellChange(const CellRow& row, FormCellStyle& cell)
{
    switch (row.change) {
    // The style is replaced, not combined: bold (1) on an italic cell (2) leaves 1. Bold and
    // italic together need their own command with value 3.
    case CellChange::Style: cell.nStyle = row.value; break;
    case CellChange::ToggleUnderline: cell.bUnderline = !cell.bUnderline; break;
    case CellChange::SizeBy: cell.nSymbolSize += row.value; break;
    case CellChange::HAlign:
        cell.nHAlign = row.value;
        // A horizontal choice also marks the alignment as the cell's own; the flag goes back to
        // its initial value only through Default.
        cell.bOwnAlign = TRUE;
        break;
    case CellChange::VAlign: cell.nVAlign = row.value; break;
    // Assigning a fresh FormCellStyle resets every field, so alignment, underline and size go back
    // to their initial values along with the font style.
    case CellChange::Default: cell = FormCellStyle{}; break;
    }
}

// ---------------------------------------------------------------- symbol folders

constexpr SymbolFolderCommand kSymbolFolders[] = {
    {IDC_TRANSPORTATION, "\\Engineering\\Transportation", "Transportation"},
    {IDC_ROADSIGN, "\\Engineering\\RoadSign", "RoadSign"},
    {IDC_RECREATIONSYMBOL, "\\Culture\\RecreationSymbol", "RecreationSymbol"},
};

// ---------------------------------------------------------------- the command table

constexpr uint32_t kQuickStyleSetters = S::StyleTemplate | S::LineStyleTemplate | S::SelectionShadow |
                                        S::SelectionLineWidth | S::SelectionLineColor;

using C = PresetCondition;
// The control column decides which input ReadPresetInput fetches and which branch RunFramePreset
// takes. The setters and the condition are only reported through FramePresetInfo; running a
// command does not test the condition column.
constexpr FramePresetCommand kCommands[] = {
    {IDC_OBJECTLINECOLOR, PresetControl::Color, uint32_t(S::SelectionLineColor), C::None},
    {IDC_SOLIDFILL, PresetControl::Color, uint32_t(S::SelectionFillColor), C::CurrentNotImage},
    {IDC_PALATTE, PresetControl::Color, uint32_t(S::SelectionFillColor), C::None},
    {IDC_OTHERCOLOR, PresetControl::Color, uint32_t(S::SelectionShadowColor), C::CurrentOrSelection},
    {IDC_PATHGRADIENTFILL, PresetControl::Gallery, uint32_t(S::SelectionGradientFill), C::GradientFill},
    {IDC_OBJECTBORDERWIDTH, PresetControl::Gallery, uint32_t(S::SelectionLineWidth), C::None},
    {ID_OBJECTBORDERWIDTH2, PresetControl::Gallery, uint32_t(S::SelectionLineWidth), C::None},
    {IDC_OBJECTBORDERTYPE, PresetControl::Gallery, uint32_t(S::SelectionLineStyle), C::None},
    {IDC_HATCHFILL, PresetControl::Gallery, uint32_t(S::HatchFill), C::PatternFill},
    {IDC_TEXTUREFILL0, PresetControl::Gallery, uint32_t(S::TextureFill), C::TextureFill},
    {IDC_GLOSSYEFFECT, PresetControl::Gallery, uint32_t(S::GlossEffect), C::ShapeCurveSymbolTextArt},
    {IDC_BRUSH, PresetControl::GalleryAndWidth, uint32_t(S::CurveBrush), C::None},
    {IDC_DRAWHARDSHADOW, PresetControl::Gallery, S::SelectionShadow | S::CastShadow, C::Shadow},
    {IDC_BEVELSHADOW, PresetControl::Gallery, uint32_t(S::BevelShadow), C::Shadow},
    {IDC_3DEFFECT, PresetControl::Gallery, S::ExtrudeEffect | S::Fancy3DEffect, C::ShapeCurveSymbolTextArt},
    {IDC_DIRECTSTYLE, PresetControl::Gallery, kQuickStyleSetters, C::None},
    {IDC_TEXTFONTNAME, PresetControl::FontBox, uint32_t(S::PendingFontName), C::None},
    {ID_FONTSIZE, PresetControl::Combo, uint32_t(S::PendingFontSize), C::None},
};

bool IsShapeCurveSymbolOrTextArt(int32_t kind)
{
    return kind == OBJ_SHAPE || kind == OBJ_CURVE || kind == OBJ_SYMBOL || kind == OBJ_TEXTART;
}

// The index may be -1 when the button was pressed without choosing an item, and each case decides
// what that means. A gallery added to kCommands also needs a case here, otherwise it ends in the
// default and does nothing.
bool RunGallery(UINT id, int index, const PresetInput& input, CPresetTargets& t)
{
    switch (id) {
    case IDC_PATHGRADIENTFILL: t.SetSelectionGradientFill(index); return true;
    case IDC_OBJECTBORDERWIDTH:
    // Items count from 0 and widths from 1, so item 0 gives width 1 and a press without a choice
    // gives 0.
    case ID_OBJECTBORDERWIDTH2: t.SetSelectionLineWidth(index + 1, TRUE); return true;
    case IDC_OBJECTBORDERTYPE: t.SetSelectionLineStyle(index); return true;
    case IDC_HATCHFILL:
        // There is no default hatch, so a press without a choice is refused; the texture gallery
        // does the same.
        if (index < 0)
            return false;
        t.ApplyHatchFill(index, HatchGalleryTile(index), HatchGalleryTile(index));
        return true;
    case IDC_TEXTUREFILL0:
        if (index < 0)
            return false;
        t.ApplyTextureFill(CString(AppPathForRead(TextureGalleryFile(index))));
        return true;
    case IDC_GLOSSYEFFECT:
        // The kind is checked again when the command runs, so a call made while another kind of
        // object is current changes nothing. The bevel and 3D galleries repeat this test, but the
        // shadow gallery does not.
        if (!IsShapeCurveSymbolOrTextArt(t.CurrentKind()))
            return false;
        t.SetGlossEffect(index + 1);
        return true;
    case IDC_BRUSH: {
        // Missing text stops the command, while text that is present but unreadable does not and
        // counts as width 0.
        if (!input.strText)
            return false;
        bool ok = false;
        // Blanks around the number are dropped and the rest must be a whole decimal number: " 12 "
        // gives 12, while "12px" or an empty box fails and gives 0.
        const int width = input.strText->ToQString().trimmed().toInt(&ok, 10);
        t.SetSelectedCurveBrush(index + 1, ok ? width : 0);
        return true;
    }
    case IDC_DRAWHARDSHADOW: return RunShadow(index, t);
    case IDC_BEVELSHADOW:
        if (!IsShapeCurveSymbolOrTextArt(t.CurrentKind()))
            return false;
        return RunBevel(index, t);
    case IDC_3DEFFECT:
        if (!IsShapeCurveSymbolOrTextArt(t.CurrentKind()))
            return false;
        return Run3D(index, t);
    case IDC_DIRECTSTYLE: return RunQuickStyle(index, t);
    default: return false;
    }
}

bool RunColor(UINT id, COLORREF color, CPresetTargets& t)
{
    switch (id) {
    case IDC_OBJECTLINECOLOR: t.SetSelectionLineColor(color, TRUE); return true;
    case IDC_SOLIDFILL:
    case IDC_PALATTE: t.SetSelectionFillColor(color, 0); return true;
    case IDC_OTHERCOLOR: t.SetSelectionShadowColor(color); return true;
    default: return false;
    }
}
}

std::span<const FramePresetCommand> FramePresetCommands() { return kCommands; }

// The result points into a static table, so it stays valid and must not be freed; null means the
// command has no row in kCommands.
const FramePresetCommand* FindFramePreset(UINT id)
{
    for (const FramePresetCommand& c : kCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

// Fills only the field that the command's control supplies and leaves the others empty. Bullet,
// cell and symbol folder commands are not in kCommands and get an empty input, which is enough
// because RunFramePreset never reads it for them.
PresetInput ReadPresetInput(UINT id, const CRibbonBar& ribbon)
{
    PresetInput in;
    const FramePresetCommand* c = FindFramePreset(id);
    if (!c)
        return in;
    switch (c->control) {
    case PresetControl::Gallery: in.nGallery = ribbon.GallerySelection(id); break;
    case PresetControl::GalleryAndWidth:
        in.nGallery = ribbon.GallerySelection(id);
        // The width comes from a different control than the brush itself. If the ribbon returns no
        // text for it, strText stays empty and RunGallery refuses the command.
        if (auto text = ribbon.EditText(IDC_BRUSHWIDTH))
            in.strText = CString(*text);
        break;
    case PresetControl::Color: in.clrColor = ribbon.Color(id); break;
    case PresetControl::Combo: in.nCombo = ribbon.ComboSelection(id); break;
    case PresetControl::FontBox:
        if (auto text = ribbon.EditText(id))
            in.strText = CString(*text);
        break;
    case PresetControl::None: break;
    }
    return in;
}

// Tries bullets, cells and symbol folders before kCommands, as those need no input. The result
// tells whether the command was carried out; on false the targets have only been queried.
bool RunFramePreset(UINT id, const PresetInput& input, CPresetTargets& t)
{
    if (const BulletRow* bullet = FindBullet(id)) {
        if (t.CurrentKind() != OBJ_TEXT)
            return false;
        t.SetTextBullet(bullet->on, bullet->kind, bullet->style);
        return true;
    }
    if (const CellRow* cell = FindCell(id)) {
        if (t.CurrentKind() != OBJ_TABLE)
            return false;
        FormCellStyle* edited = t.EditedFormCell();
        // A table can be current without a cell being edited, in which case there is nothing to
        // change.
        if (!edited)
            return false;
        ApplyCellChange(*cell, *edited);
        // Must follow the edit, because ApplyCellChange writes straight into the cell and this
        // call is the only notice the targets get of it.
        t.FormCellChanged();
        return true;
    }
    for (const SymbolFolderCommand& folder : kSymbolFolders)
        if (folder.id == id) {
            // The folder strings begin with a backslash, so they can be appended directly:
            // IDC_ROADSIGN gives the application folder followed by \Symbols\Engineering\RoadSign.
            const CString root = CString(g_strAppFolder) + CString("\\Symbols");
            t.ShowSymbolFolder(0, root, root + CString(folder.folder), CString(folder.name));
            return true;
        }
    const FramePresetCommand* c = FindFramePreset(id);
    if (!c)
        return false;
    switch (c->control) {
    case PresetControl::Gallery:
    case PresetControl::GalleryAndWidth:
        // Tests whether a value is present, not whether it is nonzero, so item 0 and -1 both reach
        // RunGallery. In the same way black, which is 0, counts as a chosen colour below.
        return input.nGallery && RunGallery(id, *input.nGallery, input, t);
    case PresetControl::Color: return input.clrColor && RunColor(id, *input.clrColor, t);
    case PresetControl::Combo:
        // A negative index means that no list entry is selected, so it is stopped before being
        // converted to a font size.
        if (!input.nCombo || *input.nCombo < 0)
            return false;
        t.ApplyFontSize(RibbonFontSizeFromIndex(*input.nCombo));
        return true;
    case PresetControl::FontBox:
        if (!input.strText || input.strText->IsEmpty())
            return false;
        t.ApplyFontName(*input.strText);
        return true;
    case PresetControl::None: return false;
    }
    return false;
}

// Items 0 to 18 use tile size 20, and 19 upwards use 40. RunGallery passes the result twice, so
// both sizes given to ApplyHatchFill are equal.
int HatchGalleryTile(int index) { return index > 18 ? 40 : 20; }

std::span<const SymbolFolderCommand> SymbolFolderCommands() { return kSymbolFolders; }

// Joins the identifiers of all four tables in table order, without removing duplicates. A further
// table must be added here, in RunFramePreset and in FramePresetInfo.
std::vector<UINT> FramePresetIds()
{
    std::vector<UINT> ids;
    for (const FramePresetCommand& c : kCommands)
        ids.push_back(c.id);
    for (const BulletRow& row : kBulletRows)
        ids.push_back(row.id);
    for (const CellRow& row : kCellRows)
        ids.push_back(row.id);
    for (const SymbolFolderCommand& folder : kSymbolFolders)
        ids.push_back(folder.id);
    return ids;
}

// Searches kCommands first, while RunFramePreset searches it last. The two agree only as long as
// no identifier appears in more than one table.
std::optional<PresetCommandInfo> FramePresetInfo(UINT id)
{
    if (const FramePresetCommand* c = FindFramePreset(id))
        return PresetCommandInfo{c->setters, c->condition};
    // Rows of the three smaller tables carry no setters or condition of their own, so each table
    // gets one fixed answer here.
    if (FindBullet(id))
        return PresetCommandInfo{uint32_t(S::TextBullet), C::TextOrShape};
    if (FindCell(id))
        return PresetCommandInfo{uint32_t(S::FormCell), C::FormCellEdited};
    for (const SymbolFolderCommand& folder : kSymbolFolders)
        if (folder.id == id)
            return PresetCommandInfo{uint32_t(S::SymbolFolder), C::None};
    return std::nullopt;
}
