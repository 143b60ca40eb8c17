#pragma once
// The frame every drawing import runs in: one creation step on the page view, each element
// handed in list order to the builder of its tag (tags compared without regard to case), the
// step counted once, also when nothing was built. The SVG, DXF and metafile importers each
// give a reader and a table of tags and builders.
#include "formats/CElement.h"

class CDiagramObject;
class CPageViewServices;

template <class Reader>
struct ImportTagRow {
    const char* tag;
    void (*build)(Reader& reader, const CElement& element, CPageViewServices& view);
};

// Opens the step (action 4, creation) and closes it; the importers call the pair around their
// builders, RunImportFrame does it for them.
void BeginImportStep(CPageViewServices& view);
void EndImportStep(CPageViewServices& view);
// The row of `tag`, compared without regard to case; null when no row has it.
template <class Reader, size_t N>
const ImportTagRow<Reader>* FindImportRow(const ImportTagRow<Reader> (&rows)[N], const QString& tag)
{
    for (const ImportTagRow<Reader>& row : rows)
        if (tag.compare(QLatin1String(row.tag), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

template <class Reader, size_t N>
void RunImportFrame(CPageViewServices& view, Reader& reader, const CElementList& elements,
                    const ImportTagRow<Reader> (&rows)[N])
{
    BeginImportStep(view);
    for (const auto& element : elements)
        if (const ImportTagRow<Reader>* row = FindImportRow(rows, element->m_strTag))
            row->build(reader, *element, view);
    EndImportStep(view);
}

// The same, each element freed as soon as its builder is done with it: a drawing of a hundred
// thousand elements then hands their memory to the objects built after them. The list is left
// empty.
template <class Reader, size_t N>
void RunImportFrameReleasing(CPageViewServices& view, Reader& reader, CElementList& elements,
                             const ImportTagRow<Reader> (&rows)[N])
{
    BeginImportStep(view);
    for (auto& element : elements) {
        if (const ImportTagRow<Reader>* row = FindImportRow(rows, element->m_strTag))
            row->build(reader, *element, view);
        element.reset();
    }
    elements.clear();
    EndImportStep(view);
}

class CString;
class CZeltoView;
class ImportReport;
// Runs `importInto` on the document's active page, repaints the page and then shows in one
// message what the import left out and why (ShowImportReport); nothing without a page.
void ImportOntoActivePage(const CString& path,
                          void (*importInto)(CZeltoView& view, const CString& path, ImportReport& report));
// Runs `importInto` on `page`. When memory runs out on the way, what it built is taken back
// (the page's objects, layers and undo history are as they were), the report says the drawing
// is too large to import, and the answer is false.
bool ImportOrTakeBack(CZeltoView& page, const CString& path,
                      void (*importInto)(CZeltoView& view, const CString& path, ImportReport& report),
                      ImportReport& report);
// Tells the user what the import of `path` left out, or why it read nothing; no message when
// the whole file came in.
void ShowImportReport(const ImportReport& report, const CString& path);

// Puts a built object on the view's page: its page and current layer, the tail of the object
// list, recorded before and after in the open step. The view owns it from here on.
void PlaceImportedObject(CPageViewServices& view, CDiagramObject* object);
// The same on the given layer of the page.
void PlaceImportedObject(CPageViewServices& view, CDiagramObject* object, int32_t layer);
