#include "formats/dxf/CDxfReader.h"

#include "document/CZeltoDoc.h"
#include "formats/NumberScan.h"
#include "formats/dxf/DxfEntityReading.h"
#include "formats/dxf/DxfPairReader.h"
#include "platform/mfc/CString.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

QString F(float v) { return DxfReal(v); }

// Block placements turn in double precision, so whole degrees stay whole.
constexpr double kHalfTurn = 3.14159265358979323846;

// Pixels per millimetre at 96 dots per inch.
constexpr double kPixelsPerMm = 3.779527559055;
// Line weights below zero mean by layer, by block or the default: the default 0.25 mm.
constexpr int32_t kDefaultLineWeight = 25;

struct EntityRow {
    const char* name;
    CDxfReader::EntityReader reader;
};
// The entities of the ENTITIES section (INSERT and SHAPE are block references, read apart).
constexpr EntityRow kEntityRows[] = {
    {"LINE", &CDxfReader::ReadLineEntity},         {"LWPOLYLINE", &CDxfReader::ReadPolylineEntity},
    {"POLYLINE", &CDxfReader::ReadPolylineEntity}, {"CIRCLE", &CDxfReader::ReadCircleEntity},
    {"ARC", &CDxfReader::ReadArcEntity},           {"ELLIPSE", &CDxfReader::ReadEllipseEntity},
    {"SPLINE", &CDxfReader::ReadSplineEntity},     {"TRACE", &CDxfReader::ReadTraceEntity},
    {"SOLID", &CDxfReader::ReadSolidEntity},       {"DIMENSION", &CDxfReader::ReadDimensionEntity},
    {"HATCH", &CDxfReader::ReadHatchEntity},       {"TEXT", &CDxfReader::ReadTextEntity},
    {"ATTRIB", &CDxfReader::ReadAttribEntity},     {"ATTDEF", &CDxfReader::ReadAttdefEntity},
    {"MTEXT", &CDxfReader::ReadMtextEntity},       {"MLINE", &CDxfReader::ReadMlineEntity},
    {"LEADER", &CDxfReader::ReadLeaderEntity},     {"XLINE", &CDxfReader::ReadXlineEntity},
    {"POINT", &CDxfReader::ReadPointEntity},
};
// Inside a block definition SHAPE, ATTDEF, MLINE, LEADER, XLINE and POINT are not read.
constexpr const char* kBlockEntities[] = {"LINE",  "LWPOLYLINE", "POLYLINE",  "CIRCLE", "ARC",
                                          "ELLIPSE", "SPLINE",   "TRACE",     "SOLID",  "DIMENSION",
                                          "HATCH", "TEXT",       "ATTRIB",    "MTEXT"};

// A block reference kept among a block's elements; no builder takes the tag.
const QString kReferenceTag = QStringLiteral("blockreference");

// The reader's own attributes, found by their exact names and read as numbers without the
// general lookups, since block copies are placed by the ten thousand.
CAttribute* ReaderAttribute(CElement& e, const QString& name)
{
    for (CAttribute& a : e.m_attributes)
        if (a.m_strName == name)
            return &a;
    return nullptr;
}

float ReaderValue(const CAttribute* a)
{
    if (!a)
        return 0.0f;
    char bytes[64];
    const qsizetype n = a->m_value.size();
    if (n >= qsizetype(sizeof bytes))
        return LeadingFloat(a->m_value);
    for (qsizetype i = 0; i < n; ++i)
        bytes[i] = char(a->m_value[i].unicode() < 128 ? a->m_value[i].unicode() : '?');
    return DxfLeadingFloat(std::string_view(bytes, size_t(n)));
}

float ReaderValue(CElement& e, const QString& name) { return ReaderValue(ReaderAttribute(e, name)); }

// The element's "points" list with each point moved by `place`, written anew.
template <class Place>
QString PlacedPoints(const CElement& e, Place&& place)
{
    std::vector<Gdiplus::PointF> points;
    e.GetPointsAttribute(points);
    QString text;
    text.reserve(qsizetype(points.size()) * 22);
    for (const Gdiplus::PointF& p : points) {
        const Gdiplus::PointF q = place(p.X, p.Y);
        AppendPoint(text, q.X, q.Y);
    }
    return text;
}

bool IsBlockEntity(std::string_view name)
{
    return std::find(std::begin(kBlockEntities), std::end(kBlockEntities), name) != std::end(kBlockEntities);
}

} // namespace

CDxfReader::CDxfReader()
{
    if (g_pDoc) {
        m_nPageWidth = g_pDoc->m_nPageWidth;
        m_nPageHeight = g_pDoc->m_nPageHeight;
        m_nOriginX = g_pDoc->m_nPageOffsetX;
    }
}

CDxfReader::CDxfReader(int32_t pageWidth, int32_t pageHeight, int32_t originX)
    : m_nPageWidth(pageWidth), m_nPageHeight(pageHeight), m_nOriginX(originX)
{
}

float CDxfReader::X(float x) const
{
    const float v = float(m_nOriginX) + m_fScale * (x - m_fExtMinX);
    return m_bMeasuring ? v : ClampImportCoordinate(v);
}

float CDxfReader::Y(float y) const
{
    const float v = float(m_nPageHeight) - m_fScale * (y - m_fExtMinY);
    return m_bMeasuring ? v : ClampImportCoordinate(v);
}

float CDxfReader::Length(float v) const { return ClampImportCoordinate(m_fScale * v); }

CDxfReader::EntityReader CDxfReader::FindEntityReader(std::string_view name)
{
    for (const EntityRow& row : kEntityRows)
        if (name == row.name)
            return row.reader;
    return nullptr;
}

