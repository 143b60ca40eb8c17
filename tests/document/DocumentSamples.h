#pragma once
// Documents built through the model for the file tests.
#include "document/CZeltoDoc.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QByteArray>
#include <QString>
#include <vector>
#include <memory>

namespace samples {

// Three pages with names, several layers and a clip rectangle, and shapes on each page,
// on several layers, one with an envelope, gradient stops and texts.
inline std::unique_ptr<CZeltoDoc> MixedDocument()
{
    auto doc = std::make_unique<CZeltoDoc>();
    doc->AddPage();
    doc->AddPage();
    CPageViewServices* previous = g_pActiveView;
    for (int i = 0; i < 3; ++i) {
        CZeltoView& page = *doc->GetPage(i);
        g_pActiveView = &page;
        page.m_strPageName = CString(QString("Page %1").arg(i + 1));
        page.m_nLayers = 1 + i;
        for (int j = 0; j < page.m_nLayers; ++j) {
            page.m_layers[j].szName = CString(QString("Layer %1").arg(j + 1));
            page.m_layers[j].bInUse = TRUE;
        }
        for (int k = 0; k <= i; ++k) {
            auto* shape = new CDrawObject(4, 1 + k, 1 + i, 1.5f, k, RGB(10 * i, 20, 30), TRUE, RGB(200, 100, k),
                                          20 * k, 30, 20 * k + 100, 150);
            shape->m_nPage = i;
            shape->m_nLayer = k;
            page.m_objects.AddTail(shape);
        }
    }
    auto* styled = static_cast<CDrawObject*>(doc->GetPage(2)->m_objects.GetTail());
    styled->m_nEnvelopeMode = 2;
    for (int e = 0; e < 8; ++e)
        styled->m_ptEnvelope[e] = Gdiplus::PointF(10.0f * float(e), 5.0f * float(e));
    styled->m_gradient.nCount = 3;
    styled->m_strLinkId = CString("link");
    styled->m_strGroupId = CString("group");
    g_pActiveView = previous;
    doc->GetPage(1)->m_rcPageClip = CRect(5, 6, 700, 900);
    return doc;
}

// The file of a one-page document whose output is cut to `clip`, holding the shapes `add`
// makes (it is called while the page is the current one and returns the shapes to list).
template <class MakeShapes>
QByteArray OnePageFile(const CRect& clip, MakeShapes add)
{
    CZeltoDoc doc;
    CZeltoView& page = *doc.GetPage(0);
    page.m_rcPageClip = clip;
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = &page;
    for (CDrawObject* shape : add())
        page.m_objects.AddTail(shape);
    g_pActiveView = previous;
    return doc.BuildDocumentData();
}

}
