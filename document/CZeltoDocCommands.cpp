// The document's file commands: New, Open, Save, Save As, New from Template, Output to PDF
// and Export, the question about unsaved changes, and the titles they set.
#include "document/CZeltoDoc.h"

#include "core/AppProfileKeys.h"
#include "app/CMainFrame.h"
#include "app/CZeltoApp.h"
#include "core/AppFolder.h"
#include "document/CTabbedViewView.h"
#include "document/CTemplateDlg.h"
#include "document/ExportSvgFile.h"
#include "document/PageImage.h"
#include "platform/gdi/PrintDialogs.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/Profile.h"
#include "platform/pdf/Image2Pdf.h"
#include "resources/CommandIds.h"
#include "view/CZeltoView.h"
#include "core/ViewProfileKeys.h"
#include "core/ViewSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

int g_nExportFilterIndex = 1;

namespace {
const QString kUntitled = QStringLiteral("Untitled");
const QString kNativeExtension = QStringLiteral(".qzp");
const CString kNativeFilter("QZP File|*.qzp|");
constexpr DWORD kFileDialogFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;

QWidget* DialogParent() { return g_pMainFrame; }

// The export formats there are writers for, in the order of the dialog's filters; a format
// without an image format is the SVG page export or the metafile.
struct ExportFormat {
    const char* filter;
    const char* extension;
    const char* imageFormat;
};
constexpr ExportFormat kExportFormats[] = {
    {"SVG File|*.svg|", "svg", nullptr},
    {"JPEG File|*.jpg|", "jpg", "JPG"},
    {"PNG File|*.png|", "png", "PNG"},
    {"EMF File|*.emf|", "emf", nullptr},
};

QString FolderWithSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
}

QString WithExtension(const QString& name, const QString& extension)
{
    return name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension;
}