BOOL CDxfReader::Read(const CString& path)
{
    const QFileInfo info(path.ToQString());
    QFile file(info.filePath());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        m_report.Refuse(QStringLiteral("The file cannot be opened."));
        return FALSE;
    }
    if (info.size() > kMaxFileBytes) {
        m_report.Refuse(QStringLiteral("The file is larger than the %1 MB an import reads.").arg(kMaxFileBytes >> 20));
        return FALSE;
    }
    return ReadBytes(file.read(kMaxFileBytes));
}

BOOL CDxfReader::ReadBytes(const QByteArray& data)
{
    if (DxfPairReader::IsBinaryDxf(data)) {
        m_report.Refuse(QStringLiteral("The file is a binary DXF file; only ASCII DXF files are read."));
        return FALSE;
    }
    m_bMeasuring = true;
    ReadDrawing(data);
    m_bMeasuring = false;
    FitToDrawing();
    return TRUE;
}

void CDxfReader::ReadDrawing(const QByteArray& data)
{
    DxfPairReader pairs(data);
    pairs.Next();
    while (!pairs.AtEnd() && !pairs.ValueIs("EOF")) {
        if (pairs.Code() == 2) {
            if (pairs.ValueIs("HEADER"))
                ReadHeaderSection(pairs);
            else if (pairs.ValueIs("TABLES"))
                ReadTablesSection(pairs);
            else if (pairs.ValueIs("BLOCKS"))
                ReadBlocksSection(pairs);
            else if (pairs.ValueIs("ENTITIES"))
                ReadEntitiesSection(pairs);
        }
        pairs.Next();
    }
}

namespace {

// The page box an element covers: its positions, and the curves that circles, ellipses and
// arcs draw about their centres; empty for an element without positions.
struct PageBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
    void Add(float x, float y, float reach = 0)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        reach = std::isfinite(reach) ? std::fabs(reach) : 0.0f;
        if (empty) {
            left = x - reach, right = x + reach, top = y - reach, bottom = y + reach;
            empty = false;
            return;
        }
        left = std::min(left, x - reach), right = std::max(right, x + reach);
        top = std::min(top, y - reach), bottom = std::max(bottom, y + reach);
    }
};

constexpr double kFullTurn = 2.0 * kHalfTurn;

// Whether the angle `a` lies on the counterclockwise sweep from `start`.
bool OnSweep(double a, double start, double sweep)
{
    double along = std::fmod(a - start, kFullTurn);
    if (along < 0)
        along += kFullTurn;
    return along <= sweep;
}

// The curve (c + u cos t + v sin t), t from `t0` counterclockwise over `sweep`, in drawing
// axes (y upwards) about a page centre: its ends and the points where it turns back in x or y.
void AddCurveToBox(PageBox& box, double cx, double cy, double ux, double uy, double vx, double vy, double t0,
                   double sweep)
{
    auto add = [&](double t) {
        const double x = ux * std::cos(t) + vx * std::sin(t), y = uy * std::cos(t) + vy * std::sin(t);
        box.Add(float(cx + x), float(cy - y));
    };
    add(t0);
    add(t0 + sweep);
    for (const double turn : {std::atan2(vx, ux), std::atan2(vy, uy)})
        for (const double t : {turn, turn + kHalfTurn})
            if (OnSweep(t, t0, sweep))
                add(t);
}

// An ellipse: "rx" along "rotation" (degrees counterclockwise), "ry" across it, from
// "startangle" to "endangle", angles on the shape measured from its own x axis.
void AddEllipseToBox(PageBox& box, double cx, double cy, double rx, double ry, double degrees, double start,
                     double end)
{
    rx = std::fabs(rx), ry = std::fabs(ry);
    if (!std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(degrees))
        return;
    const double r = degrees * kHalfTurn / 180.0;
    const double ux = rx * std::cos(r), uy = rx * std::sin(r), vx = -ry * std::sin(r), vy = ry * std::cos(r);
    double sweep = std::isfinite(start) && std::isfinite(end) ? std::fmod(end - start, kFullTurn) : 0.0;
    if (sweep < 0)
        sweep += kFullTurn;
    if (!std::isfinite(start) || !std::isfinite(end) || sweep < 1e-6 || kFullTurn - sweep < 1e-6) {
        AddCurveToBox(box, cx, cy, ux, uy, vx, vy, 0, kFullTurn);
        return;
    }
    // The angle on the shape gives the parameter of its point: tan t = rx sin a / (ry cos a).
    auto parameter = [&](double a) { return std::atan2(rx * std::sin(a), ry * std::cos(a)); };
    const double t0 = parameter(start);
    double along = std::fmod(parameter(end) - t0, kFullTurn);
    if (along <= 0)
        along += kFullTurn;
    AddCurveToBox(box, cx, cy, ux, uy, vx, vy, t0, along);
}

// An arc about its centre ("x1", "y1") from its start ("x2", "y2") counterclockwise, as the
// drawing sees it, to its end ("x3", "y3").
void AddArcToBox(PageBox& box, double cx, double cy, double sx, double sy, double ex, double ey)
{
    const double radius = std::hypot(sx - cx, sy - cy);
    if (!std::isfinite(radius))
        return;
    // Page y runs downwards: the drawing's angles are those of (x, -y).
    const double a0 = std::atan2(cy - sy, sx - cx), a1 = std::atan2(cy - ey, ex - cx);
    double sweep = std::fmod(a1 - a0, kFullTurn);
    if (sweep <= 1e-9)
        sweep += kFullTurn;
    AddCurveToBox(box, cx, cy, radius * std::cos(a0), radius * std::sin(a0), -radius * std::sin(a0),
                  radius * std::cos(a0), 0, sweep);
}

