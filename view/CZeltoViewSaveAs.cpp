// Saving the page or its selection: Save as Symbol, Save As Image, Save as Brush, the page
// drawn into a picture file or recorded as a metafile, and the Animated GIF Generator.
#include "view/CZeltoView.h"

#include "core/AppFolder.h"
#include "core/CDiagramObject.h"
#include "core/LibraryRecordFiles.h"
#include "document/CZeltoDoc.h"
#include "document/ExportSvgFile.h"
#include "document/PageImage.h"
#include "formats/gif/CAnimatedGIFDlg.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/EnhMetaFile.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Metafile.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/IODeviceStream.h"
#include "platform/gdiplus/ImageCodec.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/io/AtomicFileWriter.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <iterator>

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// Save As Image's filters, in the dialog's order, with the extension each one gives.
struct ImageFilter {
    const char* filter;
    const char* extension;
};
constexpr ImageFilter kImageFilters[] = {
    {"Bitmap image|*.bmp|", "bmp"}, {"JPEG image|*.jpg|", "jpg"}, {"SVG image|*.svg|", "svg"},
    {"GIF image|*.gif|", "gif"},    {"PNG image|*.png|", "png"},  {"Enhanced Metafile|*.emf|", "emf"},
};

// The brush libraries of Save as Brush: the file, its folder, and how far its thumbnails'
// numbers are moved from the record ids.
struct BrushLibrary {
    const char* file;
    const char* folder;
    int32_t thumbnailOffset;
};
constexpr BrushLibrary kBrushLibraries[] = {
    {"Brushes/Artistic/Artistic.bsh", "Brushes/Artistic", 0},
    {"Brushes/Bristle/bristle.bsh", "Brushes/Bristle", 10},
    {"Brushes/Scatter/Scatter.bsh", "Brushes/Scatter", 20},
};

constexpr const char* kSymbolLibrary = "Symbols/MyCreation.sbm";
constexpr const char* kSymbolPreviews = "Symbols/MyCreation";

// A library file named as it lies in the program folder; its records are read through the
// data layers and appended in the user's.
CString ProgramFile(const char* relative)
{
    return CString(QDir(AppFolders().ProgramFolder()).filePath(QString::fromLatin1(relative)));
}

bool EndsWith(const CString& path, const char* extension)
{
    return path.ToQString().endsWith(QString::fromLatin1(extension), Qt::CaseInsensitive);
}

// Encodes the picture with the encoder its name asks for and puts the file in place only
// when every byte was written.
BOOL SaveWholeFile(const CString& path, Gdiplus::Image& image)
{
    CLSID encoder;
    if (Gdiplus::GetEncoderClsidForFileName(path.ToQString(), &encoder) < 0)
        return FALSE;
    AtomicFileWriter file(path.ToQString());
    if (!file.open(QIODevice::WriteOnly))
        return FALSE;
    IODeviceStream stream(&file);
    if (image.Save(&stream, &encoder) != Gdiplus::Ok)
        return FALSE;
    return file.Commit();
}

// Sets a page flag for the time of one rendering; it is clear again afterwards.
class FlagScope {
public:
    FlagScope(BOOL& flag, BOOL value) : m_flag(flag) { m_flag = value; }
    ~FlagScope() { m_flag = FALSE; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    BOOL& m_flag;
};
}

BOOL CZeltoView::RenderPageToImage(const CString& path, QString* pLeftOut)
{
    const QString suffix = QFileInfo(path.ToQString()).suffix().toUpper();
    const QImage image = RenderPageImage(*this, pLeftOut, suffix.toLatin1().constData());
    if (image.isNull())
        return FALSE;
    if (EndsWith(path, "png") || EndsWith(path, "gif"))
        return SaveImageWithTransparency(path, image);
    Gdiplus::Bitmap bitmap(image);
    return SaveWholeFile(path, bitmap);
}

BOOL CZeltoView::SaveImageWithTransparency(const CString& path, const QImage& image)
{
    if (image.isNull())
        return FALSE;
    // Two pixels in from the corner of the object area: the white ground where it is empty.
    const QRgb ground = image.rect().contains(4, 4) ? image.pixel(4, 4) | 0xFF000000u : 0xFFFFFFFFu;
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    if (pixels.isNull())
        return FALSE;
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            row[x] = (row[x] | 0xFF000000u) == ground ? row[x] & 0x00FFFFFFu : row[x] | 0xFF000000u;
    }
    Gdiplus::Bitmap bitmap(pixels);
    return SaveWholeFile(path, bitmap);
}

