#pragma once
// Tables as the benchmarks paint them: a template placed from its library pane, and a list of
// tables painted through their Draw on a white screen image, as the page view paints them.
#include "table/CTableObject.h"

#include "platform/gdi/CDC.h"

#include <QImage>

#include <memory>
#include <vector>

// A table of `kind` placed at (x, y): its default size, no title, the kind's preset and empty
// cells.
inline std::unique_ptr<CTableObject> PlacedTemplate(int32_t kind, int x, int y)
{
    auto t = std::make_unique<CTableObject>();
    t->m_rcBounds = CRect(x, y, x + 90, y + 45);
    t->m_nTableKind = kind;
    t->SetDefaultSize();
    t->m_bNoTitle = TRUE;
    t->ApplyDesign(kind);
    t->CreateEmptyCells();
    return t;
}

inline void PaintTables(const std::vector<std::unique_ptr<CTableObject>>& tables, QImage& screen)
{
    screen.fill(0xFFFFFFFF);
    CDC dc;
    dc.AttachImage(&screen);
    for (const auto& t : tables)
        t->Draw(&dc);
    dc.EndPainting();
}
