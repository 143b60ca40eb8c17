// Deep copies of page objects by kind, for the undo history.
#include "view/CZeltoView.h"

#include "calendar/CCalendarObject.h"
#include "chart/CGraphObject.h"
#include "connectors/CConnector.h"
#include "core/CDiagramObject.h"
#include "curves/CCurveObject.h"
#include "editing/CMeshObject.h"
#include "images/CImageObject.h"
#include "libraries/CSymbolObject.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"

namespace {
CDiagramObject* CopyByKind(const CDiagramObject& object)
{
    switch (object.m_nKind) {
    case OBJ_IMAGE:
        if (const auto* image = dynamic_cast<const CImageObject*>(&object))
            return new CImageObject(*image, TRUE);
        return nullptr;
    case OBJ_TEXT:
        if (const auto* text = dynamic_cast<const CTextObject*>(&object))
            return new CTextObject(*text);
        return nullptr;
    case OBJ_CALENDAR:
        if (const auto* calendar = dynamic_cast<const CCalendarObject*>(&object))
            return new CCalendarObject(*calendar);
        return nullptr;
    case OBJ_SHAPE:
        return new CDrawObject(static_cast<const CDrawObject&>(object));
    case OBJ_CURVE:
        if (const auto* curve = dynamic_cast<const CCurveObject*>(&object))
            return new CCurveObject(*curve);
        return nullptr;
    case OBJ_CHART:
        if (const auto* chart = dynamic_cast<const CGraphObject*>(&object))
            return new CGraphObject(*chart);
        return nullptr;
    case OBJ_CONNECTOR:
        if (const auto* connector = dynamic_cast<const CConnector*>(&object))
            return new CConnector(*connector);
        return nullptr;
    case OBJ_TABLE:
        if (const auto* table = dynamic_cast<const CTableObject*>(&object))
            return new CTableObject(*table);
        return nullptr;
    case OBJ_SYMBOL:
        if (const auto* symbol = dynamic_cast<const CSymbolObject*>(&object))
            return new CSymbolObject(*symbol);
        return nullptr;
    case OBJ_TEXTART:
        if (const auto* art = dynamic_cast<const CTextArtObject*>(&object))
            return new CTextArtObject(*art);
        return nullptr;
    case OBJ_MESH:
        if (const auto* mesh = dynamic_cast<const CMeshObject*>(&object))
            return new CMeshObject(*mesh);
        return nullptr;
    default:
        // Kinds whose classes this build does not have are never on a page.
        return nullptr;
    }
}

CZeltoView::ObjectCopier g_copier = &CopyByKind;
}

void CZeltoView::SetObjectCopier(ObjectCopier copier) { g_copier = copier ? copier : &CopyByKind; }

CDiagramObject* CZeltoView::CopyObject(const CDiagramObject& object) { return g_copier(object); }

CDiagramObject* CZeltoView::CopyObjectLight(const CDiagramObject& object)
{
    // Only an image has a lighter copy: the one without its pixels.
    if (object.m_nKind == OBJ_IMAGE)
        if (CDiagramObject* light = NewLightImageCopy(object))
            return light;
    return g_copier(object);
}
