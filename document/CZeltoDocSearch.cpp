// Page setup and the search commands of the document: Find (551) and Find Next (552) look for
// the find text in the text objects of the current page and may replace it.
#include "document/CZeltoDoc.h"

#include "app/CMainFrame.h"
#include "core/CDiagramObject.h"
#include "document/CTabbedViewView.h"
#include "text/CSearchPhotoDialog.h"
#include "platform/gdi/PaperSize.h"
#include "platform/gdi/PrintDialogs.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/MulDiv.h"
#include "view/CZeltoView.h"

#include <QPageLayout>

namespace {
CString* SearchableText(CDiagramObject& object)
{
    const SearchableTextAccess access = GetSearchableTextAccess();
    return access ? access(object) : nullptr;
}

bool IsWordEnd(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char(':') ||
           c == QLatin1Char(';');
}

// The last match is forgotten when its object goes, so it is never touched afterwards.
void ForgetRemovedMatch()
{
    static const bool registered = [] {
        CZeltoView::AddRemovalHook([](CZeltoView&, CDiagramObject* object) {
            if (g_pDoc && g_pDoc->m_pLastFound == object)
                g_pDoc->m_pLastFound = nullptr;
        });
        return true;
    }();
    (void)registered;
}

void ShowEndOfDocument() { AfxMessageBox(CString("Zelto has reached the end of the document"), MB_OK); }

void RepaintWithoutErasing(CZeltoView& page) { page.InvalidateClient(); }
}

bool TextMatchesFind(const QString& text, const QString& find, bool matchCase, bool wholeWord)
{
    if (find.isEmpty())
        return false;
    const qsizetype at = text.indexOf(find, 0, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (at < 0)
        return false;
    if (!wholeWord)
        return true;
    // Only the first occurrence is judged; the start and the end of the text count as
    // word boundaries.
    const qsizetype end = at + find.size();
    const bool before = at == 0 || text[at - 1] == QLatin1Char(' ');
    const bool after = end == text.size() || IsWordEnd(text[end]);
    return before && after;
}

// ------------------------------------------------------------------ page setup

void CZeltoDoc::ApplyPageSetup(int paperCode, int width, int height, BOOL landscape)
{
    m_nPaperSize = paperCode;
    m_nPageWidth = width;
    m_nPageHeight = height;
    m_bLandscape = landscape;
    ApplyPageSize();
    for (CZeltoView* page : m_pages)
        page->UpdatePageLayout();
}

void CZeltoDoc::OnPageSetup()
{
    QPrinter& printer = AppPrinter();
    // The paper code changes only when the dialog is confirmed.
    if (!RunPageSetupDialog(printer, g_pMainFrame))
        return;
    const QPageLayout layout = printer.pageLayout();
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    int width = m_nPageWidth;
    int height = m_nPageHeight;
    if (printable.width() > 0 && printable.height() > 0) {
        width = MulDiv(qRound(printable.width()), 1000, 254);
        height = MulDiv(qRound(printable.height()), 1000, 254);
    }
    const int paper = PaperCodeForPageSize(layout.pageSize());
    ApplyPageSetup(paper > 0 ? paper : m_nPaperSize, width, height,
                   layout.orientation() == QPageLayout::Landscape ? TRUE : FALSE);
    SetModifiedFlag();
}

// ------------------------------------------------------------------ search

void CZeltoDoc::OnSearch()
{
    ForgetRemovedMatch();
    if (!m_pSearchDlg) {
        m_pSearchDlg = new CSearchPhotoDialog;
        QObject::connect(m_pSearchDlg, &CSearchPhotoDialog::SearchRequested, m_pSearchDlg, [this](UINT command) {
            m_search.strFind = m_pSearchDlg->m_strFind;
            m_search.strReplace = m_pSearchDlg->m_strReplace;
            m_search.bReplace = m_pSearchDlg->m_bReplace;
            m_search.bMatchCase = m_pSearchDlg->m_bMatchCase;
            m_search.bMatchWholeWord = m_pSearchDlg->m_bWholeWord;
            // The dialog's commands go through the page tabs, as the window's do.
            if (g_pTabView)
                g_pTabView->SendCommand(command);
            else
                SendCommand(command);
        });
    }
    m_pLastFound = nullptr;
    m_search = FindReplaceState();
    m_search.bDialogOpen = true;
    m_pSearchDlg->ClearFields();
    m_pSearchDlg->SetControlsFromOptions();
    m_pSearchDlg->show();
    m_pSearchDlg->raise();
}

void CZeltoDoc::OnFindReplace()
{
    ForgetRemovedMatch();
    CZeltoView* page = GetActivePage();
    if (!m_search.bDialogOpen || m_search.strFind.IsEmpty() || !page)
        return;
    const QString find = m_search.strFind.ToQString();
    m_pLastFound = nullptr;
    for (POSITION pos = page->m_objects.GetHeadPosition(); pos;) {
        auto* object = static_cast<CDiagramObject*>(page->m_objects.GetNext(pos));
        CString* text = SearchableText(*object);
        if (!text || !TextMatchesFind(text->ToQString(), find, m_search.bMatchCase, m_search.bMatchWholeWord))
            continue;
        m_pLastFound = object;
        if (!m_search.bReplace) {
            object->m_bSelected = 1;
            RepaintWithoutErasing(*page);
            return;
        }
        // Replacing takes the find text exactly as typed, in its case, in every text object.
        QString replaced = text->ToQString();
        replaced.replace(find, m_search.strReplace.ToQString(), Qt::CaseSensitive);
        *text = CString(replaced);
        page->InvalidateClient();
    }
}

void CZeltoDoc::OnFindNext()
{
    ForgetRemovedMatch();
    CZeltoView* page = GetActivePage();
    if (!m_search.bDialogOpen || m_search.strFind.IsEmpty() || !page)
        return;
    POSITION pos = page->m_objects.GetHeadPosition();
    if (m_pLastFound) {
        // The last match may have gone from this page (deleted, or another page is current).
        POSITION last = page->m_objects.Find(m_pLastFound);
        if (!last) {
            m_pLastFound = nullptr;
            ShowEndOfDocument();
            return;
        }
        m_pLastFound->m_bSelected = 0;
        pos = last;
        page->m_objects.GetNext(pos);
    }
    const QString find = m_search.strFind.ToQString();
    while (pos) {
        auto* object = static_cast<CDiagramObject*>(page->m_objects.GetNext(pos));
        CString* text = SearchableText(*object);
        if (!text || !TextMatchesFind(text->ToQString(), find, m_search.bMatchCase, m_search.bMatchWholeWord))
            continue;
        m_pLastFound = object;
        object->m_bSelected = 1;
        RepaintWithoutErasing(*page);
        return;
    }
    ShowEndOfDocument();
}
