#include "app/CPagePresetTargets.h"

#include "core/CDiagramObject.h"
#include "view/CZeltoView.h"

namespace {
// The setters a page view carries out so far.
constexpr uint32_t kPageSetters = uint32_t(PresetSetter::SelectionFillColor);
}

bool CPagePresetTargets::Supports(uint32_t setters) const { return m_pPage && (setters & ~kPageSetters) == 0; }

int32_t CPagePresetTargets::CurrentKind() const
{
    return m_pPage && m_pPage->m_pCurrent ? m_pPage->m_pCurrent->m_nKind : 0;
}

void CPagePresetTargets::SetSelectionFillColor(COLORREF color, int32_t transparency)
{
    if (m_pPage)
        m_pPage->SetSelectionFillColor(color, transparency);
}