void AddElementToBox(CElement& e, PageBox& box)
{
    // Names compared as they stand, without making a text of each: every element is measured.
    auto find = [&](const char* name) -> const CAttribute* {
        for (const CAttribute& a : e.m_attributes)
            if (a.m_strName == QLatin1String(name))
                return &a;
        return nullptr;
    };
    auto value = [&](const char* name) { return ReaderValue(find(name)); };
    auto has = [&](const char* name) { return find(name) != nullptr; };
    const QString& tag = e.m_strTag;
    if (has("points")) {
        std::vector<Gdiplus::PointF> points;
        e.GetPointsAttribute(points);
        for (const Gdiplus::PointF& p : points)
            box.Add(p.X, p.Y);
    }
    if (tag == QLatin1String("circle")) {
        box.Add(value("cx"), value("cy"), value("r"));
        return;
    }
    if (tag == QLatin1String("ellipse")) {
        AddEllipseToBox(box, value("cx"), value("cy"), value("rx"), value("ry"), value("rotation"),
                        has("startangle") ? value("startangle") : 0.0, has("endangle") ? value("endangle") : kFullTurn);
        return;
    }
    if (tag == QLatin1String("arc")) {
        AddArcToBox(box, value("x1"), value("y1"), value("x2"), value("y2"), value("x3"), value("y3"));
        return;
    }
    static const char* const kPairs[][2] = {{"x1", "y1"}, {"x2", "y2"}, {"x3", "y3"}, {"x4", "y4"}, {"x", "y"},
                                            {"definitionx0", "definitiony0"}, {"definitionx1", "definitiony1"}};
    // An xline's second pair is a direction, not a place.
    const bool direction = tag == QLatin1String("xline");
    for (const auto& pair : kPairs) {
        if (direction && pair[0][1] == '2')
            break;
        if (has(pair[0]) && has(pair[1]))
            box.Add(value(pair[0]), value(pair[1]));
    }
}

// A move of page positions: p goes to (tx + k px, ty + k py), lengths grow k times.
struct PageRemap {
    double k = 1, tx = 0, ty = 0;
    float X(double x) const { return ClampImportCoordinate(tx + k * x); }
    float Y(double y) const { return ClampImportCoordinate(ty + k * y); }
};

// What an attribute of a drawing element holds, for moving it to a new transform.
enum class Held { kOther, kX, kY, kLength };

bool IsNumbered(QStringView name, QLatin1String stem, char last)
{
    return name.size() == stem.size() + 1 && name.startsWith(stem) && name.back() >= u'0' && name.back() <= QChar(last);
}

// The attributes each tag places (positions as x or y, lengths), as the readers make them.
Held HeldBy(const QString& tag, QStringView name)
{
    if (name == QLatin1String("basex"))
        return Held::kX;
    if (name == QLatin1String("basey"))
        return Held::kY;
    auto is = [&](const char* t) { return tag == QLatin1String(t); };
    if (is("line") || is("arc") || is("trace") || is("point")) {
        if (IsNumbered(name, QLatin1String("x"), '4'))
            return Held::kX;
        if (IsNumbered(name, QLatin1String("y"), '4'))
            return Held::kY;
    } else if (is("xline")) {
        // Its second pair is a direction.
        if (name == QLatin1String("x1"))
            return Held::kX;
        if (name == QLatin1String("y1"))
            return Held::kY;
    } else if (is("circle") || is("ellipse")) {
        if (name == QLatin1String("cx"))
            return Held::kX;
        if (name == QLatin1String("cy"))
            return Held::kY;
        if (name == QLatin1String("r") || name == QLatin1String("rx") || name == QLatin1String("ry"))
            return Held::kLength;
    } else if (is("mtext") || tag == kReferenceTag) {
        if (name == QLatin1String("x"))
            return Held::kX;
        if (name == QLatin1String("y"))
            return Held::kY;
        if (name == QLatin1String("height") || name == QLatin1String("rectwidth") || name == QLatin1String("rectheight"))
            return Held::kLength;
    } else if (is("dimension")) {
        if (IsNumbered(name, QLatin1String("definitionx"), '6'))
            return Held::kX;
        if (IsNumbered(name, QLatin1String("definitiony"), '6'))
            return Held::kY;
    } else if (is("mline")) {
        if (name == QLatin1String("startpointx"))
            return Held::kX;
        if (name == QLatin1String("startpointy"))
            return Held::kY;
    } else if (is("leader")) {
        if (name == QLatin1String("textrectwidth") || name == QLatin1String("textrectheight"))
            return Held::kLength;
    }
    return Held::kOther;
}

// Rewrites the positions and lengths of one element of the drawing list for a new transform,
// as a reading under it would have made them; angles, widths and counts stay.
void RemapElement(CElement& e, const PageRemap& m)
{
    const QString& tag = e.m_strTag;
    if (tag == QLatin1String("text") || tag == QLatin1String("attributetext") || tag == QLatin1String("attdeftext")) {
        // "y" is the top of a text whose baseline point is the one the drawing places.
        CAttribute* x = ReaderAttribute(e, QStringLiteral("x"));
        CAttribute* y = ReaderAttribute(e, QStringLiteral("y"));
        CAttribute* size = ReaderAttribute(e, QStringLiteral("font-size"));
        const double before = ReaderValue(size), after = ClampImportCoordinate(m.k * before);
        if (x)
            x->m_value = F(m.X(ReaderValue(x)));
        if (y)
            y->m_value = F(ClampImportCoordinate(m.Y(double(ReaderValue(y)) + before) - after));
        if (size)
            size->m_value = F(float(after));
    }
    for (CAttribute& a : e.m_attributes) {
        if (a.m_strName == QLatin1String("points")) {
            a.m_value = PlacedPoints(e, [&](float x, float y) { return Gdiplus::PointF(m.X(x), m.Y(y)); });
            continue;
        }
        switch (HeldBy(tag, a.m_strName)) {
        case Held::kX: a.m_value = F(m.X(ReaderValue(&a))); break;
        case Held::kY: a.m_value = F(m.Y(ReaderValue(&a))); break;
        case Held::kLength: a.m_value = F(ClampImportCoordinate(m.k * ReaderValue(&a))); break;
        case Held::kOther: break;
        }
    }
}

} // namespace

