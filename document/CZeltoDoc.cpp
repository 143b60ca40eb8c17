#include "document/CZeltoDoc.h"

#include "core/AppProfileKeys.h"
#include "core/AppFolder.h"
#include "core/CDiagramObject.h"
#include "document/DocumentFileLayout.h"
#include "document/ObjectRecordCodec.h"
#include "document/ObjectSupplements.h"
#include "platform/io/AtomicFileWriter.h"
#include "platform/io/BoundedFile.h"
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"
#include "platform/io/RecordWindow.h"
#include "platform/mfc/Profile.h"
#include "text/CSearchPhotoDialog.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"
#include "core/ViewProfileKeys.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <memory>
#include <vector>

using namespace DocFile;

CZeltoDoc* g_pDoc = nullptr;

namespace {
// Lifelines find the page they lie on among the document's pages.
const CObList* FindListingInDocument(const CDiagramObject* object)
{
    if (!g_pDoc)
        return nullptr;
    for (int i = 0; i < g_pDoc->GetPageCount(); ++i)
        if (CZeltoView* page = g_pDoc->GetPage(i); page && page->m_objects.Find(object))
            return &page->m_objects;
    return nullptr;
}
}

CZeltoDoc::CZeltoDoc()
{
    if (!g_pDoc)
        g_pDoc = this;
    SetPageListingFinder(&FindListingInDocument);
    AddPage();
}

CZeltoDoc::CZeltoDoc(NoPages) {}

CZeltoDoc::~CZeltoDoc()
{
    if (g_pDoc == this)
        g_pDoc = nullptr;
    // The clipboard's copies belong to the document and go with it.
    ClearObjectClipboard();
    delete m_pSearchDlg;
    FreePages();
}

CZeltoView* CZeltoDoc::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)] : nullptr;
}

BOOL CZeltoDoc::IsModified() const
{
    return m_bModified || std::any_of(m_pages.begin(), m_pages.end(), [](const CZeltoView* page) {
               return page->HasUnsavedSteps();
           });
}

void CZeltoDoc::SetModifiedFlag(BOOL modified)
{
    m_bModified = modified;
    if (!modified)
        for (CZeltoView* page : m_pages)
            page->MarkStepsSaved();
}

void CZeltoDoc::SetActivePage(int index)
{
    m_nActivePage = std::clamp(index, 0, std::max(GetPageCount() - 1, 0));
    if (CZeltoView* page = GetActivePage())
        g_pActiveView = page;
}

CZeltoView* CZeltoDoc::AddPage()
{
    auto* page = new CZeltoView;
    page->m_nPageIndex = GetPageCount();
    page->SetPageSize(m_nPageWidth, m_nPageHeight);
    page->OnInitialUpdate();
    m_pages.push_back(page);
    return page;
}

CZeltoView* CZeltoDoc::InsertPage(int index)
{
    index = std::clamp(index, 0, GetPageCount());
    CZeltoView* const active = GetActivePage();
    CZeltoView* page = AddPage();
    m_pages.pop_back();
    m_pages.insert(m_pages.begin() + index, page);
    RenumberPagesFrom(index);
    // The current page stays current at its new place.
    const auto at = std::find(m_pages.begin(), m_pages.end(), active);
    m_nActivePage = at == m_pages.end() ? 0 : int(at - m_pages.begin());
    return page;
}

void CZeltoDoc::DeletePage(int index)
{
    CZeltoView* page = GetPage(index);
    if (!page)
        return;
    if (GetPageCount() == 1) {
        page->FreeContents();
        page->InvalidateClient();
    } else {
        m_pages.erase(m_pages.begin() + index);
        delete page;
        RenumberPagesFrom(index);
    }
    SetActivePage(0);
}

void CZeltoDoc::RenumberPagesFrom(int index)
{
    // Every page's index is its position, and every object repeats its page's index.
    for (int i = std::max(index, 0); i < GetPageCount(); ++i) {
        CZeltoView* page = m_pages[size_t(i)];
        page->m_nPageIndex = i;
        for (POSITION pos = page->m_objects.GetHeadPosition(); pos;)
            static_cast<CDiagramObject*>(page->m_objects.GetNext(pos))->m_nPage = i;
    }
}

void CZeltoDoc::AdoptPage(CZeltoView* page)
{
    if (page && std::find(m_pages.begin(), m_pages.end(), page) == m_pages.end())
        m_pages.push_back(page);
}

void CZeltoDoc::FreePages()
{
    std::vector<CZeltoView*> pages;
    pages.swap(m_pages);
    for (CZeltoView* page : pages)
        delete page;
    m_nActivePage = 0;
}