namespace {

// Draws the page's objects (only the selected ones with the selection-only flag) into the
// recording, on every layer, each with its own draw-into-graphics operation.
void RecordObjects(CZeltoView& view, Gdiplus::Metafile& metafile)
{
    CPageViewServices* const previous = g_pActiveView;
    g_pActiveView = &view;
    {
        Gdiplus::Graphics graphics(&metafile);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeBilinear);
        graphics.SetTextContrast(50);
        for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* o = AsObject(view.m_objects.GetNext(pos));
            if (o && (!view.m_bSelectionOnly || o->m_bSelected))
                o->DrawToGraphics(&graphics);
        }
    }
    g_pActiveView = previous;
}

} // namespace

BOOL CZeltoView::SaveAsEmf(const CString& path)
{
    if (path.IsEmpty() || !EndsWith(path, "emf"))
        return FALSE;
    // No frame of its own: the picture is as large as what is drawn. The file is written
    // when the recording ends with its Graphics.
    CDC reference;
    bool empty = false;
    {
        Gdiplus::Metafile metafile(path.ToQString(), &reference, Gdiplus::EmfTypeEmfPlusDual);
        RecordObjects(*this, metafile);
        if (!metafile.RecordingWritten())
            return FALSE;
        const Emf::EnhMetaFile* written = metafile.GetEnhMetaFile();
        empty = !written || written->Frame().right <= written->Frame().left || written->Frame().bottom <= written->Frame().top;
    }
    if (!empty)
        return TRUE;
    // A page that draws nothing is a picture of the page's area, which other programs open
    // where they refuse a picture of no size.
    const CRect page = GetPageRect();
    Gdiplus::Metafile framed(path.ToQString(), &reference,
                             Gdiplus::RectF(0.0f, 0.0f, float(std::max(page.Width(), 1)), float(std::max(page.Height(), 1))),
                             Gdiplus::MetafileFrameUnitPixel, Gdiplus::EmfTypeEmfPlusDual);
    RecordObjects(*this, framed);
    return framed.RecordingWritten();
}


void CZeltoView::OnSaveAsImage()
{
    QString filter;
    for (const ImageFilter& f : kImageFilters)
        filter += QString::fromLatin1(f.filter);
    CFileDialog dlg(FALSE, CString(), CString(), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER, CString(filter),
                    nullptr);
    dlg.m_ofn.nFilterIndex = 1;
    if (dlg.DoModal() != IDOK)
        return;
    const int index = std::clamp(int(dlg.m_ofn.nFilterIndex), 1, int(std::size(kImageFilters))) - 1;
    const QString extension = QString::fromLatin1(kImageFilters[index].extension);
    const QString typed = dlg.GetPathName().ToQString();
    const CString path(WithExtension(typed, QStringLiteral(".") + extension));
    if (!MayWrite(typed, path.ToQString()))
        return;
    BOOL written = FALSE;
    QString leftOut;
    {
        FlagScope selection(m_bSelectionOnly, CountSelected() > 0);
        FlagScope output(m_bOutputRender, TRUE);
        if (extension == QLatin1String("emf"))
            written = SaveAsEmf(path);
        else if (extension == QLatin1String("svg"))
            written = ExportSvgPage(*this, path.ToQString(), m_bSelectionOnly, g_pDoc ? g_pDoc->m_nPageWidth : m_sizePage.cx,
                                    g_pDoc ? g_pDoc->m_nPageHeight : m_sizePage.cy);
        else
            written = RenderPageToImage(path, &leftOut);
    }
    if (!written)
        AfxMessageBox(CString(QStringLiteral("Cannot save %1.").arg(QDir::toNativeSeparators(path.ToQString()))),
                      MB_OK | MB_ICONEXCLAMATION);
    else if (!leftOut.isEmpty())
        AfxMessageBox(CString(PageOnlyMessage(path.ToQString(), leftOut)), MB_OK | MB_ICONINFORMATION);
}