void CDxfReader::FitToDrawing()
{
    PageBox drawn;
    for (const auto& e : m_elements)
        AddElementToBox(*e, drawn);
    if (drawn.empty)
        return;
    // Where the transform in force puts the page's worth of drawing: the header's extents,
    // or without them the page itself at one unit a page unit.
    const float x0 = float(m_nOriginX), h = float(m_nPageHeight);
    PageBox room;
    if (m_bHeaderExtents) {
        room.Add(x0, h);
        room.Add(x0 + m_fScale * (m_fExtMaxX - m_fExtMinX), h - m_fScale * (m_fExtMaxY - m_fExtMinY));
    } else {
        room.Add(x0, h);
        room.Add(x0 + float(m_nPageWidth), 0);
    }
    // Extents are rounded when files are written: a little beyond them still counts as in.
    const float slack = 0.005f * float(std::max(m_nPageWidth, m_nPageHeight)) + 1.0f;
    if (drawn.left >= room.left - slack && drawn.right <= room.right + slack && drawn.top >= room.top - slack &&
        drawn.bottom <= room.bottom + slack)
        return;
    // The drawing's own extents, back in drawing units.
    const double s = m_fScale;
    const double minX = m_fExtMinX + (double(drawn.left) - x0) / s, maxX = m_fExtMinX + (double(drawn.right) - x0) / s;
    const double minY = m_fExtMinY + (h - double(drawn.bottom)) / s, maxY = m_fExtMinY + (h - double(drawn.top)) / s;
    const double w = maxX - minX, ht = maxY - minY;
    double fit = std::min(w > 0 ? m_nPageWidth / w : HUGE_VAL, ht > 0 ? m_nPageHeight / ht : HUGE_VAL);
    if (!std::isfinite(fit) || !(fit > 0) || !std::isfinite(minX) || !std::isfinite(minY))
        fit = 1.0;
    const float scale = float(fit);
    if (!std::isfinite(scale) || !(scale > 0))
        return;
    // The drawing is read once: what it built moves to the new transform, positions by the
    // affine map between the two, lengths by the ratio of their scales.
    const double k = double(scale) / s;
    const PageRemap remap{k, x0 * (1.0 - k) + double(scale) * (double(m_fExtMinX) - double(float(minX))),
                          h * (1.0 - k) - double(scale) * (double(m_fExtMinY) - double(float(minY)))};
    if (!std::isfinite(remap.tx) || !std::isfinite(remap.ty) || !std::isfinite(k))
        return;
    for (const auto& e : m_elements)
        RemapElement(*e, remap);
    for (const auto& e : m_blockElements)
        RemapElement(*e, remap);
    m_fScale = scale;
    m_fExtMinX = float(minX);
    m_fExtMinY = float(minY);
    m_fExtMaxX = float(maxX);
    m_fExtMaxY = float(maxY);
}

void CDxfReader::ReadHeaderSection(DxfPairReader& pairs)
{
    // Each variable is a "9" pair with its name, followed by its value groups.
    bool seenMin = false, seenMax = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    int32_t point = 0;   // 1 inside $EXTMIN, 2 inside $EXTMAX
    while (pairs.Next() && !pairs.ValueIs("ENDSEC")) {
        if (pairs.Code() == 9) {
            point = pairs.ValueIs("$EXTMIN") ? 1 : pairs.ValueIs("$EXTMAX") ? 2 : 0;
            continue;
        }
        if (point == 0 || (pairs.Code() != 10 && pairs.Code() != 20))
            continue;
        float& target = point == 1 ? (pairs.Code() == 10 ? minX : minY) : (pairs.Code() == 10 ? maxX : maxY);
        target = pairs.Float();
        if (pairs.Code() == 20)
            (point == 1 ? seenMin : seenMax) = true;
    }
    if (!seenMin || !seenMax)
        return;
    m_fExtMinX = minX;
    m_fExtMinY = minY;
    m_fExtMaxX = maxX;
    m_fExtMaxY = maxY;
    const float width = maxX - minX, height = maxY - minY;
    const float s = std::min(float(m_nPageWidth) / width, float(m_nPageHeight) / height);
    // Empty or inverted extents (an empty drawing) fit nothing: one unit is one page unit.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height) || !std::isfinite(s) ||
        !(s > 0)) {
        m_fScale = 1.0f;
        m_fExtMinX = m_fExtMinY = 0;
        m_bHeaderExtents = false;
        return;
    }
    m_fScale = s;
    m_bHeaderExtents = true;
}

void CDxfReader::ReadSectionRecords(DxfPairReader& pairs, std::string_view record, void (CDxfReader::*read)(DxfPairReader&))
{
    pairs.Next();
    while (!pairs.AtEnd() && !pairs.ValueIs("ENDSEC")) {
        if (pairs.Is(0, record))
            (this->*read)(pairs);
        pairs.Next();
    }
}

void CDxfReader::ReadTablesSection(DxfPairReader& pairs) { ReadSectionRecords(pairs, "TABLE", &CDxfReader::ReadTable); }

void CDxfReader::ReadTable(DxfPairReader& pairs)
{
    pairs.Next();
    while (!pairs.AtEnd() && !pairs.ValueIs("ENDTAB") && !pairs.ValueIs("ENDSEC")) {
        if (pairs.Is(0, "LAYER"))
            ReadLayerRecord(pairs);   // ends on the next "0" pair
        else
            pairs.Next();
    }
    m_nLayers = int32_t(m_layers.size());
}