void CZeltoDoc::ResetDocumentPages()
{
    FreePages();
    AddPage()->m_strPageName = CString("Page 1");
    SetActivePage(0);
}

void CZeltoDoc::ApplyPageSize()
{
    for (CZeltoView* page : m_pages)
        page->SetPageSize(m_nPageWidth, m_nPageHeight);
}

void CZeltoDoc::TakeContents(CZeltoDoc& other)
{
    m_pages.swap(other.m_pages);
    m_nPaperSize = other.m_nPaperSize;
    m_bLandscape = other.m_bLandscape;
    m_nPageWidth = other.m_nPageWidth;
    m_nPageHeight = other.m_nPageHeight;
    SetActivePage(other.m_nActivePage);
}

// Writing ------------------------------------------------------------------------------

QByteArray CZeltoDoc::BuildDocumentData() const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    WriteDocument(buffer);
    return data;
}

bool CZeltoDoc::WriteDocument(QIODevice& device, const QString& documentFolder, QString* error) const
{
    QString failure;
    ObjectWriteContext context{documentFolder};
    context.pFailure = &failure;
    // Written piece by piece: the whole file is never held in memory at once.
    auto put = [&device](const RecordWriter& piece) {
        return device.write(piece.Data()) == piece.Size();
    };
    RecordWriter head;
    const int count = GetPageCount();
    head.AppendInt32(count);
    head.AppendInt32(m_nActivePage);
    PackPageRecords(head, *this, count);
    if (!put(head))
        return false;
    ObjectSupplements::Writer supplements;
    int32_t written = 0;
    for (const CZeltoView* page : m_pages) {
        ObjectWriteContext pageContext = context;
        pageContext.pPageObjects = &page->m_objects;
        for (POSITION pos = page->m_objects.GetHeadPosition(); pos;) {
            const auto* object = static_cast<const CDiagramObject*>(page->m_objects.GetNext(pos));
            // A kind without a record writes nothing.
            const ObjectRecordCodec* codec = object ? FindObjectRecordCodec(object->m_nKind) : nullptr;
            if (!codec)
                continue;
            RecordWriter entry;
            entry.AppendInt32(codec->tag);
            RecordWriter record(codec->recordSize);
            RecordWriter arrays;
            if (!codec->write(*object, record, arrays, pageContext)) {
                if (failure.isEmpty())
                    continue;
                if (error)
                    *error = failure;
                return false;
            }
            entry.Append(record);
            entry.Append(arrays);
            if (!put(entry))
                return false;
            supplements.Add(*object, written++);
        }
    }
    // What the records have no place for follows the last object.
    const QByteArray block = supplements.Block();
    return device.write(block) == block.size();
}

bool CZeltoDoc::WriteDocumentFile(const CString& path, QString* error) const
{
    // The old file stays whole until the new one is complete; a device or FIFO of that name
    // is refused, not replaced.
    AtomicFileWriter file(path.ToQString());
    QString failure;
    const bool written = file.open(QIODevice::WriteOnly) &&
                         WriteDocument(file, QFileInfo(path.ToQString()).absolutePath(), &failure) && file.Commit();
    if (!written) {
        if (error)
            *error = failure.isEmpty() ? file.errorString() : failure;
        file.Cancel();
    }
    return written;
}

// Reading ------------------------------------------------------------------------------

namespace {
// The largest native document opened: far beyond any drawing, below what a buffer can hold.
constexpr qint64 kMaxDocumentFileSize = qint64(2) << 30;

// The header's page count against the bytes of a file of `fileSize`: empty when they fit, else
// why not.
QString HeaderMisfit(const char* header, qsizetype headerBytes, qint64 fileSize)
{
    RecordView view(header, headerBytes);
    int32_t pageCount = 0;
    int32_t activePage = 0;
    if (!view.Int32At(kPageCountOffset, pageCount) || !view.Int32At(kActivePageOffset, activePage))
        return QStringLiteral("the file is shorter than its header");
    if (pageCount < 1 || pageCount > (fileSize - kHeaderSize) / kPageRecordSize)
        return QString("the file cannot hold its %1 pages").arg(pageCount);
    return {};
}
}

