// The molecule and formula drawers: bonds and reaction symbols with the line pen, labels and
// pieces in their fonts. Every pen, font, brush and format lives for one call only.
#include "table/templates/chemistry/ChemistryLayout.h"

#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>
#include <cmath>
#include <memory>

using Gdiplus::Color;
using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::StringAlignment;

namespace {

// The widest stored pen a template strokes with: wider pens cover any page anyway.
constexpr float kMaxPenWidth = 1000.0f;

// A stored width of -4 gives 0 and one of 1500 gives 1000. The pens in the drawers below take
// their width from here, so the limits are kept in one place.
float PenWidthOf(const CTableObject& t) { return std::clamp(float(t.m_nLineWidth), 0.0f, kMaxPenWidth); }

// `align` places text along the line and `lineAlign` across it, which for upright text means
// horizontally and vertically.
void SetFormat(Gdiplus::StringFormat& format, StringAlignment align, StringAlignment lineAlign)
{
    format.SetAlignment(align);
    format.SetLineAlignment(lineAlign);
}

// A font of `size` pixels, or none for a size below one pixel: such pieces are not drawn.
std::unique_ptr<Gdiplus::Font> FontOfSize(const CTableObject& t, int32_t size)
{
    if (size < 1)
        return nullptr;
    // UnitPixel matches the pixel sizes that FormulaFontSize returns, so the size needs no
    // conversion for resolution.
    return std::make_unique<Gdiplus::Font>(t.m_strCellFont.ToQString(), float(size), Gdiplus::FontStyleRegular,
                                           Gdiplus::UnitPixel);
}

// The label and caption font of the stored text size.
std::unique_ptr<Gdiplus::Font> TextSizeFont(const CTableObject& t)
{
    return FontOfSize(t, FormulaFontSize(t, FormulaFont::Caption));
}

// An arrow from `from` to `to` with a filled head of cap height, width and inset in pen widths.
void DrawArrow(Gdiplus::Graphics* g, const CTableObject& t, PointF from, PointF to, float height, float width,
               float inset)
{
    // The arrow gets a pen of its own because an end cap belongs to the pen. The caller's shared
    // pen must stay without one, or its plain lines would end in arrowheads too.
    Gdiplus::Pen pen(Color::FromCOLORREF(t.m_clrLine), PenWidthOf(t));
    Gdiplus::AdjustableArrowCap cap(height, width, TRUE);
    // The inset is set before the cap goes to the pen, so the result does not depend on whether
    // the pen keeps a copy.
    cap.SetMiddleInset(inset);
    pen.SetCustomEndCap(&cap);
    g->DrawLine(&pen, from, to);
}

// std::floor rounds towards minus infinity, so -0.5 becomes -1, where a cast to int would give 0.
PointF Floored(float x, float y) { return PointF(std::floor(x), std::floor(y)); }

// End points and control points are rounded alike. Two curves that share an end point therefore
// still meet after rounding, which the two-part shapes of kinds 1341 and 1342 rely on.
void DrawBezierFloored(Gdiplus::Graphics* g, const Gdiplus::Pen* pen, PointF a, PointF b, PointF c, PointF d)
{
    g->DrawBezier(pen, Floored(a.X, a.Y), Floored(b.X, b.Y), Floored(c.X, c.Y), Floored(d.X, d.Y));
}

} // namespace

void CTableObject::DrawMolecule(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const MoleculeLayout m = MoleculeLayoutOf(*this);
    const Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine), PenWidthOf(*this));
    // The end points lie in one flat list, two per bond. Testing `i + 1 < size` copes with an
    // empty list, where the unsigned `size - 1` would wrap round to a huge number.
    for (size_t i = 0; i + 1 < m.bonds.size(); i += 2)
        pGraphics->DrawLine(&pen, m.bonds[i], m.bonds[i + 1]);
    // DrawEllipse wants the enclosing box, not a centre. With the centre at (50, 40) and a radius
    // of 20 the box is (30, 20, 40, 40).
    if (m.circleRadius > 0)
        pGraphics->DrawEllipse(&pen, m.centre.X - m.circleRadius, m.centre.Y - m.circleRadius, 2 * m.circleRadius,
                               2 * m.circleRadius);
    DrawMoleculeLabels(pGraphics);
}

// The layout is computed again here instead of being passed in, so this method also works when
// called by itself. A text size below 1 leaves out the labels while DrawMolecule still strokes the
// bonds.
void CTableObject::DrawMoleculeLabels(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const auto font = TextSizeFont(*this);
    if (!font)
        return;
    const Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrCellText));
    Gdiplus::StringFormat format;
    SetFormat(format, Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
    // The range reference binds to a member of the temporary layout, which keeps the whole layout
    // alive until the loop ends.
    for (const MoleculeLabel& label : MoleculeLayoutOf(*this).labels)
        pGraphics->DrawString(label.text, font.get(), label.box, &format, &brush);
}