void CDxfReader::ReadLayerRecord(DxfPairReader& pairs)
{
    DxfLayer layer;
    while (pairs.Next() && pairs.Code() != 0) {
        switch (pairs.Code()) {
        case 2: layer.szName = pairs.Text(); break;
        case 70: layer.nFlags = pairs.Int(); break;
        case 62: layer.nColor = pairs.Int(); break;
        case 6: layer.szLinetype = pairs.Text(); break;
        case 370: layer.nLineWeight = pairs.Int(); break;
        case 290: layer.nPlot = pairs.Int(); break;
        default: break;
        }
    }
    m_lastStyle.valid = false;
    if (!m_layerIndex.contains(layer.szName))
        m_layerIndex.insert(layer.szName, int32_t(m_layers.size()));
    m_layers.push_back(std::move(layer));
}

const DxfLayer* CDxfReader::FindLayer(const QString& name) const
{
    const auto it = m_layerIndex.constFind(name);
    return it == m_layerIndex.constEnd() ? nullptr : &m_layers[size_t(*it)];
}

void CDxfReader::ReadBlocksSection(DxfPairReader& pairs) { ReadSectionRecords(pairs, "BLOCK", &CDxfReader::ReadBlock); }

void CDxfReader::ReadBlock(DxfPairReader& pairs)
{
    QString name;
    // A block without a base point is based at the drawing's origin, a page position as its
    // elements' positions are.
    float bx = X(0), by = Y(0), bz = 0;
    int32_t flags = 0;
    bool inBody = false;   // the block's own groups come before its first entity
    pairs.Next();
    while (!pairs.AtEnd() && !pairs.ValueIs("ENDBLK") && !pairs.ValueIs("ENDSEC")) {
        if (!inBody && pairs.Code() != 0) {
            switch (pairs.Code()) {
            case 2: name = pairs.Text(); break;
            case 10: bx = X(pairs.Float()); break;
            case 20: by = Y(pairs.Float()); break;
            case 30: bz = pairs.Float(); break;
            case 70: flags = pairs.Int(); break;
            default: break;   // 8: the block's layer has no effect
            }
            pairs.Next();
            continue;
        }
        if (pairs.Code() != 0) {
            pairs.Next();
            continue;
        }
        inBody = true;
        if (pairs.ValueIs("INSERT")) {
            // Kept in its place among the block's elements, followed when the block is placed.
            BlockPlacement placement;
            const QString inner = ReadBlockReference(pairs, placement);
            auto reference = NewDxfElement(kReferenceTag, 6);
            reference->AddAttribute(QStringLiteral("blockname"), inner);
            const float values[5] = {placement.ix, placement.iy, placement.sx, placement.sy, placement.degrees};
            AddFloats(*reference, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("xscale"), QStringLiteral("yscale"), QStringLiteral("rotation")}, values);
            AddBlockElement(std::move(reference), name, bx, by, bz, flags);
        } else if (IsBlockEntity(pairs.Value())) {
            std::unique_ptr<CElement> element = (this->*FindEntityReader(pairs.Value()))(pairs);
            if (element)
                AddBlockElement(std::move(element), name, bx, by, bz, flags);
        } else {
            pairs.Next();
        }
    }
}

void CDxfReader::AddBlockElement(std::unique_ptr<CElement> element, const QString& block, float bx, float by,
                                 float bz, int32_t flags)
{
    element->AddAttribute(QStringLiteral("blockid"), block);
    element->AddAttribute(QStringLiteral("basex"), F(bx));
    element->AddAttribute(QStringLiteral("basey"), F(by));
    element->AddAttribute(QStringLiteral("basez"), F(bz));
    element->AddAttribute(QStringLiteral("blocktype"), DxfInt(flags));
    m_blockIndex[block].push_back(int32_t(m_blockElements.size()));
    m_blockElements.push_back(std::move(element));
}

void CDxfReader::ReadEntitiesSection(DxfPairReader& pairs)
{
    pairs.Next();
    while (!pairs.AtEnd() && !pairs.ValueIs("ENDSEC")) {
        if (pairs.Code() != 0) {
            pairs.Next();
            continue;
        }
        if (pairs.ValueIs("INSERT")) {
            ReadInsertEntity(pairs);
        } else if (pairs.ValueIs("SHAPE")) {
            ReadShapeEntity(pairs);
        } else if (EntityReader reader = FindEntityReader(pairs.Value())) {
            if (std::unique_ptr<CElement> element = (this->*reader)(pairs))
                AddDrawingElement(std::move(element));
        } else {
            pairs.Next();
        }
    }
}

QString CDxfReader::ReadBlockReference(DxfPairReader& pairs, BlockPlacement& placement)
{
    QString name;
    while (pairs.Next() && pairs.Code() != 0) {
        switch (pairs.Code()) {
        case 2: name = pairs.Text(); break;
        case 10: placement.ix = X(pairs.Float()); break;
        case 20: placement.iy = Y(pairs.Float()); break;
        case 41: placement.sx = pairs.Float(); break;
        case 42: placement.sy = pairs.Float(); break;
        case 50: placement.degrees = pairs.Float(); break;
        default: break;   // rows, columns and spacings are not applied
        }
    }
    return name;
}

void CDxfReader::ReadInsertEntity(DxfPairReader& pairs)
{
    BlockPlacement placement;
    const QString name = ReadBlockReference(pairs, placement);
    ExpandBlock(name, placement, nullptr);
}

