#pragma once
// A GDI+-shaped string format: horizontal and line alignment, format flags, trimming. The
// default format pads each line by 1/6 em on both sides; the typographic one does not.
#include "platform/gdiplus/GdiplusTypes.h"

#include <vector>

namespace Gdiplus {

enum StringFormatFlags : INT {
    StringFormatFlagsDirectionRightToLeft = 0x0001,
    StringFormatFlagsDirectionVertical = 0x0002,
    StringFormatFlagsNoFitBlackBox = 0x0004,
    StringFormatFlagsDisplayFormatControl = 0x0020,
    StringFormatFlagsNoFontFallback = 0x0400,
    StringFormatFlagsMeasureTrailingSpaces = 0x0800,
    StringFormatFlagsNoWrap = 0x1000,
    StringFormatFlagsLineLimit = 0x2000,
    StringFormatFlagsNoClip = 0x4000,
};

enum StringTrimming : INT {
    StringTrimmingNone = 0, StringTrimmingCharacter = 1, StringTrimmingWord = 2, StringTrimmingEllipsisCharacter = 3,
    StringTrimmingEllipsisWord = 4, StringTrimmingEllipsisPath = 5
};

enum HotkeyPrefix : INT { HotkeyPrefixNone = 0, HotkeyPrefixShow = 1, HotkeyPrefixHide = 2 };

class StringFormat : public StatusHolder {
public:
    explicit StringFormat(INT formatFlags = 0, WORD language = 0);
    // A copy of `format` (the default format when null).
    explicit StringFormat(const StringFormat* format);

    StringFormat* Clone() const;
    static const StringFormat* GenericDefault();
    // No padding, flags NoFitBlackBox | LineLimit | NoClip, no trimming.
    static const StringFormat* GenericTypographic();

    Status SetAlignment(StringAlignment align);
    StringAlignment GetAlignment() const { return m_align; }
    Status SetLineAlignment(StringAlignment align);
    StringAlignment GetLineAlignment() const { return m_lineAlign; }
    Status SetFormatFlags(INT flags);
    INT GetFormatFlags() const { return m_flags; }
    Status SetTrimming(StringTrimming trimming);
    StringTrimming GetTrimming() const { return m_trimming; }
    Status SetHotkeyPrefix(HotkeyPrefix prefix);
    HotkeyPrefix GetHotkeyPrefix() const { return m_hotkey; }
    // Tab stops after `firstTabOffset`, each `tabStops[i]` apart; a null array or a negative
    // count fails with InvalidParameter.
    Status SetTabStops(REAL firstTabOffset, INT count, const REAL* tabStops);
    INT GetTabStopCount() const { return INT(m_tabStops.size()); }
    // The offset and the first `count` stops (no more than are set).
    Status GetTabStops(INT count, REAL* firstTabOffset, REAL* tabStops) const;

    // For the layout: whether lines get the 1/6-em side padding, and the tab pitch (0: the
    // layout's default of four em).
    bool IsTypographic() const { return m_typographic; }
    REAL TabPitch() const { return m_tabStops.empty() ? 0 : m_tabStops.front(); }
    REAL FirstTabOffset() const { return m_firstTab; }

private:
    INT m_flags = 0;
    StringAlignment m_align = StringAlignmentNear;
    StringAlignment m_lineAlign = StringAlignmentNear;
    StringTrimming m_trimming = StringTrimmingCharacter;
    HotkeyPrefix m_hotkey = HotkeyPrefixNone;
    bool m_typographic = false;
    std::vector<REAL> m_tabStops;
    REAL m_firstTab = 0;
};

} // namespace Gdiplus
