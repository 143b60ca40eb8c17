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
    return ClampImportCoordinate(v);
}

float CDxfReader::Y(float y) const
{
    const float v = float(m_nPageHeight) - m_fScale * (y - m_fExtMinY);
    return ClampImportCoordinate(v);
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
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return FALSE;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    return ReadBytes(file.read(kMaxFileBytes));
}

BOOL CDxfReader::ReadBytes(const QByteArray& data)
{
    if (DxfPairReader::IsBinaryDxf(data))
        return FALSE;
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
    return TRUE;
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
        return;
    }
    m_fScale = s;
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
    float bx = 0, by = 0, bz = 0;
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
            ReadInsertEntity(pairs);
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

void CDxfReader::ReadInsertEntity(DxfPairReader& pairs)
{
    QString name;
    float ix = 0, iy = 0, sx = 1.0f, sy = 1.0f;
    while (pairs.Next() && pairs.Code() != 0) {
        switch (pairs.Code()) {
        case 2: name = pairs.Text(); break;
        case 10: ix = X(pairs.Float()); break;
        case 20: iy = Y(pairs.Float()); break;
        case 41: sx = pairs.Float(); break;
        case 42: sy = pairs.Float(); break;
        default: break;   // rotation, rows, columns and spacings are not applied
        }
    }
    ExpandBlock(name, ix, iy, sx, sy, nullptr);
}

// A SHAPE places a block as an INSERT does; its other groups have no effect here either.
void CDxfReader::ReadShapeEntity(DxfPairReader& pairs) { ReadInsertEntity(pairs); }

void CDxfReader::ExpandBlock(const QString& name, float ix, float iy, float sx, float sy, const DxfEntityProps* style)
{
    const auto it = m_blockIndex.constFind(name);
    if (it == m_blockIndex.constEnd())
        return;
    // Copies go to the drawing list only, so the block's entry stays as it is meanwhile.
    for (const int32_t i : *it) {
        if (m_elements.size() >= kMaxDrawingElements)
            return;
        const CElement& source = *m_blockElements[size_t(i)];
        auto copy = std::make_unique<CElement>(source.m_strTag);
        copy->m_attributes = source.m_attributes;
        PlaceBlockElement(*copy, ix, iy, sx, sy);
        if (style)
            AddStyleAttributes(*copy, *style);
        AddDrawingElement(std::move(copy));
    }
}

void CDxfReader::AddDrawingElement(std::unique_ptr<CElement> element)
{
    if (m_elements.size() < kMaxDrawingElements)
        m_elements.push_back(std::move(element));
}

void CDxfReader::PlaceBlockElement(CElement& e, float ix, float iy, float sx, float sy)
{
    const float bx = ReaderValue(e, QStringLiteral("basex"));
    const float by = ReaderValue(e, QStringLiteral("basey"));
    auto px = [&](float x) { return ClampImportCoordinate(ix + sx * (x - bx)); };
    auto py = [&](float y) { return ClampImportCoordinate(iy + sy * (y - by)); };
    auto rewrite = [&](const QString& name, auto map) {
        if (CAttribute* a = ReaderAttribute(e, name))
            a->m_value = F(map(ReaderValue(a)));
    };
    auto movePoint = [&](const QString& xn, const QString& yn) {
        rewrite(xn, px);
        rewrite(yn, py);
    };
    auto scale = [&](const QString& n, float factor) {
        rewrite(n, [factor](float v) { return ClampImportCoordinate(v * factor); });
    };
    const QString& tag = e.m_strTag;
    if (tag == QLatin1String("line")) {
        movePoint(QStringLiteral("x1"), QStringLiteral("y1"));
        movePoint(QStringLiteral("x2"), QStringLiteral("y2"));
    } else if (tag == QLatin1String("polyline") || tag == QLatin1String("spline")) {
        std::vector<Gdiplus::PointF> points;
        e.GetPointsAttribute(points);
        QString text;
        text.reserve(qsizetype(points.size()) * 22);
        for (const Gdiplus::PointF& p : points)
            AppendPoint(text, px(p.X), py(p.Y));
        e.SetAttributeString(QStringLiteral("points"), text);
    } else if (tag == QLatin1String("circle")) {
        movePoint(QStringLiteral("cx"), QStringLiteral("cy"));
        scale(QStringLiteral("r"), std::min(sx, sy));
    } else if (tag == QLatin1String("ellipse")) {
        movePoint(QStringLiteral("cx"), QStringLiteral("cy"));
        scale(QStringLiteral("rx"), sx);
        scale(QStringLiteral("ry"), sy);
    } else if (tag == QLatin1String("text")) {
        movePoint(QStringLiteral("x"), QStringLiteral("y"));
    } else if (tag == QLatin1String("mtext")) {
        movePoint(QStringLiteral("x"), QStringLiteral("y"));
        scale(QStringLiteral("rectwidth"), sx);
        scale(QStringLiteral("rectheight"), sy);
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
        int32_t weight = layer ? layer->nLineWeight : 5;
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