// A SHAPE places a block as an INSERT does; its other groups have no effect here either.
void CDxfReader::ReadShapeEntity(DxfPairReader& pairs) { ReadInsertEntity(pairs); }

void CDxfReader::ExpandBlock(const QString& name, const BlockPlacement& placement, const DxfEntityProps* style)
{
    std::vector<PlacementStep> steps{{placement, 0.0f, 0.0f}};
    std::vector<QString> chain;
    ExpandNested(name, steps, chain, style);
}

void CDxfReader::ExpandNested(const QString& name, std::vector<PlacementStep>& steps, std::vector<QString>& chain,
                              const DxfEntityProps* style)
{
    const auto it = m_blockIndex.constFind(name);
    if (it == m_blockIndex.constEnd())
        return;
    chain.push_back(name);
    // Copies go to the drawing list only, so the block's entry stays as it is meanwhile.
    for (const int32_t i : *it) {
        if (m_elements.size() >= m_nMaxDrawingElements) {
            NoteDrawingFull();
            break;
        }
        CElement& source = *m_blockElements[size_t(i)];
        if (source.m_strTag == kReferenceTag) {
            const QString inner = source.GetAttributeString(QStringLiteral("blockname"));
            if (std::find(chain.begin(), chain.end(), inner) != chain.end()) {
                m_report.NoteCut(QStringLiteral("The block \"%1\" places itself inside itself; those copies were "
                                                "left out.")
                                     .arg(inner));
                continue;
            }
            if (steps.size() > kMaxBlockDepth) {
                m_report.NoteCut(QStringLiteral("Blocks placed inside blocks more than %1 deep were left out.")
                                     .arg(kMaxBlockDepth));
                continue;
            }
            if (++m_nReferencesFollowed > kMaxReferencesFollowed) {
                m_report.NoteCut(QStringLiteral("The drawing places blocks inside blocks more than %1 times; the rest "
                                                "were left out.")
                                     .arg(ImportReport::Count(qint64(kMaxReferencesFollowed))));
                break;
            }
            PlacementStep step;
            step.placement = {ReaderValue(source, QStringLiteral("x")), ReaderValue(source, QStringLiteral("y")),
                              ReaderValue(source, QStringLiteral("xscale")), ReaderValue(source, QStringLiteral("yscale")),
                              ReaderValue(source, QStringLiteral("rotation"))};
            step.baseX = ReaderValue(source, QStringLiteral("basex"));
            step.baseY = ReaderValue(source, QStringLiteral("basey"));
            steps.push_back(step);
            ExpandNested(inner, steps, chain, style);
            steps.pop_back();
            continue;
        }
        auto copy = std::make_unique<CElement>(source.m_strTag);
        copy->m_attributes = source.m_attributes;
        // Placed into the block that holds the reference, measured from its base point, and
        // so on out to the drawing: outlines of points at once through every level.
        if (steps.size() > 1 && PlacePointsThroughSteps(*copy, steps)) {
            if (style)
                AddStyleAttributes(*copy, *style);
            AddDrawingElement(std::move(copy));
            continue;
        }
        for (size_t k = steps.size(); k-- > 0;) {
            PlaceBlockElement(*copy, steps[k].placement);
            if (k > 0) {
                copy->SetAttributeString(QStringLiteral("basex"), F(steps[k].baseX));
                copy->SetAttributeString(QStringLiteral("basey"), F(steps[k].baseY));
            }
        }
        if (style)
            AddStyleAttributes(*copy, *style);
        AddDrawingElement(std::move(copy));
    }
    chain.pop_back();
}

void CDxfReader::AddDrawingElement(std::unique_ptr<CElement> element)
{
    if (m_elements.size() < m_nMaxDrawingElements)
        m_elements.push_back(std::move(element));
    else
        NoteDrawingFull();
}

void CDxfReader::NoteDrawingFull()
{
    m_report.NoteCut(QStringLiteral("The drawing holds more than %1 elements, counting each copy of a block; the "
                                    "rest were left out.")
                         .arg(ImportReport::Count(qint64(m_nMaxDrawingElements))));
}

namespace {

// The linear part of a placement in page axes (y downwards): a block offset (dx, dy) goes to
// (a dx + b dy, c dx + d dy). The drawing's counterclockwise turn is clockwise on the page's
// flipped axis, so the page sees the transposed rotation.
struct PlacementMap {
    double a = 1, b = 0, c = 0, d = 1;