// Works in two passes: the switch strokes the symbol of the kind, then the pieces are written over
// it. Kinds with no case, such as 1311 to 1328 and 1337, go straight to the text.
void CTableObject::DrawChemicalFormula(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine), PenWidthOf(*this));
    const float L = m_fGridX, T = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    const float R = L + W, B = T + H, cx = L + W / 2, cy = T + H / 2;
    switch (m_nTableKind) {
    case 1329: pGraphics->DrawLine(&pen, L, cy, R, cy); break;
    case 1330:
        pGraphics->DrawLine(&pen, L, cy, R, cy);
        pGraphics->DrawLine(&pen, cx, T, cx, B);
        break;
    case 1331: DrawArrow(pGraphics, *this, PointF(R, cy), PointF(L, cy), 10, 6, 4); break;
    case 1332:
        pGraphics->DrawLine(&pen, L, cy - 3, R, cy - 3);
        pGraphics->DrawLine(&pen, R, cy - 3, R - 12, cy - 10);
        pGraphics->DrawLine(&pen, R, cy + 3, L, cy + 3);
        pGraphics->DrawLine(&pen, L, cy + 3, L + 12, cy + 10);
        break;
    case 1333: {
        // DrawLines does not close the run, so the first corner is repeated to draw the base.
        const PointF corners[] = {{L, B}, {cx, T}, {R, B}, {L, B}};
        pGraphics->DrawLines(&pen, corners, 4);
        break;
    }
    case 1334: DrawArrow(pGraphics, *this, PointF(L, cy), PointF(R, cy), 10, 6, 4); break;
    case 1335: DrawArrow(pGraphics, *this, PointF(cx, B), PointF(cx, T), 6, 4, 3); break;
    case 1336: DrawArrow(pGraphics, *this, PointF(cx, T), PointF(cx, B), 6, 4, 3); break;
    case 1338:
        pGraphics->DrawLine(&pen, L, cy - 3, R, cy - 3);
        pGraphics->DrawLine(&pen, L, cy + 3, R, cy + 3);
        break;
    case 1339: {
        Gdiplus::Pen arrow(Color::FromCOLORREF(m_clrLine), PenWidthOf(*this));
        Gdiplus::AdjustableArrowCap cap(10, 8, TRUE);
        cap.SetMiddleInset(4);
        arrow.SetCustomEndCap(&cap);
        // The curve runs from bottom right to bottom left, which puts the arrowhead at the left
        // end. It stays below its control points: with T = 0 and H = 40 its middle lies near 8,
        // not at -6.
        DrawBezierFloored(pGraphics, &arrow, {R, B}, {R - 6, T - 6}, {L, T}, {L, B});
        break;
    }
    case 1340: {
        const Gdiplus::SolidBrush black(Color(255, 0, 0, 0));
        pGraphics->FillRectangle(&black, L, T, W, H);
        pGraphics->DrawRectangle(&pen, L, T, W, H);
        break;
    }
    case 1341:
        // The halves join at (L, cy), the tip of the brace. Kind 1342 is the mirror image, with
        // its tip at (R, cy).
        DrawBezierFloored(pGraphics, &pen, {R, T}, {L, T}, {R, cy}, {L, cy});
        DrawBezierFloored(pGraphics, &pen, {L, cy}, {R, cy}, {L, B}, {R, B});
        break;
    case 1342:
        DrawBezierFloored(pGraphics, &pen, {L, T}, {R, T}, {L, cy}, {R, cy});
        DrawBezierFloored(pGraphics, &pen, {R, cy}, {L, cy}, {R, B}, {L, B});
        break;
    case 1343: {
        const PointF corners[] = {{cx, T}, {L, T}, {L, B}, {cx, B}};
        pGraphics->DrawLines(&pen, corners, 4);
        break;
    }
    case 1344: {
        const PointF corners[] = {{cx, T}, {R, T}, {R, B}, {cx, B}};
        pGraphics->DrawLines(&pen, corners, 4);
        break;
    }
    // The corners are control points, so the curve covers three quarters of the way to the edge:
    // for L = 0 and W = 40 it starts at 20 and reaches 5.
    case 1345: DrawBezierFloored(pGraphics, &pen, {cx, T}, {L, T}, {L, B}, {cx, B}); break;
    case 1346: DrawBezierFloored(pGraphics, &pen, {cx, T}, {R, T}, {R, B}, {cx, B}); break;
    default: break;
    }

    // Indexed by FormulaFont, so the order must stay Big, Small, Caption. An entry is null when
    // its size is below 1.
    const std::unique_ptr<Gdiplus::Font> fonts[] = {FontOfSize(*this, FormulaFontSize(*this, FormulaFont::Big)),
                                                    FontOfSize(*this, FormulaFontSize(*this, FormulaFont::Small)),
                                                    TextSizeFont(*this)};
    using SA = StringAlignment;
    // Indexed by FormulaFormat, so the rows must follow the order C, N, NF, FC, NC, Ch. A new
    // format needs its row at the same position.
    static constexpr struct {
        SA align, lineAlign;
    } kFormats[] = {{SA::StringAlignmentCenter, SA::StringAlignmentCenter}, {SA::StringAlignmentNear, SA::StringAlignmentNear},
                    {SA::StringAlignmentNear, SA::StringAlignmentFar},      {SA::StringAlignmentFar, SA::StringAlignmentCenter},
                    {SA::StringAlignmentNear, SA::StringAlignmentCenter},   {SA::StringAlignmentCenter, SA::StringAlignmentNear}};
    Gdiplus::StringFormat formats[std::size(kFormats)];
    for (size_t i = 0; i < std::size(kFormats); ++i)
        SetFormat(formats[i], kFormats[i].align, kFormats[i].lineAlign);
    const Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrCellText));
    for (const FormulaPiece& piece : FormulaPiecesOf(*this)) {
        const Gdiplus::Font* font = fonts[size_t(piece.font)].get();
        // Text can be empty here because the reaction symbols have an empty fallback for their
        // captions.
        if (font && !piece.text.isEmpty())
            pGraphics->DrawString(piece.text, font, piece.box, &formats[size_t(piece.format)], &brush);
    }
}