DocumentReadResult CZeltoDoc::ReadDocumentFile(const CString& path, bool bKeepReadablePart)
{
    QFile file;
    DocumentReadResult result;
    // A save killed mid-way left its new file beside this one.
    AtomicFileWriter::RemoveStaleTemporaries(path.ToQString());
    // Only a regular file of bounded size is read: a FIFO or a device would never end.
    if (!OpenBoundedFile(file, path.ToQString(), kMaxDocumentFileSize, &result.detail)) {
        result.status = DocumentReadResult::Status::CannotOpen;
        return result;
    }
    // A file whose header does not fit its size is refused before the rest is read.
    const qint64 size = file.size();
    QByteArray pages = file.read(kHeaderSize);
    if (const QString misfit = HeaderMisfit(pages.constData(), pages.size(), size); !misfit.isEmpty()) {
        result.status = DocumentReadResult::Status::Damaged;
        result.detail = misfit;
        return result;
    }
    // The page records are read whole; the objects after them through a window that moves
    // on as they are built, so that a large file is never held whole.
    const int32_t pageCount = RecordView(pages.constData(), pages.size()).Int32(kPageCountOffset);
    const qint64 objectsStart = kHeaderSize + qint64(kPageRecordSize) * pageCount;
    pages += file.read(objectsStart - kHeaderSize);
    if (pages.size() != objectsStart) {
        result.status = DocumentReadResult::Status::CannotOpen;
        result.detail = file.errorString();
        return result;
    }
    RecordWindow objects(file, objectsStart, size - objectsStart);
    return ReadDocumentParts(pages, objects, bKeepReadablePart, QFileInfo(path.ToQString()).absolutePath());
}

DocumentReadResult CZeltoDoc::ReadDocumentData(const QByteArray& data, bool bKeepReadablePart,
                                               const QString& documentFolder)
{
    DocumentReadResult result;
    // Pages are counted against the bytes there are before any page is made.
    if (const QString misfit = HeaderMisfit(data.constData(), data.size(), data.size()); !misfit.isEmpty()) {
        result.status = DocumentReadResult::Status::Damaged;
        result.detail = misfit;
        return result;
    }
    const int32_t pageCount = RecordView(data.constData(), data.size()).Int32(kPageCountOffset);
    const qsizetype objectsStart = kHeaderSize + qsizetype(kPageRecordSize) * pageCount;
    RecordWindow objects(data.constData() + objectsStart, data.size() - objectsStart, objectsStart);
    return ReadDocumentParts(QByteArray::fromRawData(data.constData(), objectsStart), objects, bKeepReadablePart,
                             documentFolder);
}

DocumentReadResult CZeltoDoc::ReadDocumentParts(const QByteArray& pages, RecordWindow& objects, bool bKeepReadablePart,
                                                const QString& documentFolder)
{
    DocumentReadResult result;
    RecordView header(pages.constData(), pages.size());
    const int32_t pageCount = header.Int32(kPageCountOffset);
    const int32_t activePage = header.Int32(kActivePageOffset);

    CZeltoDoc staged{NoPages{}};
    for (int32_t i = 0; i < pageCount; ++i)
        staged.AddPage();
    if (!UnpackPageRecords(pages.constData() + kHeaderSize, pages.size() - kHeaderSize, staged, pageCount,
                           result.detail)) {
        result.status = DocumentReadResult::Status::Damaged;
        return result;
    }
    staged.ApplyPageSize();
    result.bPagesRead = true;

    const bool complete = staged.ReadObjects(objects, pages.size(), documentFolder, result);
    if (!complete && !bKeepReadablePart)
        return result;
    staged.FinishLoadedPages(activePage);
    TakeContents(staged);
    result.bReplacedDocument = true;
    return result;
}