    explicit PlacementMap(const CDxfReader::BlockPlacement& p)
    {
        double cosine = 1, sine = 0;
        const double degrees = std::isfinite(p.degrees) ? std::fmod(double(p.degrees), 360.0) : 0.0;
        // Quarter turns are exact, so turned copies of square drawings stay square.
        const double quarters = degrees / 90.0;
        if (quarters == std::floor(quarters)) {
            constexpr int kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
            const int q = (int(quarters) % 4 + 4) % 4;
            cosine = kCos[q];
            sine = kSin[q];
        } else {
            const double radians = degrees * kHalfTurn / 180.0;
            cosine = std::cos(radians);
            sine = std::sin(radians);
        }
        a = cosine * p.sx;
        b = sine * p.sy;
        c = -sine * p.sx;
        d = cosine * p.sy;
    }
    bool Mirrors() const { return a * d - b * c < 0; }
    // How much a length along the page direction (ux, uy) grows.
    double Stretch(double ux, double uy) const { return std::hypot(a * ux + b * uy, c * ux + d * uy); }
};

// An ellipse's axes follow the placement: "rx" lies along "rotation" (degrees counterclockwise
// in the drawing, 0 when absent) and "ry" across it. A mirrored copy runs its angles the
// other way round from its mirrored major axis.
void PlaceBlockEllipse(CElement& e, const PlacementMap& m)
{
    CAttribute* rotation = ReaderAttribute(e, QStringLiteral("rotation"));
    const double r = double(ReaderValue(rotation)) * kHalfTurn / 180.0;
    // The axes as page directions: the page's y runs downwards.
    const double ux = std::cos(r), uy = -std::sin(r), vx = -std::sin(r), vy = -std::cos(r);
    const double mx = m.a * ux + m.b * uy, my = m.c * ux + m.d * uy;
    auto scale = [&](const QString& name, double factor) {
        if (CAttribute* a = ReaderAttribute(e, name))
            a->m_value = F(ClampImportCoordinate(double(ReaderValue(a)) * factor));
    };
    scale(QStringLiteral("rx"), m.Stretch(ux, uy));
    scale(QStringLiteral("ry"), m.Stretch(vx, vy));
    // 0.0 - my: a turn of a half is +180, never -180.
    const double degrees = std::atan2(0.0 - my, mx) * 180.0 / kHalfTurn;
    const double before = double(ReaderValue(rotation));
    if (std::fabs(std::remainder(degrees - before, 360.0)) > 1e-4) {
        if (rotation)
            rotation->m_value = F(float(degrees));
        else
            e.AddAttribute(QStringLiteral("rotation"), F(float(degrees)));
    }
    if (!m.Mirrors())
        return;
    CAttribute* start = ReaderAttribute(e, QStringLiteral("startangle"));
    CAttribute* end = ReaderAttribute(e, QStringLiteral("endangle"));
    if (!start || !end)
        return;
    constexpr double kTurn = 2.0 * kHalfTurn;
    const double s0 = ReaderValue(start), e0 = ReaderValue(end);
    start->m_value = F(ClampImportCoordinate(kTurn - e0));
    end->m_value = F(ClampImportCoordinate(kTurn - s0));
}

} // namespace

bool CDxfReader::PlacePointsThroughSteps(CElement& e, const std::vector<PlacementStep>& steps)
{
    const QString& tag = e.m_strTag;
    const bool points = tag == QLatin1String("polyline") || tag == QLatin1String("spline") ||
                        tag == QLatin1String("solid") || tag == QLatin1String("hatch");
    if (!points && tag != QLatin1String("line") && tag != QLatin1String("trace") && tag != QLatin1String("dimension"))
        return false;
    CAttribute* baseX = ReaderAttribute(e, QStringLiteral("basex"));
    CAttribute* baseY = ReaderAttribute(e, QStringLiteral("basey"));
    // The levels composed, the innermost first: p goes to (a px + b py + tx, c px + d py + ty).
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    for (size_t k = steps.size(); k-- > 0;) {
        const PlacementMap m(steps[k].placement);
        const double bx = k + 1 == steps.size() ? double(ReaderValue(baseX)) : double(steps[k + 1].baseX);
        const double by = k + 1 == steps.size() ? double(ReaderValue(baseY)) : double(steps[k + 1].baseY);
        const double na = m.a * a + m.b * c, nb = m.a * b + m.b * d, nc = m.c * a + m.d * c, nd = m.c * b + m.d * d;
        const double ntx = steps[k].placement.ix + m.a * (tx - bx) + m.b * (ty - by);
        const double nty = steps[k].placement.iy + m.c * (tx - bx) + m.d * (ty - by);
        a = na, b = nb, c = nc, d = nd, tx = ntx, ty = nty;
    }
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d) || !std::isfinite(tx) ||
        !std::isfinite(ty))
        return false;
    auto place = [&](float x, float y) {
        return Gdiplus::PointF(ClampImportCoordinate(tx + a * x + b * y), ClampImportCoordinate(ty + c * x + d * y));
    };
    if (points) {
        if (CAttribute* list = ReaderAttribute(e, QStringLiteral("points")))
            list->m_value = PlacedPoints(e, place);
    } else {
        for (CAttribute& x : e.m_attributes) {
            const QString& n = x.m_strName;
            // "x1" .. "x4" and "definitionx0" .. "definitionx6", each with its y of the same number.
            const bool dimension = tag == QLatin1String("dimension");
            const QLatin1String stem = dimension ? QLatin1String("definitionx") : QLatin1String("x");
            if (!IsNumbered(n, stem, dimension ? '6' : '4'))
                continue;
            QString yName = n;
            yName[yName.size() - 2] = u'y';
            CAttribute* y = ReaderAttribute(e, yName);
            const Gdiplus::PointF q = place(ReaderValue(&x), ReaderValue(y));
            x.m_value = F(q.X);
            if (y)
                y->m_value = F(q.Y);
        }
    }
    // The base point the outermost level measured from, as the level-by-level placing leaves it.
    if (baseX)
        baseX->m_value = F(steps[1].baseX);
    if (baseY)
        baseY->m_value = F(steps[1].baseY);
    return true;
}

