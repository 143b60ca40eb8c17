/*
 * Builds a chart table as a pane would place it and draws it through DrawOnView, either into a
 * bitmap or onto a call recorder. Pixel tests read the bitmap, with HasInk as the coarse check;
 * geometry tests pass recorded calls to BoundsOf. Both routes draw the caller's table itself, so
 * changes made after Placed show up.
 */
#include "tests/table/ChartFixture.h"

#include "support/PixelAt.h"

#include <algorithm>

namespace charts {

std::unique_ptr<CTableObject> Placed(int32_t kind, int32_t x, int32_t y)
{
    auto table = std::make_unique<CTableObject>();
    table->m_rcBounds = CRect(x, y, x + 90, y + 45);
    table->m_nTableKind = kind;
    // Replaces the provisional 90 x 45 frame; kind 957, for one, becomes 180 x 120. It comes
    // before CreateEmptyCells, which sizes rows and columns from the bounds.
    table->SetDefaultSize();
    table->m_bNoTitle = TRUE;
    table->m_bNoColumnHeadings = FALSE;
    table->m_bTotalRow = FALSE;
    table->m_bTotalColumn = FALSE;
    table->ApplyDesign(kind);
    table->CreateEmptyCells();
    return table;
}

std::unique_ptr<Gdiplus::Bitmap> Paint(CTableObject& table, int width, int height)
{
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height);
    Gdiplus::Graphics g(bitmap.get());
    g.Clear(Gdiplus::Color(kPaper));
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    table.DrawOnView(&g);
    return bitmap;
}

std::unique_ptr<Recorded> Record(CTableObject& table)
{
    auto recorded = std::make_unique<Recorded>();
    table.DrawOnView(&recorded->graphics);
    return recorded;
}

Bounds BoundsOf(const Gdiplus::GraphicsCall& call)
{
    Bounds b;
    for (const Gdiplus::PointF& p : call.points) {
        b.left = std::min(b.left, p.X);
        b.top = std::min(b.top, p.Y);
        b.right = std::max(b.right, p.X);
        b.bottom = std::max(b.bottom, p.Y);
    }
    return b;
}

bool HasInk(const Gdiplus::Bitmap& bitmap)
{
    for (UINT y = 0; y < bitmap.GetHeight(); ++y)
        for (UINT x = 0; x < bitmap.GetWidth(); ++x)
            if (PixelAt(bitmap, int(x), int(y)) != kPaper)
                return true;
    return false;
}

} // namespace charts