bool CZeltoDoc::ReadObjects(RecordWindow& window, qint64 start, const QString& documentFolder,
                            DocumentReadResult& result)
{
    const ObjectReadContext context{documentFolder};
    // Objects are constructed while a page view is current: the first new page stands in
    // until reading is over.
    struct CurrentPageDuringRead {
        CPageViewServices* previous = g_pActiveView;
        explicit CurrentPageDuringRead(CZeltoView* page) { g_pActiveView = page; }
        ~CurrentPageDuringRead() { g_pActiveView = previous; }
    } current(GetPage(0));
    auto stop = [&result](DocumentReadResult::Status status, const QString& detail) {
        result.status = status;
        result.detail = detail;
        return false;
    };
    // Far more than a tag and the largest fixed record: only arrays reach past it.
    constexpr qsizetype kAhead = qsizetype(64) << 10;
    // The objects in entry order, null for one not placed, for the block of kept details.
    std::vector<CDiagramObject*> entries;
    for (qint64 at = start;;) {
        QString readError;
        if (!window.Reach(at, kAhead, readError))
            return stop(DocumentReadResult::Status::CannotOpen, readError);
        if (window.Available(at) <= 0)
            return true;
        // An object whose reading fails while the window ends before the file does is read
        // again over twice the bytes, until it reads or the window holds the rest of the file.
        for (qsizetype ahead = kAhead;; ahead *= 2) {
            RecordReader in(window.At(at), window.Available(at));
            int32_t tag = 0;
            if (!in.ReadInt32(tag))
                return stop(DocumentReadResult::Status::Damaged,
                            QString("the file ends inside the object tag at byte %1").arg(at));
            if (tag == ObjectSupplements::kTag) {
                int32_t version = 0;
                int32_t length = 0;
                if (!in.ReadInt32(version) || !in.ReadInt32(length) || length < 0 || length > in.Remaining()) {
                    if (!window.ReachesEnd() && length >= 0) {
                        if (!window.Reach(at, ObjectSupplements::kHeaderSize + length, readError))
                            return stop(DocumentReadResult::Status::CannotOpen, readError);
                        continue;
                    }
                    return stop(DocumentReadResult::Status::Damaged,
                                QString("the file ends inside the kept object details at byte %1").arg(at));
                }
                // A later version's block is passed over: its objects read as their records say.
                QString error;
                if (version == ObjectSupplements::kVersion &&
                    !ObjectSupplements::ApplyPayload(window.At(at) + in.Position(), length, entries, error))
                    return stop(DocumentReadResult::Status::Damaged,
                                QString("the kept object details at byte %1: %2").arg(at).arg(error));
                at += in.Position() + length;
                break;
            }
            const ObjectKindRecord* kind = FindObjectKind(tag);
            if (!kind) {
                at += in.Position();  // an unknown tag is one word long
                break;
            }
            RecordView record;
            // A record cut short by the end of the file is dropped whole.
            if (!in.ReadRecord(kind->recordSize, record))
                return stop(DocumentReadResult::Status::Damaged,
                            QString("the file ends inside the object record at byte %1").arg(at));
            const ObjectRecordCodec* codec = FindObjectRecordCodec(tag);
            if (!codec)
                return stop(DocumentReadResult::Status::UnsupportedObject,
                            QString("objects of kind %1 (byte %2) cannot be read yet").arg(tag).arg(at));
            // Every stored number lies in its range before anything is built from it; a record
            // whose numbers all do is read where it lies in the file's bytes.
            QByteArray clampedCopy;
            const RecordView checkedRecord = CheckedObjectRecord(*codec, record, clampedCopy);
            QString error;
            std::unique_ptr<CDiagramObject> object(codec->read(checkedRecord, in, context, error));
            if ((!object || !error.isEmpty() || in.Failed()) && !window.ReachesEnd()) {
                if (!window.Reach(at, ahead * 2, readError))
                    return stop(DocumentReadResult::Status::CannotOpen, readError);
                continue;
            }
            if (!object)
                return stop(DocumentReadResult::Status::Damaged, QString("object at byte %1: %2").arg(at).arg(error));
            if (object->m_nLayer < 0 || object->m_nLayer > kMaxObjectLayer)
                return stop(DocumentReadResult::Status::Damaged,
                            QString("the object at byte %1 names layer %2").arg(at).arg(object->m_nLayer));
            const qint64 objectAt = at;
            at += in.Position();
            // One page takes every object; otherwise the object's page index decides.
            CZeltoView* page = GetPageCount() == 1 ? GetPage(0) : GetPage(object->m_nPage);
            if (!page) {
                ++result.nObjectsDropped;
                entries.push_back(nullptr);
                break;
            }
            CDiagramObject* placed = object.release();
            entries.push_back(placed);
            // An object on the only page belongs to it, whatever page it named, so that it stays
            // there once pages are added.
            placed->m_nPage = page->m_nPageIndex;
            page->m_objects.AddTail(placed);
            ++result.nObjectsRead;
            if (codec->afterPlaced)
                codec->afterPlaced(*placed, *page);
            // The object keeps what could be read of it; what follows it cannot be trusted.
            if (!error.isEmpty())
                return stop(DocumentReadResult::Status::Damaged, QString("object at byte %1: %2").arg(objectAt).arg(error));
            break;
        }
    }
}

void CZeltoDoc::FinishLoadedPages(int32_t activePage)
{
    bool htmlTooLong = false;
    for (CZeltoView* page : m_pages) {
        page->ReapplyImageAdjustments();
        page->InvalidateClient();
        page->UpdatePageLayout();
        // The page opens where it was stored, now that it has its size: kept inside the page
        // as any scroll is, and still written back as read until the user scrolls.
        page->ScrollToPosition(page->GetStoredScrollPosition());
        for (POSITION pos = page->m_objects.GetHeadPosition(); pos && !htmlTooLong;) {
            const auto* text = dynamic_cast<const CTextObject*>(page->m_objects.GetNext(pos));
            htmlTooLong = text && text->IsHtmlTextTooLong();
        }
    }
    // An HTML text too long to draw paints nothing; the user hears of it once, here.
    if (htmlTooLong)
        CTextObject::ReportHtmlTextTooLong();
    // The stored current page counts only when there is a choice; one that names no page
    // falls back to the first.
    m_nActivePage = GetPageCount() > 1 && activePage >= 0 && activePage < GetPageCount() ? activePage : 0;
}

