#include "document/ExportSvgFile.h"

#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgExport.h"
#include "platform/mfc/CString.h"
#include "table/CTableObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <algorithm>

namespace {

QString CurveTag(const CCurveObject& curve)
{
    switch (curve.m_nCurveKind) {
    case CURVE_LINE: return QStringLiteral("line");
    case CURVE_POLYLINE: return curve.m_bClosed ? QStringLiteral("polygon") : QStringLiteral("polyline");
    case CURVE_RECT3: return QStringLiteral("polygon");
    default: return QStringLiteral("path");
    }
}

void AddObjectElement(CSvgDocument& document, CDiagramObject* object, const QString& tag, const QString& text = {})
{
    auto element = std::make_unique<CElement>(tag);
    element->m_strText = text;
    ExportSvgObject(object, element.get(), &document);
    document.AppendElement(std::move(element));
}

// A chart's or table's group: its identifier and layer; the writers append the members.
void AddGroupElement(CSvgDocument& document, const CDiagramObject& object)
{
    auto group = std::make_unique<CElement>(QStringLiteral("g"));
    group->AddAttribute(QStringLiteral("id"), object.m_strId.ToQString());
    group->AddAttribute(QStringLiteral("layer"), document.LayerNameOf(object.m_nLayer));
    document.AppendElement(std::move(group));
}

void AddObject(CSvgDocument& document, CDiagramObject* object)
{
    switch (object->m_nKind) {
    case OBJ_CURVE:
        if (auto* curve = dynamic_cast<CCurveObject*>(object))
            AddObjectElement(document, object, CurveTag(*curve));
        break;
    case OBJ_SHAPE:
    case OBJ_SYMBOL:
    case OBJ_TEXTART: AddObjectElement(document, object, QStringLiteral("path")); break;
    case OBJ_TEXT:
        if (auto* text = dynamic_cast<CTextObject*>(object))
            AddObjectElement(document, object, QStringLiteral("text"), text->m_strText.ToQString());
        break;
    case OBJ_CHART:
        AddGroupElement(document, *object);
        ExportSvgChart(object, &document);
        break;
    case OBJ_TABLE:
        AddGroupElement(document, *object);
        if (auto* table = dynamic_cast<CTableObject*>(object)) {
            if (table->m_nTableKind == 752)
                ExportSvgTable(table, &document);
            else if (table->m_nTableKind >= 1 && table->m_nTableKind <= 37)
                ExportSvgTableDesign(table, &document);
        }
        break;
    default: break;   // images, calendars, mesh fills and connectors are not written
    }
}

} // namespace

void FillSvgDocument(CSvgDocument& document, CZeltoView& page, BOOL selectedOnly)
{
    const int layers = std::clamp(page.m_nLayers, 0, kLayerSlots);
    for (int i = 0; i < layers; ++i) {
        document.m_layerRecordNames.push_back(page.m_layers[i].szName.ToQString());
        if (page.m_layers[i].bVisible)
            document.m_layerNames.push_back(page.m_layers[i].szName.ToQString());
    }
    // Writers that ask the page view for services find this page.
    CPageViewServices* const previous = g_pActiveView;
    g_pActiveView = &page;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;) {
        auto* object = dynamic_cast<CDiagramObject*>(page.m_objects.GetNext(pos));
        if (object && (!selectedOnly || object->m_bSelected))
            AddObject(document, object);
    }
    g_pActiveView = previous;
}

BOOL ExportSvgPage(CZeltoView& page, const QString& path, BOOL selectedOnly, int pageWidth, int pageHeight,
                   QString* why)
{
    CSvgDocument document;
    FillSvgDocument(document, page, selectedOnly);
    return ExportSvgDocument(&document, path, pageWidth, pageHeight, why);
}

BOOL ExportSvgFile(const CString& path, BOOL selectedOnly, QString* why)
{
    CZeltoView* page = g_pDoc ? g_pDoc->GetActivePage() : nullptr;
    if (!page)
        return FALSE;
    return ExportSvgPage(*page, path.ToQString(), selectedOnly, g_pDoc->m_nPageWidth, g_pDoc->m_nPageHeight, why);
}
