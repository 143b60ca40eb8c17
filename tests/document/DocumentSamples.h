#pragma once
// Documents built through the model for the file tests.
#include "document/CZeltoDoc.h"
#include "view/CZeltoView.h"

#include <QString>
#include <memory>

namespace samples {

// Three pages with names, several layers and a clip rectangle.
inline std::unique_ptr<CZeltoDoc> MixedDocument()
{
    auto doc = std::make_unique<CZeltoDoc>();
    {
        doc->AddPage();
        doc->AddPage();
        for (int i = 0; i < 3; ++i) {
            CZeltoView& page = *doc->GetPage(i);
            page.m_strPageName = CString(QString("Page %1").arg(i + 1));
            page.m_nLayers = 1 + i;
            for (int j = 0; j < page.m_nLayers; ++j) {
                page.m_layers[j].szName = CString(QString("Layer %1").arg(j + 1));
                page.m_layers[j].bInUse = TRUE;
            }
        }
        doc->GetPage(1)->m_rcPageClip = CRect(5, 6, 700, 900);
    }
    return doc;
}

}
