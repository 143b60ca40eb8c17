/*
 * Plugs the copying of text-art styles into the edit operations looked up by object kind.
 */
#include "text/TextArtKind.h"

#include "core/ObjectStyleTypes.h"
#include "text/CTextArtObject.h"
#include "core/ObjectEditOps.h"

namespace {

// The text-art group of a copied style: the style, sub-style and font.
void CopyTextArtStyle(const CDiagramObject& source, CDiagramObject& target)
{
    const auto* from = dynamic_cast<const CTextArtObject*>(&source);
    auto* to = dynamic_cast<CTextArtObject*>(&target);
    // Unless both objects are text art, the target stays untouched.
    if (!from || !to)
        return;
    to->m_nArtStyle = from->m_nArtStyle;
    to->m_nArtSubStyle = from->m_nArtSubStyle;
    to->m_bBold = from->m_bBold;
    to->m_bItalic = from->m_bItalic;
    to->m_bUnderline = from->m_bUnderline;
    to->m_nAlign = from->m_nAlign;
    to->m_nFontSize = from->m_nFontSize;
    to->m_strFontFace = from->m_strFontFace;
}

// Static storage keeps the entry alive after registration, which passes on its address.
constexpr ObjectEditOps kTextArtOps = [] {
    ObjectEditOps ops;
    ops.copyOwnStyle = &CopyTextArtStyle;
    return ops;
}();

} // namespace

void RegisterTextArtKind()
{
    if (GetObjectEditOps(OBJ_TEXTART).copyOwnStyle)
        return;
    SetObjectEditOps(OBJ_TEXTART, &kTextArtOps);
}
