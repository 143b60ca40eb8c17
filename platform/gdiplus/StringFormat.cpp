/*
 * Holds the settings that TextLayout reads when it places text. Setters check their argument
 * before storing it, so a rejected call leaves the format as it was. The two generic formats are
 * shared statics handed out as const pointers; code that needs a variant copies one and changes
 * the copy.
 */
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>

namespace Gdiplus {

StringFormat::StringFormat(INT formatFlags, WORD) : m_flags(formatFlags) {}

// Copying also carries the typographic flag, which has no setter; with null the members keep their
// in-class defaults.
StringFormat::StringFormat(const StringFormat* format)
{
    if (format)
        *this = *format;
}

StringFormat* StringFormat::Clone() const
{
    return new StringFormat(*this);
}

const StringFormat* StringFormat::GenericDefault()
{
    // Built on first use and owned here, so callers must not delete it.
    static const StringFormat format;
    return &format;
}

const StringFormat* StringFormat::GenericTypographic()
{
    static const StringFormat format = [] {
        StringFormat f(StringFormatFlagsNoFitBlackBox | StringFormatFlagsLineLimit | StringFormatFlagsNoClip);
        f.m_trimming = StringTrimmingNone;
        f.m_typographic = true;
        return f;
    }();
    return &format;
}

Status StringFormat::SetAlignment(StringAlignment align)
{
    if (align < StringAlignmentNear || align > StringAlignmentFar)
        return SetStatus(InvalidParameter);
    m_align = align;
    return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment align)
{
    if (align < StringAlignmentNear || align > StringAlignmentFar)
        return SetStatus(InvalidParameter);
    m_lineAlign = align;
    return Ok;
}

Status StringFormat::SetFormatFlags(INT flags)
{
    m_flags = flags;
    return Ok;
}

Status StringFormat::SetTrimming(StringTrimming trimming)
{
    if (trimming < StringTrimmingNone || trimming > StringTrimmingEllipsisPath)
        return SetStatus(InvalidParameter);
    m_trimming = trimming;
    return Ok;
}

Status StringFormat::SetHotkeyPrefix(HotkeyPrefix prefix)
{
    if (prefix < HotkeyPrefixNone || prefix > HotkeyPrefixHide)
        return SetStatus(InvalidParameter);
    m_hotkey = prefix;
    return Ok;
}

Status StringFormat::SetTabStops(REAL firstTabOffset, INT count, const REAL* tabStops)
{
    // A null array fails even for a count of 0; clearing the stops takes a non-null pointer with
    // count 0.
    if (count < 0 || !tabStops)
        return SetStatus(InvalidParameter);
    m_firstTab = firstTabOffset;
    m_tabStops.assign(tabStops, tabStops + count);
    return Ok;
}

Status StringFormat::GetTabStops(INT count, REAL* firstTabOffset, REAL* tabStops) const
{
    if (count < 0 || !firstTabOffset || (count > 0 && !tabStops))
        return SetStatus(InvalidParameter);
    *firstTabOffset = m_firstTab;
    // With 2 stops set and a count of 5, two values are written and the other three stay
    // untouched.
    std::copy_n(m_tabStops.begin(), std::min<size_t>(size_t(count), m_tabStops.size()), tabStops);
    return Ok;
}

} // namespace Gdiplus