void CDxfReader::PlaceBlockElement(CElement& e, const BlockPlacement& placement)
{
    const float bx = ReaderValue(e, QStringLiteral("basex"));
    const float by = ReaderValue(e, QStringLiteral("basey"));
    const PlacementMap m(placement);
    auto place = [&](float x, float y) {
        const double dx = double(x) - bx, dy = double(y) - by;
        return Gdiplus::PointF(ClampImportCoordinate(placement.ix + m.a * dx + m.b * dy),
                               ClampImportCoordinate(placement.iy + m.c * dx + m.d * dy));
    };
    auto set = [&](const QString& name, double value) {
        if (CAttribute* a = ReaderAttribute(e, name))
            a->m_value = F(ClampImportCoordinate(value));
    };
    // A point given as two attributes, both rewritten in place when present.
    auto movePoint = [&](const QString& xn, const QString& yn) {
        CAttribute* ax = ReaderAttribute(e, xn);
        CAttribute* ay = ReaderAttribute(e, yn);
        if (!ax && !ay)
            return;
        const Gdiplus::PointF p = place(ReaderValue(ax), ReaderValue(ay));
        if (ax)
            ax->m_value = F(p.X);
        if (ay)
            ay->m_value = F(p.Y);
    };
    auto movePoints = [&] { e.SetAttributeString(QStringLiteral("points"), PlacedPoints(e, place)); };
    auto scale = [&](const QString& n, double factor) {
        if (CAttribute* a = ReaderAttribute(e, n))
            set(n, ReaderValue(a) * factor);
    };
    // Texts keep reading left to right: only their place and their turn follow the block.
    auto turnText = [&] {
        if (placement.degrees != 0 && std::isfinite(placement.degrees))
            set(QStringLiteral("rotation"), double(ReaderValue(e, QStringLiteral("rotation"))) - placement.degrees);
    };
    const QString& tag = e.m_strTag;
    if (tag == QLatin1String("line")) {
        movePoint(QStringLiteral("x1"), QStringLiteral("y1"));
        movePoint(QStringLiteral("x2"), QStringLiteral("y2"));
    } else if (tag == QLatin1String("polyline") || tag == QLatin1String("spline") || tag == QLatin1String("solid") ||
               tag == QLatin1String("hatch")) {
        movePoints();
    } else if (tag == QLatin1String("trace")) {
        for (const char* corner : {"1", "2", "3", "4"})
            movePoint(QLatin1String("x") + QLatin1String(corner), QLatin1String("y") + QLatin1String(corner));
    } else if (tag == QLatin1String("circle")) {
        movePoint(QStringLiteral("cx"), QStringLiteral("cy"));
        scale(QStringLiteral("r"), std::min(std::fabs(placement.sx), std::fabs(placement.sy)));
    } else if (tag == QLatin1String("arc")) {
        movePoint(QStringLiteral("x1"), QStringLiteral("y1"));
        movePoint(QStringLiteral("x2"), QStringLiteral("y2"));
        movePoint(QStringLiteral("x3"), QStringLiteral("y3"));
        // A mirrored arc runs the other way round: its ends change places.
        if (m.Mirrors()) {
            CAttribute* ends[4] = {ReaderAttribute(e, QStringLiteral("x2")), ReaderAttribute(e, QStringLiteral("y2")),
                                   ReaderAttribute(e, QStringLiteral("x3")), ReaderAttribute(e, QStringLiteral("y3"))};
            if (ends[0] && ends[1] && ends[2] && ends[3]) {
                std::swap(ends[0]->m_value, ends[2]->m_value);
                std::swap(ends[1]->m_value, ends[3]->m_value);
            }
        }
    } else if (tag == QLatin1String("ellipse")) {
        PlaceBlockEllipse(e, m);
        movePoint(QStringLiteral("cx"), QStringLiteral("cy"));
    } else if (tag == QLatin1String("text") || tag == QLatin1String("attributetext") ||
               tag == QLatin1String("attdeftext")) {
        // "y" is the top of a text whose baseline point is the one the drawing places.
        const float size = ReaderValue(e, QStringLiteral("font-size"));
        const Gdiplus::PointF baseline = place(ReaderValue(e, QStringLiteral("x")),
                                               ReaderValue(e, QStringLiteral("y")) + size);
        set(QStringLiteral("x"), baseline.X);
        set(QStringLiteral("y"), double(baseline.Y) - size);
        turnText();
    } else if (tag == QLatin1String("mtext")) {
        movePoint(QStringLiteral("x"), QStringLiteral("y"));
        scale(QStringLiteral("rectwidth"), std::fabs(placement.sx));
        scale(QStringLiteral("rectheight"), std::fabs(placement.sy));
        turnText();
    } else if (tag == QLatin1String("dimension")) {
        for (const char* k : {"0", "1", "2", "3", "4", "5", "6"})
            movePoint(QLatin1String("definitionx") + QLatin1String(k), QLatin1String("definitiony") + QLatin1String(k));
    }
}

void CDxfReader::AddStyleAttributes(CElement& e, const DxfEntityProps& props) const
{
    // Entities come in runs of one look: the texts of the last one are shared, not made anew.
    StyleTexts& t = m_lastStyle;
    if (!t.valid || t.layer != props.szLayer || t.color != props.nColor || t.linetype != props.szLinetype) {
        const DxfLayer* layer = FindLayer(props.szLayer);
        t.layer = props.szLayer;
        t.color = props.nColor;
        t.linetype = props.szLinetype;
        t.stroke = DxfInt(props.nColor != 256 ? props.nColor : layer ? layer->nColor : 0);
        // An entity whose layer has no record draws at the default line weight too.
        int32_t weight = layer ? layer->nLineWeight : kDefaultLineWeight;
        if (weight < 0)
            weight = kDefaultLineWeight;
        t.width = DxfReal(weight * kPixelsPerMm / 100.0);
        t.linestyle.clear();
        if (props.szLinetype.compare(QLatin1String("Continuous"), Qt::CaseInsensitive) == 0)
            t.linestyle = QStringLiteral("0");
        else if (props.szLinetype.compare(QLatin1String("bylayer"), Qt::CaseInsensitive) == 0)
            t.linestyle = DxfInt(DxfLinetypeToDashStyle(layer ? layer->szLinetype : props.szLinetype));
        t.valid = true;
    }
    e.AddAttribute(QStringLiteral("layer"), t.layer);
    e.AddAttribute(QStringLiteral("stroke"), t.stroke);
    e.AddAttribute(QStringLiteral("stroke-width"), t.width);
    if (!t.linestyle.isEmpty())
        e.AddAttribute(QStringLiteral("linestyle"), t.linestyle);
}