// Autosave ----------------------------------------------------------------------------

namespace {
const QString kUntitledBackupBase = QStringLiteral("Untitled");
// Most editors that keep untitled backups in one folder at once.
constexpr int kMaxUntitledBackups = 100;

QString UntitledBackupName(int n)
{
    return (n == 1 ? kUntitledBackupBase : kUntitledBackupBase + QStringLiteral(" %1").arg(n)) + QStringLiteral(".qzp");
}

// Renames the backup at `path`, left by a run that ended without saving, after the time of
// its last write; the new path, empty when it could not be renamed.
QString SetAside(const QString& path)
{
    const QFileInfo backup(path);
    const QString base = backup.completeBaseName();
    const QString stamp = backup.lastModified().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= 100; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1-%2.qzp").arg(base, stamp)
                                    : QStringLiteral("%1-%2-%3.qzp").arg(base, stamp).arg(n);
        const QString target = backup.dir().filePath(name);
        if (!QFileInfo::exists(target) && QFile::rename(path, target))
            return target;
    }
    return {};
}
}

QString CZeltoDoc::AutoSaveFileName() const
{
    const QString title = m_strTitle.ToQString();
    if (title == kUntitledBackupBase)
        return m_strUntitledBackup.isEmpty() ? UntitledBackupName(1) : QFileInfo(m_strUntitledBackup).fileName();
    const QString folder = m_strFolder.ToQString();
    if (folder.isEmpty())
        return title;
    // Documents of one name in different folders keep backups of their own.
    const QByteArray key = QDir::cleanPath(QDir(folder).absolutePath()).toUtf8();
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(8));
    const QFileInfo name(title);
    return name.suffix().isEmpty() ? title + QLatin1Char('-') + tag
                                   : name.completeBaseName() + QLatin1Char('-') + tag + QLatin1Char('.') + name.suffix();
}

QString CZeltoDoc::AutoSaveFolder()
{
    const QString folder = GetProfileString(kSectionSetting, AppKey::AutoSavePath);
    if (!folder.isEmpty())
        return folder;
    return QFileInfo(AppPathForWrite(QStringLiteral("\\backup\\Untitled.qzp"))).absolutePath();
}

QString CZeltoDoc::ClaimUntitledBackup() const
{
    const QDir folder(AutoSaveFolder());
    // The options may have named another folder since the name was claimed.
    if (m_pUntitledLock && QFileInfo(m_strUntitledBackup).absoluteDir() == QDir(folder.absolutePath()))
        return {};
    m_pUntitledLock.reset();
    m_strUntitledBackup.clear();
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
        return {};
    for (int n = 1; n <= kMaxUntitledBackups; ++n) {
        const QString path = folder.absoluteFilePath(UntitledBackupName(n));
        auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        // Held for as long as the editor runs; a lock whose editor is gone is taken over.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        QString keptAside;
        // No running editor holds the name: a backup under it is the work of a run that
        // ended without saving. One that cannot be moved aside keeps its name, and this
        // editor takes the next.
        if (QFileInfo::exists(path) && (keptAside = SetAside(path)).isEmpty())
            continue;
        m_pUntitledLock = std::move(lock);
        m_strUntitledBackup = path;
        return keptAside;
    }
    return {};
}

bool CZeltoDoc::AutoSave() const
{
    const QString folder = AutoSaveFolder();
    QDir().mkdir(folder);
    g_strAutoSavePath = CString(folder);
    if (m_strTitle.ToQString() == kUntitledBackupBase) {
        ClaimUntitledBackup();
        // Every name is held by another editor: writing any of them would replace its work.
        if (!m_pUntitledLock)
            return false;
    }
    return WriteDocumentFile(CString(QDir(folder).filePath(AutoSaveFileName())));
}

// Clipboard ---------------------------------------------------------------------------

void CZeltoDoc::CopyToClipboard(const CDiagramObject& object)
{
    if (CDiagramObject* copy = CZeltoView::CopyObject(object))
        m_clipboard.push_back(copy);
}

void CZeltoDoc::ClearObjectClipboard()
{
    std::vector<CDiagramObject*> objects;
    objects.swap(m_clipboard);
    for (CDiagramObject* object : objects)
        delete object;
}