void CZeltoView::OnSaveAsSymbol()
{
    Gdiplus::GraphicsPath combined;
    CRect united;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bSelected || (o->m_nKind != OBJ_SHAPE && o->m_nKind != OBJ_CURVE))
            continue;
        Gdiplus::GraphicsPath outline;
        o->RebuildPath(&outline);
        // Curves keep their points relative to their bounds.
        if (o->m_nKind == OBJ_CURVE) {
            Gdiplus::Matrix move;
            move.Translate(float(o->m_rcBounds.left), float(o->m_rcBounds.top));
            outline.Transform(&move);
        }
        combined.AddPath(&outline, FALSE);
        const CRect bounds = o->GetBoundingRect();
        if (united.IsRectEmpty())
            united = bounds;
        else
            united.UnionRect(united, bounds);
    }
    const int32_t n = combined.GetPointCount();
    if (n >= kMaxRecordPoints)
        return;
    g_symbolRecord = SymbolFileRecord();
    const std::vector<Gdiplus::PointF>& points = combined.Points();
    const std::vector<BYTE>& types = combined.Types();
    for (int32_t i = 0; i < n; ++i) {
        g_symbolRecord.points[i] = Gdiplus::PointF(points[size_t(i)].X - float(united.left), points[size_t(i)].Y - float(united.top));
        g_symbolRecord.types[i] = types[size_t(i)];
    }
    g_symbolRecord.count = n;
    const CString library = ProgramFile(kSymbolLibrary);
    const int32_t id = GetMaxSymbolRecordId(library) + 1;
    g_symbolRecord.id = id;
    if (!AppendSymbolRecord(library))
        return;
    const QString preview = AppPathForWrite(QStringLiteral("%1/%2.png").arg(QString::fromLatin1(kSymbolPreviews)).arg(id));
    FlagScope selection(m_bSelectionOnly, TRUE);
    FlagScope output(m_bOutputRender, TRUE);
    RenderPageToImage(CString(preview));
}

void CZeltoView::SaveAsBrush(int library)
{
    if (library < 0 || library >= int(std::size(kBrushLibraries)))
        return;
    const BrushLibrary& brushes = kBrushLibraries[library];
    const CString file = ProgramFile(brushes.file);
    {
        const int32_t n = GetMaxBrushRecordId(file) + brushes.thumbnailOffset;
        const QString thumbnail = AppPathForWrite(QStringLiteral("%1/%2.png").arg(QString::fromLatin1(brushes.folder)).arg(n + 1));
        FlagScope selection(m_bSelectionOnly, TRUE);
        FlagScope output(m_bOutputRender, TRUE);
        RenderPageToImage(CString(thumbnail));
    }
    // The selected curves' box, and their outlines moved into it.
    int32_t left = 10000, top = 10000, right = 0, bottom = 0;
    bool anyCurve = false;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        const CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bSelected || o->m_nKind != OBJ_CURVE)
            continue;
        anyCurve = true;
        left = std::min(left, o->m_rcBounds.left);
        top = std::min(top, o->m_rcBounds.top);
        right = std::max(right, o->m_rcBounds.right);
        bottom = std::max(bottom, o->m_rcBounds.bottom);
    }
    Gdiplus::GraphicsPath combined;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bSelected || o->m_nKind != OBJ_CURVE)
            continue;
        Gdiplus::GraphicsPath outline;
        o->RebuildPath(&outline);
        Gdiplus::Matrix move;
        move.Translate(float(o->m_rcBounds.left - left), float(o->m_rcBounds.top - top));
        outline.Transform(&move);
        combined.AddPath(&outline, FALSE);
    }
    const int32_t n = combined.GetPointCount();
    if (n >= kMaxRecordPoints)
        return;
    auto record = std::make_unique<BrushFileRecord>();
    record->id = GetMaxBrushRecordId(file) + 1;
    record->count = n;
    // Without a curve the record holds no points and no box.
    record->width = anyCurve ? float(right - left) : 0.0f;
    record->height = anyCurve ? float(bottom - top) : 0.0f;
    std::copy(combined.Points().begin(), combined.Points().end(), record->points);
    std::copy(combined.Types().begin(), combined.Types().end(), record->types);
    AppendBrushRecord(file, *record);
}

void CZeltoView::OnAnimatedGif()
{
    CAnimatedGIFDlg dlg;
    dlg.DoModal();
}
