/*
 * Lends a drawing object the DC's kept graphics, marked busy meanwhile, and on destruction puts
 * back the painter settings noted at the start. If that graphics is unavailable, m_own supplies a
 * private one.
 */
#include "platform/gdiplus/ObjectGraphics.h"

#include "platform/gdi/CDC.h"
#include "platform/gdiplus/GraphicsRecorder.h"

namespace Gdiplus {

ObjectGraphics::ObjectGraphics(CDC* dc)
{
    // m_dc stays null on this path, so the destructor leaves the outer user's busy mark alone.
    if (!dc || dc->m_bObjectGraphicsBusy) {
        m_own = std::make_unique<Graphics>(dc);
        m_graphics = m_own.get();
        return;
    }
    std::unique_ptr<Graphics>& kept = dc->m_pObjectGraphics;
    if (kept && kept->MatchesDC(dc))
        kept->ResetForObject();
    else
        kept.reset(new Graphics(dc, Graphics::OnDC{}));
    kept->SetRecorder(GraphicsRecorder::DCRecorder());
    m_graphics = kept.get();
    m_dc = dc;
    dc->m_bObjectGraphicsBusy = true;
    if (QPainter* painter = m_graphics->Painter()) {
        m_transform = painter->transform();
        m_hints = painter->renderHints();
        m_mode = painter->compositionMode();
    }
}

ObjectGraphics::~ObjectGraphics()
{
    if (!m_dc)
        return;
    // Cleared before the painter checks, whose early return would otherwise leave the DC busy.
    m_dc->m_bObjectGraphicsBusy = false;
    QPainter* painter = m_graphics->Painter();
    if (!painter || !painter->isActive())
        return;
    if (m_graphics->m_painterClipChanged) {
        // The DC's clip goes back on the painter, and the graphics sets its own again.
        m_dc->ApplyClip();
        m_graphics->m_painterClipChanged = false;
        m_graphics->m_appliedClipValid = false;
    }
    if (painter->transform() != m_transform)
        painter->setTransform(m_transform);
    if (painter->renderHints() != m_hints) {
        // setRenderHints only switches the hints it is given, so the others are turned off first.
        painter->setRenderHints(~m_hints, false);
        painter->setRenderHints(m_hints, true);
    }
    if (painter->compositionMode() != m_mode)
        painter->setCompositionMode(m_mode);
}

} // namespace Gdiplus
