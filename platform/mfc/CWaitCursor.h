#pragma once
// Shows the wait cursor for its lifetime (nesting allowed); Restore shows it again after a
// message box or dialog changed the cursor.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();

private:
    bool m_bActive = false;
};
