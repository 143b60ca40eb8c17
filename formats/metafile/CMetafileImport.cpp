/*
 * Turns the records of an EMF or WMF metafile into a flat list of CElement shapes. Import loads
 * the file, converting a WMF to EMF first, and the enumeration hands the records to HandleRecord.
 * State records update the mapping, the pen and brush, the clip and the path being gathered; shape
 * records map their points, test them against the clip and append what is left within the element
 * and point limits. m_pLastElement ties a shape to a flood fill record that follows it, so it is
 * cleared where a shape is not painted. Whatever is left out is told to m_report.
 */
#include "formats/metafile/CMetafileImport.h"

#include "platform/gdi/WmfTranslation.h"

#include <algorithm>
#include <cmath>

using namespace Emf;

namespace {

// Reals as "%f" writes them, whatever the user's locale.
void AppendNumber(QString& out, float v)
{
    out += QString::number(double(v), 'f', 6);
    // The comma follows each number, the last one too, so texts can be joined by plain appending;
    // ClipPath skips the empty part this leaves when it splits them.
    out += u',';
}

QString RgbText(COLORREF c)
{
    // A COLORREF keeps red in its lowest byte: 0x00804020 becomes RGB(32,64,128).
    return QStringLiteral("RGB(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

QString Number(float v) { return QString::number(double(v), 'f', 6); }

QString PointsText(const MetafileClip::Figure& points)
{
    QString text;
    text.reserve(qsizetype(points.size()) * 24);
    for (const QPointF& p : points) {
        AppendNumber(text, float(p.x()));
        AppendNumber(text, float(p.y()));
    }
    return text;
}

// The point types of one figure of `n` points: a start, lines, and a close on the last one.
void AppendFigureTypes(QString& types, size_t n, bool closed)
{
    // Three points of a closed figure give 0,1,129, and of an open one 0,1,1. A single point is
    // just a start, closed or not.
    for (size_t i = 0; i < n; ++i)
        types += i == 0 ? QStringLiteral("0,") : (closed && i + 1 == n) ? QStringLiteral("129,") : QStringLiteral("1,");
}

constexpr uint32_t kNullPenStyle = 5;
// EMR_SMALLTEXTOUT, text at a point with no EMRTEXT of its own.
constexpr uint32_t kSmallTextOut = 108;

// Whether a text record draws at least one character: its count, where the record holds it.
bool DrawsText(const EmfRecord& r, uint32_t type)
{
    // The Has test comes before each read, so a record too short to hold its count is taken as
    // drawing no text.
    switch (type) {
    case EMR_EXTTEXTOUTA:
    case EMR_EXTTEXTOUTW: return r.Has(44, 4) && r.U32(44) > 0;
    case EMR_POLYTEXTOUTA:
    case EMR_POLYTEXTOUTW: return r.Has(36, 4) && r.U32(36) > 0;
    case kSmallTextOut: return r.Has(16, 4) && r.U32(16) > 0;
    default: return false;
    }
}

} // namespace

CMetafileImport::~CMetafileImport()
{
    DeleteEnhMetaFile(m_hEmf);
    m_hEmf = nullptr;
    m_elements.clear();
}

void CMetafileImport::Import(const CString& path)
{
    m_strPath = path;
    if (!Load()) {
        m_report.Refuse(m_nKind == kCannotOpen ? QStringLiteral("The file cannot be opened.")
                                               : QStringLiteral("The file is not an EMF or WMF metafile."));
        return;
    }
    // Load succeeds once the kind is recognised, even if no handle came out of it, so a null
    // handle here means a known format with unreadable contents.
    if (!m_hEmf) {
        m_report.Refuse(QStringLiteral("The metafile is damaged: its header cannot be read."));
        return;
    }
    // The frame the records are walked under; the reader maps by the file's own extents.
    const RectL frame{0, 0, 3024, 1860};
    // The importer passes itself as the callback's user pointer; EnumRecordProc casts it back.
    EnumEnhMetaFile(nullptr, m_hEmf, &CMetafileImport::EnumRecordProc, this, &frame);
    if (m_hEmf->RecordsEndEarly())
        m_report.NoteCut(QStringLiteral("The metafile's records stop at a damaged record before the end of the "
                                        "drawing; what follows it was left out."));
}

// Needed before another file is imported, since Load keeps a handle it already has and does not
// look at the new path. The shapes built so far stay in m_elements.
void CMetafileImport::Clear()
{
    m_strPath = CString();
    DeleteEnhMetaFile(m_hEmf);
    m_hEmf = nullptr;
    m_nKind = kNothingLoaded;
}

BOOL CMetafileImport::Load()
{
    if (m_hEmf)
        return TRUE;
    m_nKind = DetectKind(m_strPath);
    // Only the low four bits tell EMF from WMF.
    switch (m_nKind & 0x0F) {
    case kKindEmf: m_hEmf = GetEnhMetaFileW(m_strPath.ToQString()); return TRUE;
    case kKindWmf: m_hEmf = ConvertWmfFile(m_strPath); return TRUE;
    default: return FALSE;
    }
}

int32_t CMetafileImport::DetectKind(const CString& path) { return DetectMetafileKindOfFile(path.ToQString()); }

int CMetafileImport::EnumRecordProc(HDC, void*, const EmfRecord& record, int, void* importer)
{
    static_cast<CMetafileImport*>(importer)->HandleRecord(record);
    // A nonzero result keeps the enumeration going, so a record that HandleRecord ignores does not
    // end the import.
    return 1;
}

HENHMETAFILE ConvertWmfFile(const CString& path)
{
    std::vector<uint8_t> bytes;
    // A file that cannot be read gives a null handle, which Import then reports as damaged.
    if (!ReadMetafileBytes(path.ToQString(), bytes))
        return nullptr;
    return ConvertWmfBits(bytes.data(), bytes.size());
}

// The release hands ownership to the caller as a bare handle, to be ended with DeleteEnhMetaFile.
HENHMETAFILE ConvertWmfBits(const BYTE* bytes, size_t size) { return ConvertWmfBytes(bytes, size).release(); }

bool CMetafileImport::HasRoom()
{
    if (m_elements.size() < m_nMaxElements)
        return true;
    // A fill record after a shape left out fills nothing.
    m_pLastElement = nullptr;
    m_report.NoteCut(QStringLiteral("The drawing holds more than %1 shapes; the rest were left out.")
                         .arg(ImportReport::Count(qint64(m_nMaxElements))));
    return false;
}

CElement* CMetafileImport::Append(const QString& tag)
{
    // The list holds pointers, so m_pLastElement stays valid when the vector grows and moves its
    // contents.
    m_elements.push_back(std::make_unique<CElement>(tag));
    m_pLastElement = m_elements.back().get();
    return m_pLastElement;
}

// A brush or pen that draws nothing gives "none", so that the element is left unfilled or
// without an outline instead of taking the colour of the last one created.
void CMetafileImport::AddStyle(CElement& e) const
{
    // An empty text means no brush has been created yet, and m_bFill is off once the selected
    // brush is deleted. In both cases the attribute is left out altogether, which is different
    // from "none".
    if (!m_strFill.isEmpty() && m_bFill)
        e.AddAttribute(QStringLiteral("fill"), m_bNullBrush ? QStringLiteral("none") : m_strFill);
    if (!m_strStroke.isEmpty() && m_bStroke)
        e.AddAttribute(QStringLiteral("stroke"), m_bNullPen ? QStringLiteral("none") : m_strStroke);
    if (!m_strStrokeWidth.isEmpty() && m_bStroke && !m_bNullPen)
        e.AddAttribute(QStringLiteral("stroke-width"), m_strStrokeWidth);
}

bool CMetafileImport::TakePoints(size_t count)
{
    // Compared with the room left instead of adding first, so a huge count cannot wrap round; the
    // min keeps the subtraction from going below zero. With a limit of 1000 and 900 used, a shape
    // of 200 points is refused whole and the 900 stands, so a later shape of 50 still fits.
    if (count > m_nMaxPoints - std::min(m_nPoints, m_nMaxPoints)) {
        NotePointsCut();
        return false;
    }
    m_nPoints += count;
    return true;
}

void CMetafileImport::NotePointsCut()
{
    m_report.NoteCut(QStringLiteral("The drawing holds more than %1 points; the shapes past them were left out.")
                         .arg(ImportReport::Count(qint64(m_nMaxPoints))));
}

void CMetafileImport::Select(uint32_t handle)
{
    m_bFill = !m_strFill.isEmpty();
    m_bStroke = !m_strStroke.isEmpty();
    if (handle & kStockObject) {
        // GDI numbers its stock brushes 0 to 5 and its stock pens 6 to 8, with the null one last
        // in each group, so two comparisons sort them: 0x80000008 is the null pen. Stock fonts and
        // palettes lie above and change neither selection.
        const uint32_t n = handle & ~kStockObject;
        if (n <= Emf::NULL_BRUSH) {
            m_bNullBrush = n == Emf::NULL_BRUSH;
            m_nSelectedBrush = handle;
        } else if (n <= Emf::NULL_PEN) {
            m_bNullPen = n == Emf::NULL_PEN;
            m_nSelectedPen = handle;
        }
        return;
    }
    // Only pens and brushes are entered in m_objects, so selecting a font or any other object ends
    // here.
    const auto it = m_objects.constFind(handle);
    if (it == m_objects.constEnd())
        return;
    (it->pen ? m_bNullPen : m_bNullBrush) = it->null;
    (it->pen ? m_nSelectedPen : m_nSelectedBrush) = handle;
}

// With pen 1 selected, then pen 2, deleting pen 1 leaves the outline on because m_nSelectedPen is
// already 2.
void CMetafileImport::Delete(uint32_t handle)
{
    // Programs select the new pen or brush before they delete the old one: only the deleted
    // object's own selection ends.
    if (handle == m_nSelectedPen) {
        m_bStroke = FALSE;
        m_nSelectedPen = kNoSelection;
    }
    if (handle == m_nSelectedBrush) {
        m_bFill = FALSE;
        m_nSelectedBrush = kNoSelection;
    }
    // Metafiles reuse handle numbers. A font created later under this number would otherwise be
    // taken for the old pen or brush when it is selected.
    m_objects.remove(handle);
}

void CMetafileImport::AddPathPoints(const EmfRecord& r, bool sixteen, int type)
{
    std::vector<PointL> points;
    // A poly record has its bounds at 8, the point count at 24 and the points from 28; `sixteen`
    // picks 16-bit coordinates.
    if (!r.ReadPoints(24, 28, sixteen, points))
        return;
    // The path under construction is held to the point limit by its own counter. It is charged to
    // the drawing's total only at EMR_ENDPATH, so a path that is begun and dropped costs nothing.
    // A record that does not fit is left out whole, which keeps points and types in step.
    if (points.size() > m_nMaxPoints - std::min(m_nPathPointCount, m_nMaxPoints)) {
        NotePointsCut();
        return;
    }
    const QString typeText = QString::number(type) + u',';
    for (const PointL& p : points) {
        AppendNumber(m_strPathPoints, MapX(p.x));
        AppendNumber(m_strPathPoints, MapY(p.y));
        m_strPathTypes += typeText;
    }
    m_nPathPointCount += points.size();
}

void CMetafileImport::AddPoly(const EmfRecord& r, bool sixteen, const char* tag, bool styled)
{
    std::vector<PointL> points;
    if (!r.ReadPoints(24, 28, sixteen, points))
        return;
    // The clip is kept in mapped coordinates, so points are mapped before they are compared with
    // it.
    const MetafileClip::Figure mapped = Map(points);
    switch (ClipOverlap(mapped)) {
    case MetafileClip::Overlap::Outside: return;
    case MetafileClip::Overlap::Crosses: {
        const QString name = QLatin1String(tag);
        if (name == u"polygon") {
            // A polygon is cut as a ring, so its outline closes along the clip edge; lines below
            // are cut into open pieces instead.
            AppendFigures(name, ClipRings({mapped}), true, styled);
            return;
        }
        // Cut lines are straight pieces; a cut Bezier chain is one no longer.
        const MetafileClip::Figure line = name == u"besier" ? MetafileClip::FlattenBeziers(mapped) : mapped;
        AppendFigures(QStringLiteral("polyline"), MetafileClip::ClipLine(line, *m_clip), false, false);
        return;
    }
    case MetafileClip::Overlap::Inside: break;
    }
    // The element limit is asked first, so a shape refused by it does not use up points. The order
    // is the same wherever both are checked.
    if (!HasRoom() || !TakePoints(points.size()))
        return;
    const QString text = PointsText(mapped);
    CElement* e = Append(QLatin1String(tag));
    e->AddAttribute(QStringLiteral("points"), text);
    if (styled)
        AddStyle(*e);
}

void CMetafileImport::AddPolyPoly(const EmfRecord& r, bool sixteen, bool polygons)
{
    std::vector<uint32_t> counts;
    std::vector<PointL> points;
    if (!r.ReadPolyPoints(sixteen, counts, points))
        return;
    // The overlap is tested for all figures together: if one of them crosses the clip, the whole
    // record takes the cutting branch.
    const MetafileClip::Figure mapped = Map(points);
    switch (ClipOverlap(mapped)) {
    case MetafileClip::Overlap::Outside: return;
    case MetafileClip::Overlap::Crosses: {
        std::vector<MetafileClip::Figure> figures;
        // Start of the current figure in the joined point list: counts 3 and 4 slice it into [0,
        // 3) and [3, 7). The counts must not add up to more than the points read.
        size_t at = 0;
        for (uint32_t n : counts) {
            figures.emplace_back(mapped.begin() + qsizetype(at), mapped.begin() + qsizetype(at + n));
            at += n;
        }
        if (polygons) {
            AppendFigures(QStringLiteral("path"), ClipRings(figures), true, true);
        } else {
            std::vector<MetafileClip::Figure> pieces;
            // One line may leave and re-enter the clip, so a figure can yield several pieces, or
            // none.
            for (const MetafileClip::Figure& f : figures)
                for (MetafileClip::Figure& piece : MetafileClip::ClipLine(f, *m_clip))
                    pieces.push_back(std::move(piece));
            AppendFigures(QStringLiteral("path"), pieces, false, false);
        }
        return;
    }
    case MetafileClip::Overlap::Inside: break;
    }
    if (!HasRoom() || !TakePoints(points.size()))
        return;
    const QString text = PointsText(mapped);
    QString types;
    types.reserve(qsizetype(points.size()) * 2);
    // Types are written in the order of the points, so entry k belongs to point k. Closed figures
    // of 3 and 2 points give 0,1,129,0,129.
    for (uint32_t n : counts)
        AppendFigureTypes(types, n, polygons);
    CElement* e = Append(QStringLiteral("path"));
    e->AddAttribute(QStringLiteral("points"), text);
    e->AddAttribute(QStringLiteral("pathtype"), types);
    if (polygons)
        AddStyle(*e);
}

MetafileClip::Figure CMetafileImport::Map(const std::vector<PointL>& points) const
{
    MetafileClip::Figure mapped;
    mapped.reserve(points.size());
    for (const PointL& p : points)
        mapped.emplace_back(MapX(p.x), MapY(p.y));
    return mapped;
}

MetafileClip::Overlap CMetafileImport::ClipOverlap(const MetafileClip::Figure& points)
{
    // Without a clip the answer is Inside, so Crosses implies that m_clip is set. The cutting
    // branches depend on this when they dereference it.
    const auto overlap = m_clip ? MetafileClip::Test(*m_clip, points) : MetafileClip::Overlap::Inside;
    // Nothing of the shape is painted: a fill record after it fills nothing either.
    if (overlap == MetafileClip::Overlap::Outside)
        m_pLastElement = nullptr;
    return overlap;
}

// Must be called with a clip set. Rings cut down to fewer than three points enclose nothing and
// are dropped.
std::vector<MetafileClip::Figure> CMetafileImport::ClipRings(const std::vector<MetafileClip::Figure>& rings) const
{
    std::vector<MetafileClip::Figure> out;
    for (const MetafileClip::Figure& ring : rings) {
        MetafileClip::Figure cut = MetafileClip::ClipRing(ring, *m_clip);
        if (cut.size() >= 3)
            out.push_back(std::move(cut));
    }
    return out;
}

void CMetafileImport::AppendFigures(const QString& tag, const std::vector<MetafileClip::Figure>& figures, bool closed,
                                    bool styled)
{
    // Until a piece is appended nothing is left for a fill record to fill.
    m_pLastElement = nullptr;
    auto add = [&](const MetafileClip::Figure& points, const QString* types) {
        // Each piece is checked against the limits by itself, since cutting changes both the
        // number of shapes and the number of points.
        if (!HasRoom() || !TakePoints(points.size()))
            return false;
        CElement* e = Append(tag);
        e->AddAttribute(QStringLiteral("points"), PointsText(points));
        if (types)
            e->AddAttribute(QStringLiteral("pathtype"), *types);
        if (styled)
            AddStyle(*e);
        return true;
    };
    // Polygons and polylines become one element for each figure and stop at the first one refused.
    // A path joins its figures in a single element, so rings that lie inside one another stay one
    // shape.
    if (tag != u"path") {
        for (const MetafileClip::Figure& f : figures)
            if (!add(f, nullptr))
                return;
        return;
    }
    // When nothing survived the cut, no empty path element is made.
    if (figures.empty())
        return;
    MetafileClip::Figure all;
    QString types;
    for (const MetafileClip::Figure& f : figures) {
        all.insert(all.end(), f.begin(), f.end());
        AppendFigureTypes(types, f.size(), closed);
    }
    add(all, &types);
}

void CMetafileImport::IntersectClip(const QRectF& rect)
{
    // No clip stands for the whole drawing, so the first rectangle is taken as it is. Later ones
    // only narrow it: 0..100 cut with 150..200 leaves left 150 and right 100, a width of -50.
    if (!m_clip) {
        m_clip = rect;
        return;
    }
    // Corners kept as they fall: no overlap gives a negative side, which lets nothing through.
    m_clip = QRectF(QPointF(std::max(m_clip->left(), rect.left()), std::max(m_clip->top(), rect.top())),
                    QPointF(std::min(m_clip->right(), rect.right()), std::min(m_clip->bottom(), rect.bottom())));
}

// A negative number counts back from the last saved state, a positive one names a saved state
// from the first; a state that was never saved changes nothing.
void CMetafileImport::RestoreState(int32_t which)
{
    // With three states saved, -1 gives index 2, the newest, and 1 gives index 0, the oldest. The
    // 64-bit sum also holds for the most negative 32-bit number.
    const int64_t saved = int64_t(m_savedClips.size());
    const int64_t index = which < 0 ? saved + which : int64_t(which) - 1;
    if (which == 0 || index < 0 || index >= saved)
        return;
    m_clip = m_savedClips[size_t(index)];
    // The restored state is used up together with those saved after it: going back to index 0 of
    // three empties the list.
    m_savedClips.resize(size_t(index));
}

void CMetafileImport::AddBoxElement(const EmfRecord& r, uint32_t type)
{
    const RectL b = r.Rect(8);
    if (!r.Ok())
        return;
    // Widened to double before subtracting, because two 32-bit edges can lie further apart than
    // int32_t holds.
    const double w = double(b.right) - b.left, h = double(b.bottom) - b.top;
    // Opposite corners in record order; after mapping, the first is not necessarily the upper left
    // one.
    const MetafileClip::Figure corners = {{MapX(b.left), MapY(b.top)}, {MapX(b.right), MapY(b.bottom)}};
    const MetafileClip::Overlap overlap = ClipOverlap(corners);
    switch (overlap) {
    case MetafileClip::Overlap::Outside: return;
    case MetafileClip::Overlap::Crosses:
        // A rectangle cut to the clip stays a rectangle.
        if (type == EMR_RECTANGLE)
            break;
        // A curved shape cut by a straight edge no longer fits centre and radii, so it is turned
        // into a ring of points and cut as a polygon. The fabs keeps the radii positive when the
        // mapping flips an axis.
        AppendFigures(QStringLiteral("polygon"),
                      ClipRings({MetafileClip::EllipseRing((corners[0] + corners[1]) / 2, std::fabs(0.5 * (corners[1].x() - corners[0].x())),
                                                           std::fabs(0.5 * (corners[1].y() - corners[0].y())))}),
                      true, type == EMR_ELLIPSE);
        return;
    case MetafileClip::Overlap::Inside: break;
    }
    // Only the element limit applies here, as a box element carries no point list.
    if (!HasRoom())
        return;
    switch (type) {
    case EMR_ELLIPSE: {
        CElement* e = Append(QStringLiteral("ellipse"));
        // The centre is worked out in the record's units and then mapped as a position, while the
        // radii are lengths and go through ScaleX and ScaleY.
        e->AddAttribute(QStringLiteral("cx"), Number(MapX(b.left + 0.5 * w)));
        e->AddAttribute(QStringLiteral("cy"), Number(MapY(b.top + 0.5 * h)));
        e->AddAttribute(QStringLiteral("rx"), Number(ScaleX(0.5 * w)));
        e->AddAttribute(QStringLiteral("ry"), Number(ScaleY(0.5 * h)));
        AddStyle(*e);
        break;
    }
    case EMR_RECTANGLE: {
        float l = MapX(b.left), r2 = MapX(b.right), t = MapY(b.top), b2 = MapY(b.bottom);
        if (overlap == MetafileClip::Overlap::Crosses) {
            // Normalised before cutting, since max and min against the clip edges need left below
            // right and top below bottom, which a flipped axis would reverse.
            const QRectF box = QRectF(QPointF(l, t), QPointF(r2, b2)).normalized();
            l = float(std::max(box.left(), m_clip->left())), r2 = float(std::min(box.right(), m_clip->right()));
            t = float(std::max(box.top(), m_clip->top())), b2 = float(std::min(box.bottom(), m_clip->bottom()));
        }
        CElement* e = Append(QStringLiteral("rect"));
        // An uncut box has not been normalised, so the smaller edge is picked here and the sides
        // are made positive.
        e->AddAttribute(QStringLiteral("x"), Number(std::min(l, r2)));
        e->AddAttribute(QStringLiteral("y"), Number(std::min(t, b2)));
        e->AddAttribute(QStringLiteral("width"), Number(std::fabs(r2 - l)));
        e->AddAttribute(QStringLiteral("height"), Number(std::fabs(b2 - t)));
        AddStyle(*e);
        break;
    }
    case EMR_CHORD:
    case EMR_PIE: {
        const float L = MapX(b.left), T = MapY(b.top), R = MapX(b.right), B = MapY(b.bottom);
        CElement* e = Append(type == EMR_CHORD ? QStringLiteral("circle") : QStringLiteral("ellipse"));
        e->AddAttribute(QStringLiteral("cx"), Number((L + R) * 0.5f));
        e->AddAttribute(QStringLiteral("cy"), Number((T + B) * 0.5f));
        if (type == EMR_CHORD) {
            e->AddAttribute(QStringLiteral("r"), Number((R - L) * 0.5f));
        } else {
            e->AddAttribute(QStringLiteral("rx"), Number((R - L) * 0.5f));
            e->AddAttribute(QStringLiteral("ry"), Number((B - T) * 0.5f));
        }
        break;
    }
    default: break;
    }
}

// A path crossing or outside the clip: its cut figures instead. False when the path lies
// inside the clip and is taken as it was drawn.
bool CMetafileImport::ClipPath()
{
    MetafileClip::Figure points;
    std::vector<int> types;
    // The path exists only as text, so it is read back into numbers; skipping empty parts drops
    // the one after the final comma.
    const QStringList numbers = m_strPathPoints.split(u',', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(numbers[i].toDouble(), numbers[i + 1].toDouble());
    for (const QString& t : m_strPathTypes.split(u',', Qt::SkipEmptyParts))
        types.push_back(t.toInt());
    switch (ClipOverlap(points)) {
    case MetafileClip::Overlap::Inside: return false;
    // True with nothing appended: the path is dealt with, and the caller must not draw it.
    case MetafileClip::Overlap::Outside: return true;
    case MetafileClip::Overlap::Crosses: break;
    }
    AppendFigures(QStringLiteral("path"), ClipRings(MetafileClip::PathFigures(points, types)), true, true);
    return true;
}

void CMetafileImport::HandleRecord(const EmfRecord& r)
{
    const uint32_t type = r.Type();
    switch (type) {
    case EMR_SETWINDOWEXTEX:
    case EMR_SETVIEWPORTEXTEX: {
        // Both values are read first and stored only if the record holds them and neither is 0;
        // otherwise the extents in force stay as they were.
        const int32_t cx = r.I32(8), cy = r.I32(12);
        // An extent with a 0 side would divide by it.
        if (!r.Ok() || cx == 0 || cy == 0)
            break;
        (type == EMR_SETWINDOWEXTEX ? m_fWindowExtX : m_fViewportExtX) = float(cx);
        (type == EMR_SETWINDOWEXTEX ? m_fWindowExtY : m_fViewportExtY) = float(cy);
        break;
    }
    case EMR_SETWINDOWORGEX:
        if (r.Has(8, 8)) {
            m_fWindowOrgX = float(r.I32(8));
            m_fWindowOrgY = float(r.I32(12));
        }
        break;
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN: {
        const bool ext = type == EMR_EXTCREATEPEN;
        // The two pen records lay out their fields differently: the extended one has four bitmap
        // fields ahead of its style, which moves style from 12 to 28 and colour from 24 to 40.
        const uint32_t style = r.U32(ext ? 28 : 12), color = r.U32(ext ? 40 : 24);
        if (!r.Ok())
            break;
        m_strStroke = RgbText(color);
        // The width written is 1 for every pen; the record's own is not read.
        m_strStrokeWidth = QStringLiteral("1");
        // The low four bits hold the line style, with flags for caps, joins and the pen type above
        // them: 0x00010005 is a geometric pen that draws nothing. The fact is stored with the
        // handle because it matters only when the pen is selected.
        m_objects.insert(r.U32(8), ObjectFacts{true, (style & 0x0F) == kNullPenStyle});
        break;
    }
    case EMR_CREATEBRUSHINDIRECT: {
        const uint32_t style = r.U32(12), color = r.U32(16);
        if (!r.Ok())
            break;
        m_strFill = RgbText(color);
        // As with pens, a null brush is noted here and takes effect on selection.
        m_objects.insert(r.U32(8), ObjectFacts{false, style == kBrushNull});
        break;
    }
    case EMR_SELECTOBJECT:
        if (r.Has(8, 4))
            Select(r.U32(8));
        break;
    case EMR_DELETEOBJECT:
        if (r.Has(8, 4))
            Delete(r.U32(8));
        break;
    case EMR_BEGINPATH:
        // The texts and the counter are reset together, since the counter stands for the number of
        // entries in both.
        m_strPathTypes.clear();
        m_strPathPoints.clear();
        m_nPathPointCount = 0;
        break;
    case EMR_MOVETOEX:
    case EMR_LINETO:
        if (!r.Has(8, 8))
            break;
        // Checked before adding, so the path never holds more than the limit.
        if (m_nPathPointCount >= m_nMaxPoints) {
            NotePointsCut();
            break;
        }
        AppendNumber(m_strPathPoints, MapX(r.I32(8)));
        AppendNumber(m_strPathPoints, MapY(r.I32(12)));
        m_strPathTypes += type == EMR_MOVETOEX ? QStringLiteral("0,") : QStringLiteral("1,");
        ++m_nPathPointCount;
        break;
    case EMR_POLYLINETO: AddPathPoints(r, false, 1); break;
    case EMR_POLYLINETO16: AddPathPoints(r, true, 1); break;
    case EMR_POLYBEZIERTO: AddPathPoints(r, false, 3); break;
    case EMR_POLYBEZIERTO16: AddPathPoints(r, true, 3); break;
    case EMR_CLOSEFIGURE: {
        // The last type entry, between the last two commas.
        if (m_strPathTypes.size() < 2)
            break;
        // For 0,1,1, with its final comma the search starts at index 4 and finds the comma at 3,
        // so the last entry starts at 4 and the text becomes 0,1,129, again with the comma. With a
        // single entry the search finds nothing and gives -1, which makes start 0.
        const qsizetype start = m_strPathTypes.lastIndexOf(u',', m_strPathTypes.size() - 2) + 1;
        const QStringView last = QStringView(m_strPathTypes).mid(start, m_strPathTypes.size() - 1 - start);
        // A figure already closed ends in 129 or 131 and a lone start in 0; neither matches, so
        // closing again changes nothing.
        if (last == u"1")
            m_strPathTypes.replace(start, 1, QStringLiteral("129"));
        else if (last == u"3")
            m_strPathTypes.replace(start, 1, QStringLiteral("131"));
        break;
    }
    case EMR_ENDPATH: {
        // The clip is tested first, which spares reading the path text back when there is none.
        if (m_clip && ClipPath())
            break;
        // The points gathered so far are charged to the drawing's total here, in one go.
        if (!HasRoom() || !TakePoints(m_nPathPointCount))
            break;
        CElement* e = Append(QStringLiteral("path"));
        e->AddAttribute(QStringLiteral("points"), m_strPathPoints);
        e->AddAttribute(QStringLiteral("pathtype"), m_strPathTypes);
        AddStyle(*e);
        break;
    }
    case EMR_ELLIPSE:
    case EMR_RECTANGLE:
    case EMR_CHORD:
    case EMR_PIE: AddBoxElement(r, type); break;
    case EMR_POLYGON: AddPoly(r, false, "polygon", true); break;
    case EMR_POLYGON16: AddPoly(r, true, "polygon", true); break;
    case EMR_POLYLINE: AddPoly(r, false, "polyline", false); break;
    case EMR_POLYLINE16: AddPoly(r, true, "polyline", false); break;
    case EMR_POLYBEZIER: AddPoly(r, false, "besier", false); break;
    case EMR_POLYBEZIER16: AddPoly(r, true, "besier", false); break;
    case EMR_POLYPOLYGON: AddPolyPoly(r, false, true); break;
    case EMR_POLYPOLYGON16: AddPolyPoly(r, true, true); break;
    case EMR_POLYPOLYLINE: AddPolyPoly(r, false, false); break;
    case EMR_POLYPOLYLINE16: AddPolyPoly(r, true, false); break;
    case EMR_ROUNDRECT:
    case EMR_ARC:
    // These shapes are not built. Forgetting the last element stops a fill meant for one of them
    // from colouring the shape before it.
    case EMR_ANGLEARC: m_pLastElement = nullptr; break;
    case EMR_EXTTEXTOUTA:
    case EMR_EXTTEXTOUTW:
    case EMR_POLYTEXTOUTA:
    case EMR_POLYTEXTOUTW:
    case kSmallTextOut:
        // Text builds nothing here: the import says so rather than pass for a whole one.
        if (DrawsText(r, type))
            m_report.NoteCut(QStringLiteral("The drawing's text was left out: metafile imports bring in shapes, "
                                            "lines and paths only."));
        break;
    case EMR_INTERSECTCLIPRECT: {
        const RectL c = r.Rect(8);
        // The rectangle is in logical units and is mapped like the points of a shape; normalised
        // because a negative extent swaps its edges.
        if (r.Ok())
            IntersectClip(QRectF(QPointF(MapX(c.left), MapY(c.top)), QPointF(MapX(c.right), MapY(c.bottom))).normalized());
        break;
    }
    case EMR_EXTSELECTCLIPRGN: {
        // No region with RGN_COPY: the whole drawing shows again. A region of one rectangle
        // (device units, which are the page's) replaces the clip or narrows it.
        const uint32_t bytes = r.U32(8), mode = r.U32(12);
        if (!r.Ok())
            break;
        if (mode == Emf::RGN_COPY && bytes == 0) {
            m_clip.reset();
            break;
        }
        // The region data starts at 16 with a 32-byte header, whose rectangle count is at offset
        // 8, followed by the rectangles of 16 bytes; 48 bytes is therefore the least that holds
        // one. Other regions and other modes leave the clip as it is.
        const bool oneRect = bytes >= 48 && r.Has(16, 48) && r.U32(16 + 8) == 1;
        if (!oneRect || (mode != Emf::RGN_COPY && mode != Emf::RGN_AND))
            break;
        const RectL c = r.Rect(16 + 32);
        const QRectF rect = QRectF(QPointF(c.left, c.top), QPointF(c.right, c.bottom)).normalized();
        if (mode == Emf::RGN_COPY)
            m_clip = rect;
        else
            IntersectClip(rect);
        break;
    }
    // Having no clip is saved as well, so that restoring can bring the whole drawing back.
    case EMR_SAVEDC: m_savedClips.push_back(m_clip); break;
    case EMR_RESTOREDC:
        if (r.Has(8, 4))
            RestoreState(r.I32(8));
        break;
    case EMR_EXTFLOODFILL:
        // The fill goes to the newest shape, and the record's start point is not compared with it.
        // After a shape that was clipped away the pointer is null and the record does nothing.
        if (m_pLastElement && r.Has(16, 4))
            m_pLastElement->AddAttribute(QStringLiteral("fill"), RgbText(r.U32(16)));
        break;
    default: break;
    }
}
