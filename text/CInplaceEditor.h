#pragma once
// The in-place editor: a rich edit control over the current object of a page view (or one
// of its table cells) that writes its text back into the object and closes when it loses the
// keyboard focus. At most one is open, reached through g_pInplaceEditor.
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CRichEditCtrlGS.h"

#include <cstdint>
#include <functional>
#include <vector>

class CPageViewServices;
class CTableObject;
struct TableCellRecord;

class CInplaceEditor : public CRichEditCtrlGS {
public:
    // The longest text the change handler accepts without its warning.
    static constexpr int kWarnLength = 4095;
    static constexpr int kTextObjectLength = 4090;
    static constexpr int kLabelLength = 250;
    static constexpr int kTableTextLength = 510;
    static constexpr char16_t kIdeographicFullStop = 0x3002;

    // The commands of its own message map.
    enum Command : int32_t {
        kCommit = 319,
        kDelete = 550,
        kInsertSymbol = 1806,
        kConvertToFormatted = 2897,
        kCellFill = 2895,
        kCellTextColor = 2890,
        kCellBold = 2891,
        kCellItalic = 2892,
        kCellBoldItalic = 2893,
        kCellUnderline = 2896,
        kCellFontIncrease = 33383,
        kCellFontDecrease = 33384,
        kCellDefault = 2894,
        kCellAlignLeft = 33347,
        kCellAlignCenter = 33348,
        kCellAlignRight = 33349,
        kCellAlignTop = 33380,
        kCellAlignMid = 33381,
        kCellAlignBottom = 33382,
        kSplitCell = 2887,
        kCopy = 57634,
        kPaste = 57637,
        kCut = 57635,
    };

    struct MenuItem {
        int32_t nId; // 0 a separator
        const char* text;
    };

    explicit CInplaceEditor(CPageViewServices* view);
    ~CInplaceEditor() override;

    // Creates the control over `pageRect` of the view (page coordinates), with its text, and
    // gives it the focus; the caller has stored it in g_pInplaceEditor.
    void Create(int32_t id, const CRect& pageRect, bool border, const CString& text);
    // Runs one of the commands above; false for an id it does not handle.
    bool OnCommand(int32_t id);
    // The change and update notifications.
    void OnChange();
    // Writes the text into the current object and closes (command 319).
    void Commit();
    // The context menu for the current object, in order.
    std::vector<MenuItem> BuildContextMenu() const;
    // Insert Symbol: on a text object the chosen character at the caret; in a table cell the
    // character chosen in the character map becomes the cell's symbol.
    void InsertSymbol();
    CPageViewServices* View() const { return m_pView; }

    TableCellRecord* m_pCell = nullptr;
    CString m_strText;
    BOOL m_bKeepOpen = FALSE;
    // Called whenever the editor has written a change into the current object, so the page
    // can mark its document as having changes to save.
    std::function<void()> m_fnStored;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The destroy message: closes unless kept open. The object goes later through the event
    // loop, so nothing up the stack is left holding a deleted editor.
    void Destroy();
    void GrowToText();
    void ShowLengthWarning();
    void CommitTable(CTableObject& table, const CString& text);
    // The text of a heading mirrored the way the commit and Tab store it; false when the
    // table has no selected column heading of the hit kind.
    bool StoreColumnHeading(CTableObject& table, const CString& text);
    bool StoreRowHeading(CTableObject& table, const CString& text);
    void StoreCell(CTableObject& table, const CString& text);
    CTableObject* CurrentTable() const;
    bool CellCommand(int32_t id);
    void TabKeyUp(CTableObject& table);
    void InsertTableSymbol(CTableObject& table);
    void NoteStored() const
    {
        if (m_fnStored)
            m_fnStored();
    }

    CPageViewServices* m_pView;
    // The text the editor opened on, or last stored: what a table commit is compared with.
    CString m_strOpened;
    bool m_bClosing = false;
    bool m_bWarningPending = false;
};

// The open editor, or null (declared with the page view).
extern CInplaceEditor* g_pInplaceEditor;

// Font and paragraph alignment of the open editor; nothing without one.
void SetInplaceEditorFont(int size, const CString& face);
void AlignInplaceTextLeft();
void AlignInplaceTextCenter();
void AlignInplaceTextRight();
