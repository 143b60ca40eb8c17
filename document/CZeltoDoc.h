#pragma once
// The document: the pages it owns (one page view per tab, in tab order), the page size and
// paper settings all pages share, and the native file that stores them.
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class CZeltoView;
class RecordWriter;

// What became of reading a document file. On anything but Ok the open document is as it
// was, unless the caller asked to keep the readable part of a damaged file.
struct DocumentReadResult {
    enum class Status {
        Ok,
        CannotOpen,          // the file could not be opened or read
        Damaged,             // a count, index or record does not fit the file
        UnsupportedObject,   // an object kind this program cannot read yet
    };
    Status status = Status::Ok;
    QString detail;              // what was wrong and where, for the message to the user
    int32_t nObjectsRead = 0;    // objects placed on pages
    int32_t nObjectsDropped = 0; // objects whose page index named no page
    bool bReplacedDocument = false;
};

class CZeltoDoc : public CCmdTarget {
public:
    // One empty page; the first document built becomes g_pDoc.
    CZeltoDoc();
    ~CZeltoDoc();
    CZeltoDoc(const CZeltoDoc&) = delete;
    CZeltoDoc& operator=(const CZeltoDoc&) = delete;

    // Pages, in tab order.
    int GetPageCount() const { return int(m_pages.size()); }
    // The page at `index`, or null outside 0..count - 1.
    CZeltoView* GetPage(int index) const;
    int GetActivePageIndex() const { return m_nActivePage; }
    CZeltoView* GetActivePage() const { return GetPage(m_nActivePage); }
    // Makes page `index` (clamped to the pages) the current page view.
    void SetActivePage(int index);
    // A new empty page at the end; its page index is its position.
    CZeltoView* AddPage();
    // Takes ownership of `page` and lists it at the end.
    void AdoptPage(CZeltoView* page);
    // Frees every page and leaves one empty page, current.
    void ResetDocumentPages();
    // Gives every page the document's page size.
    void ApplyPageSize();

    // The native file. Writing replaces the file only once the whole document is written;
    // false when it cannot be written (an existing file is then left as it was).
    bool WriteDocumentFile(const CString& path) const;
    QByteArray BuildDocumentData() const;
    // Reads into new pages and replaces this document's pages and settings only when the
    // whole file reads; with `bKeepReadablePart`, a file damaged in its object section
    // replaces them with the pages and the objects read before the damage. Paths stored in
    // objects are relinked against `documentFolder` (the file's folder).
    DocumentReadResult ReadDocumentFile(const CString& path, bool bKeepReadablePart = false);
    DocumentReadResult ReadDocumentData(const QByteArray& data, bool bKeepReadablePart = false,
                                        const QString& documentFolder = QString());

    // The document's title ("Untitled" until it has a file) and its unsaved-changes flag.
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    // Writes the whole document into the autosave folder (the profile's AUTOSAVEPATH, else
    // the data folder's "backup"), named by its title, "Untitled.qzp" while untitled. The
    // modified flag stays as it is. False when it cannot be written.
    bool AutoSave() const;

    int32_t m_nPaperSize = 1;
    BOOL m_bLandscape = FALSE;
    int32_t m_nPageWidth = 800;   // hundredths of an inch, shared by all pages
    int32_t m_nPageHeight = 1100;

private:
    struct NoPages {};
    explicit CZeltoDoc(NoPages) {}
    void FreePages();
    void TakeContents(CZeltoDoc& other);
    void WriteObjects(RecordWriter& out) const;
    bool ReadObjects(const QByteArray& data, qsizetype start, const QString& documentFolder,
                     DocumentReadResult& result);
    void FinishLoadedPages(int32_t activePage);

    std::vector<CZeltoView*> m_pages;   // owned
    int m_nActivePage = 0;
    CString m_strTitle = CString("Untitled");
    BOOL m_bModified = FALSE;
};

// The document of the main window (the one the frame and the page views work on).
extern CZeltoDoc* g_pDoc;

// The page records of the first `count` pages, appended to `buffer` in tab order.
void PackPageRecords(RecordWriter& buffer, const CZeltoDoc& document, int count);
// Sets the document's page settings and the settings, layer table and name of pages 0 to
// count - 1 from `count` consecutive page records in the `size` bytes at `buffer`; false
// (with `error`) when the records do not fit or a stored count or index is out of range.
bool UnpackPageRecords(const char* buffer, qsizetype size, CZeltoDoc& document, int count, QString& error);
