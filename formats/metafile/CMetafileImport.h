#pragma once
// Reads an EMF or WMF file (a WMF is converted to EMF first) and turns its drawing records,
// in file order, into import elements: ellipses, circles, polygons, polylines, Bezier
// chains, rectangles and typed paths, positions mapped through the window and viewport
// extents the file sets. It keeps only a small drawing state (the mapping, the last pen and
// brush created and whether they are in use, the current path, the clip rectangle) and
// builds no page objects.
#include "formats/CElement.h"
#include "formats/ImportReport.h"
#include "formats/metafile/MetafileClipping.h"
#include "platform/gdi/EnhMetaFile.h"
#include "platform/mfc/CString.h"

#include <QHash>

#include <optional>

class CMetafileImport {
public:
    // File kinds (m_nKind).
    static constexpr int32_t kNothingLoaded = 0x1000;
    static constexpr int32_t kCannotOpen = 0x2000;
    // Points an import takes at the most: a file may repeat its path into every element.
    static constexpr size_t kMaxPoints = 4000000;
    // Elements an import takes at the most: rectangles, ellipses, chords and pies carry no
    // points, and the file cap alone admits millions of them.
    static constexpr size_t kMaxElements = 1000000;

    CMetafileImport() = default;
    ~CMetafileImport();
    CMetafileImport(const CMetafileImport&) = delete;
    CMetafileImport& operator=(const CMetafileImport&) = delete;

    // Loads the file and hands each record to HandleRecord; a file that cannot be read gives
    // no element. m_report says why a file was refused and what the reading left out.
    void Import(const CString& path);
    // Forgets the path and the loaded metafile; the elements stay.
    void Clear();
    // TRUE when a metafile is loaded already or the file is an EMF or a WMF.
    BOOL Load();
    // The file's kind by content: kCannotOpen, 0 (none), 1 (EMF) or 2 (WMF).
    static int32_t DetectKind(const CString& path);
    static int EnumRecordProc(HDC dc, void* handles, const Emf::EmfRecord& record, int objects, void* importer);
    // Updates the drawing state and appends the record's element, if it makes one.
    void HandleRecord(const Emf::EmfRecord& record);

    CElementList m_elements;
    int32_t m_nKind = kNothingLoaded;
    HENHMETAFILE m_hEmf = nullptr;
    CString m_strPath;
    float m_fWindowExtX = 8800.0f, m_fWindowExtY = 8800.0f;
    float m_fViewportExtX = 1000.0f, m_fViewportExtY = 1000.0f;
    float m_fWindowOrgX = 0.0f, m_fWindowOrgY = 0.0f;
    QString m_strPathTypes;
    QString m_strPathPoints;
    CElement* m_pLastElement = nullptr;
    QString m_strFill;
    BOOL m_bFill = FALSE;
    BOOL m_bStroke = FALSE;
    QString m_strStroke;
    QString m_strStrokeWidth;
    // The points this import may still take in all (kMaxPoints unless a test lowers it).
    size_t m_nMaxPoints = kMaxPoints;
    // The elements this import takes (kMaxElements unless a test lowers it).
    size_t m_nMaxElements = kMaxElements;
    ImportReport m_report;

private:
    float MapX(double x) const { return float((float(x) - m_fWindowOrgX) * m_fViewportExtX / m_fWindowExtX); }
    float MapY(double y) const { return float((float(y) - m_fWindowOrgY) * m_fViewportExtY / m_fWindowExtY); }
    // Lengths scale with the mapping but take no part of the origin.
    float ScaleX(double v) const { return std::fabs(float(v) * m_fViewportExtX / m_fWindowExtX); }
    float ScaleY(double v) const { return std::fabs(float(v) * m_fViewportExtY / m_fWindowExtY); }
    // Whether another element fits; once the import has its elements the cut is noted.
    bool HasRoom();
    CElement* Append(const QString& tag);
    void AddStyle(CElement& element) const;
    // False once the import has taken its points; the cut is noted.
    bool TakePoints(size_t count);
    void NotePointsCut();
    void Select(uint32_t handle);
    void Delete(uint32_t handle);
    void AddPathPoints(const Emf::EmfRecord& record, bool sixteen, int type);
    void AddPoly(const Emf::EmfRecord& record, bool sixteen, const char* tag, bool styled);
    void AddPolyPoly(const Emf::EmfRecord& record, bool sixteen, bool polygons);
    void AddBoxElement(const Emf::EmfRecord& record, uint32_t type);

    MetafileClip::Figure Map(const std::vector<Emf::PointL>& points) const;
    // Where the mapped points lie against the clip rectangle; Inside when there is none.
    MetafileClip::Overlap ClipOverlap(const MetafileClip::Figure& points);
    // Appends the cut figures: one "path" of them all, or one element of `tag` each.
    void AppendFigures(const QString& tag, const std::vector<MetafileClip::Figure>& figures, bool closed, bool styled);
    // The closed figures cut to the clip rectangle; the ones with no area left go.
    std::vector<MetafileClip::Figure> ClipRings(const std::vector<MetafileClip::Figure>& rings) const;
    bool ClipPath();
    void IntersectClip(const QRectF& rect);
    void RestoreState(int32_t which);

    // What each created object is: a pen or a brush, and whether it draws nothing.
    struct ObjectFacts {
        bool pen = false;
        bool null = false;
    };
    QHash<uint32_t, ObjectFacts> m_objects;
    // The handles selected as pen and as brush: deleting one of them ends its selection only.
    static constexpr uint32_t kNoSelection = ~0u;
    uint32_t m_nSelectedPen = kNoSelection;
    uint32_t m_nSelectedBrush = kNoSelection;
    bool m_bNullBrush = false;
    bool m_bNullPen = false;
    size_t m_nPoints = 0;
    size_t m_nPathPointCount = 0;
    // The clip rectangle in page units (none: the whole drawing shows) and the ones saved
    // with the device context. A rectangle with a negative side lets nothing through.
    std::optional<QRectF> m_clip;
    std::vector<std::optional<QRectF>> m_savedClips;
};

// The WMF file at `path` (placeable or not) as an enhanced metafile, or null. The caller
// frees it with DeleteEnhMetaFile.
HENHMETAFILE ConvertWmfFile(const CString& path);
// WMF bytes with or without a placeable header as an enhanced metafile, or null.
HENHMETAFILE ConvertWmfBits(const BYTE* bytes, size_t size);