// The dialog asked about replacing the name as typed; a name that only now got its
// extension may name another file that exists.
bool MayWrite(const QString& typedPath, const QString& path)
{
    if (path == typedPath || !QFileInfo::exists(path))
        return true;
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path));
    return AfxMessageBox(CString(question), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

QString CZeltoDoc::GetPathName() const
{
    return IsUntitled() ? QString() : QDir(m_strFolder.ToQString()).filePath(m_strTitle.ToQString());
}

bool CZeltoDoc::IsUntitled() const { return m_strTitle.ToQString().compare(kUntitled, Qt::CaseInsensitive) == 0; }

void CZeltoDoc::ShowTitle(const QString& frameTitle) const
{
    if (g_pMainFrame)
        g_pMainFrame->setWindowTitle(frameTitle);
}

void CZeltoDoc::PagesReplaced()
{
    if (g_pTabView)
        g_pTabView->SyncTabs();
    if (g_pMainFrame)
        g_pMainFrame->RequestUpdatePass();
}

bool CZeltoDoc::WriteWithMessage(const QString& path)
{
    QString error;
    if (WriteDocumentFile(CString(path), &error))
        return true;
    AfxMessageBox(CString(QStringLiteral("Cannot save %1.\n%2").arg(QDir::toNativeSeparators(path), error)),
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool CZeltoDoc::SaveModified()
{
    if (!IsModified())
        return true;
    switch (AfxMessageBox(CString("Save changes to ") + m_strTitle + CString(" ?"), MB_YESNOCANCEL)) {
    case IDCANCEL:
        return false;
    case IDYES:
        OnFileSave();
        // A cancelled file dialog or a failed write leaves the changes unsaved: stop here.
        return !IsModified();
    default:
        return true;
    }
}

bool CZeltoDoc::OpenDocumentPath(const CString& path)
{
    const QString file = path.ToQString();
    // The reader replaces the pages only once the whole file has read, so a file that cannot
    // be read leaves the open document as it was.
    DocumentReadResult result = ReadDocumentFile(path);
    if (result.status == DocumentReadResult::Status::Damaged && result.bPagesRead) {
        const QString question = QStringLiteral("%1 is damaged: %2.\nOpen its pages and the objects read before the damage?")
                                     .arg(QDir::toNativeSeparators(file), result.detail);
        if (AfxMessageBox(CString(question), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return false;
        result = ReadDocumentFile(path, true);
    } else if (result.status != DocumentReadResult::Status::Ok) {
        AfxMessageBox(CString(QStringLiteral("Cannot open %1.\n%2").arg(QDir::toNativeSeparators(file), result.detail)),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!result.bReplacedDocument)
        return false;
    if (result.nObjectsDropped > 0) {
        const QString what = result.nObjectsDropped == 1
                                 ? QStringLiteral("One object names a page the file does not have; it was left out.")
                                 : QStringLiteral("%1 objects name a page the file does not have; they were left out.")
                                       .arg(result.nObjectsDropped);
        AfxMessageBox(CString(QStringLiteral("%1 is damaged.\n").arg(QDir::toNativeSeparators(file)) + what),
                      MB_OK | MB_ICONEXCLAMATION);
    }
    const QFileInfo info(file);
    m_strTitle = CString(info.fileName());
    m_strFolder = CString(FolderWithSeparator(info.absolutePath()));
    // The pages are those of the file now: nothing of them is unsaved.
    SetModifiedFlag(FALSE);
    m_pLastFound = nullptr;
    PagesReplaced();
    ShowTitle(file);
    return true;
}

void CZeltoDoc::OnFileNew()
{
    if (!SaveModified())
        return;
    m_strTitle = CString(kUntitled);
    m_strFolder = CString();
    ShowTitle(kUntitled);
    ResetDocumentPages();
    SetModifiedFlag(FALSE);
    PagesReplaced();
}

void CZeltoDoc::OnFileOpen()
{
    if (!SaveModified())
        return;
    CFileDialog dlg(TRUE, CString(), CString(), kFileDialogFlags, kNativeFilter, DialogParent());
    if (dlg.DoModal() != IDOK)
        return;
    OpenDocumentPath(dlg.GetPathName());
}

bool CZeltoDoc::SaveWithDialog()
{
    CFileDialog dlg(FALSE, CString(), CString(), kFileDialogFlags, kNativeFilter, DialogParent());
    if (dlg.DoModal() != IDOK)
        return false;
    const QString title = WithExtension(dlg.GetFileName().ToQString(), kNativeExtension);
    const QString folder = FolderWithSeparator(dlg.GetFolderPath().ToQString());
    const QString path = QDir(folder).filePath(title);
    if (!MayWrite(dlg.GetPathName().ToQString(), path))
        return false;
    // A failed write keeps the previous title, folder and modified flag.
    if (!WriteWithMessage(path))
        return false;
    m_strTitle = CString(title);
    m_strFolder = CString(folder);
    ShowTitle(title);
    if (g_pApp)
        g_pApp->AddToRecentFileList(CString(path));
    SetModifiedFlag(FALSE);
    return true;
}

void CZeltoDoc::OnFileSave()
{
    // A title without a folder (given by a caller, not by a file) has no place to go yet.
    if (IsUntitled() || m_strFolder.IsEmpty()) {
        SaveWithDialog();
        return;
    }
    if (!WriteWithMessage(GetPathName()))
        return;
    g_bAutoSaveAfterChange = GetProfileInt(kSectionSetting, AppKey::AutoSaveAfterChange, 1);
    if (g_bAutoSaveAfterChange)
        AutoSave();
    SetModifiedFlag(FALSE);
}

void CZeltoDoc::OnFileSaveAs() { SaveWithDialog(); }

void CZeltoDoc::OnFileNewFromTemplate()
{
    CTemplateDlg dlg(DialogParent());
    if (dlg.DoModal() != IDOK)
        return;
    if (!SaveModified())
        return;
    // The template opens as a new, untitled document; one that cannot be read is reported
    // and the open document stays.
    if (dlg.m_strTemplatePath.IsEmpty() || !OpenDocumentPath(dlg.m_strTemplatePath))
        return;
    m_strTitle = CString(kUntitled);
    m_strFolder = CString();
    ShowTitle(kUntitled);
}

void CZeltoDoc::OnOutputPdf()
{
    if (GetPathName().isEmpty() || m_strFolder.IsEmpty()) {
        OnFileSave();
        if (IsUntitled() || m_strFolder.IsEmpty())
            return;
    }
    QString base = m_strTitle.ToQString();
    if (const qsizetype dot = base.lastIndexOf(QLatin1Char('.')); dot >= 0)
        base.truncate(dot);
    const QString pdfPath = QDir(m_strFolder.ToQString()).filePath(base + QStringLiteral(".pdf"));
    // Page names are the user's text: the page images get names of their own in a folder of
    // their own, which goes when the PDF is made.
    QTemporaryDir images;
    if (!images.isValid()) {
        AfxMessageBox(CString(QStringLiteral("Cannot make %1.\n%2").arg(QDir::toNativeSeparators(pdfPath), images.errorString())),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A page whose drawing no picture can hold goes in as the page alone, which the user is told.
    QStringList leftOut;
    for (int i = 0; i < GetPageCount(); ++i) {
        const QString imagePath = images.filePath(QStringLiteral("page-%1.png").arg(i + 1));
        QString pageLeftOut;
        const bool drawn = SavePageImage(RenderPageImage(*GetPage(i), &pageLeftOut, "PNG"), imagePath, "PNG");
        if (!pageLeftOut.isEmpty())
            leftOut << QStringLiteral("Page %1: %2").arg(i + 1).arg(pageLeftOut);
        if (!drawn || I2PDF_AddImage(imagePath.toUtf8().constData()) != 0) {
            char discard[1024];
            I2PDF_MakePDF(nullptr, 1, discard, sizeof discard);   // empties the queue
            AfxMessageBox(CString(QStringLiteral("Cannot make %1: page %2 could not be drawn.")
                                      .arg(QDir::toNativeSeparators(pdfPath))
                                      .arg(i + 1)),
                          MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    if (I2PDF_SetDPI(0) != 0)
        return;
    char error[1024] = {};
    if (I2PDF_MakePDF(pdfPath.toUtf8().constData(), 1, error, sizeof error) != 0)
        AfxMessageBox(CString(QStringLiteral("Cannot make %1.\n%2").arg(QDir::toNativeSeparators(pdfPath), QString::fromUtf8(error))),
                      MB_OK | MB_ICONEXCLAMATION);
    else if (!leftOut.isEmpty())
        AfxMessageBox(CString(PageOnlyMessage(pdfPath, leftOut.join(QLatin1Char('\n')))), MB_OK | MB_ICONINFORMATION);
}

void CZeltoDoc::OnFilePrint()
{
    if (g_pTabView)
        g_pTabView->PrintAllPages();
}

void CZeltoDoc::OnFilePrintDirect()
{
    if (g_pTabView)
        g_pTabView->PrintPagesTo(AppPrinter());
}

void CZeltoDoc::OnFilePrintPreview()
{
    if (g_pTabView)
        g_pTabView->PrintPreview();
}

void CZeltoDoc::OnFileExport()
{
    QString filter;
    for (const ExportFormat& format : kExportFormats)
        filter += QString::fromLatin1(format.filter);
    CFileDialog dlg(FALSE, CString(), CString(), kFileDialogFlags, CString(filter), DialogParent());
    dlg.m_ofn.nFilterIndex = DWORD(g_nExportFilterIndex);
    if (dlg.DoModal() != IDOK)
        return;
    const int count = int(std::size(kExportFormats));
    const int index = std::clamp(int(dlg.m_ofn.nFilterIndex), 1, count);
    g_nExportFilterIndex = index;
    const ExportFormat& format = kExportFormats[index - 1];
    const QString path = WithExtension(dlg.GetPathName().ToQString(), QStringLiteral(".") + QString::fromLatin1(format.extension));
    CZeltoView* page = GetActivePage();
    if (!page || !MayWrite(dlg.GetPathName().ToQString(), path))
        return;
    QString why, leftOut;
    bool written = false;
    if (format.imageFormat) {
        written = SavePageImage(RenderPageImage(*page, &leftOut, format.imageFormat), path, format.imageFormat);
    } else if (qstrcmp(format.extension, "emf") == 0) {
        // The whole page, drawn for output.
        page->m_bSelectionOnly = FALSE;
        page->m_bOutputRender = TRUE;
        written = page->SaveAsEmf(CString(path));
        page->m_bOutputRender = FALSE;
    } else {
        written = ExportSvgFile(CString(path), FALSE, &why);
    }
    if (!written) {
        const QString message = QStringLiteral("Cannot save %1.").arg(QDir::toNativeSeparators(path));
        AfxMessageBox(CString(why.isEmpty() ? message : message + QStringLiteral("\n") + why), MB_OK | MB_ICONEXCLAMATION);
    } else if (!leftOut.isEmpty()) {
        AfxMessageBox(CString(PageOnlyMessage(path, leftOut)), MB_OK | MB_ICONINFORMATION);
    }
}

namespace {
const MessageEntry kDocMessageEntries[] = {
    CommandEntry<&CZeltoDoc::OnFileNew>(ID_NEW_POST),
    CommandEntry<&CZeltoDoc::OnFileNew>(ID_FILE_NEW),
    CommandEntry<&CZeltoDoc::OnFileOpen>(ID_OPEN_POST),
    CommandEntry<&CZeltoDoc::OnFileOpen>(ID_FILE_OPEN),
    CommandEntry<&CZeltoDoc::OnFileSave>(ID_SAVE_POST),
    CommandEntry<&CZeltoDoc::OnFileSave>(ID_FILE_SAVE),
    CommandEntry<&CZeltoDoc::OnFileSaveAs>(ID_FILE_SAVE_AS),
    CommandEntry<&CZeltoDoc::OnFileSaveAs>(ID_FILE_SAVE_AS_POST),
    CommandEntry<&CZeltoDoc::OnFileNewFromTemplate>(ID_FILE_NEWFROMTEMPLATE),
    CommandEntry<&CZeltoDoc::OnOutputPdf>(IDC_PDF),
    CommandEntry<&CZeltoDoc::OnFileExport>(ID_FILE_EXPORT),
    CommandEntry<&CZeltoDoc::OnFileImport>(ID_FILE_IMPORT),
    CommandEntry<&CZeltoDoc::OnFilePrint>(ID_FILE_PRINT),
    CommandEntry<&CZeltoDoc::OnFilePrintPreview>(ID_FILE_PRINT_PREVIEW),
    CommandEntry<&CZeltoDoc::OnFilePrintDirect>(ID_FILE_PRINT_DIRECT),
    CommandEntry<&CZeltoDoc::OnPageSetup>(IDC_PAGESETUP),
    // The quick access toolbar's Page Setup button chooses the paper as the menu's does.
    CommandEntry<&CZeltoDoc::OnPageSetup>(ID_FILE_PAGE_SETUP),
    CommandEntry<&CZeltoDoc::OnSearch>(IDC_SEARCH),
    CommandEntry<&CZeltoDoc::OnFindReplace>(ID_FIND_REPLACE_OK),
    CommandEntry<&CZeltoDoc::OnFindNext>(ID_FIND_REPLACE_NEXT),
};
}

const MessageMap CZeltoDoc::s_messageMap = MakeMessageMap(kDocMessageEntries, &CCmdTarget::s_messageMap);
