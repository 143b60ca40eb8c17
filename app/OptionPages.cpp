#include "app/OptionPages.h"

#include "app/COptionPropertyPage0.h"
#include "app/COptionPropertyPage1.h"
#include "app/COptionPropertyPage13.h"
#include "app/COptionPropertyPage14.h"
#include "app/COptionPropertyPage16.h"
#include "app/COptionPropertyPage17.h"
#include "app/COptionPropertyPage3.h"
#include "app/COptionPropertyPage5.h"
#include "resources/CommandIds.h"

#include <memory>

namespace {
template <class Page>
CDialog* CreatePage(QWidget* parent)
{
    return new Page(parent);
}
}

const OptionPageInfo kOptionPages[8] = {
    {IDC_CANVAS, 1337, "Background", &CreatePage<COptionPropertyPage0>},
    {IDC_RULERGRIDVALUE, 1330, "Ruler & Grid", &CreatePage<COptionPropertyPage1>},
    {IDC_BACKUPVALUE, 1332, "Backup Strategy", &CreatePage<COptionPropertyPage3>},
    {IDC_DEFAULTCHARTCOLOR, 1334, "Chart Series Color", &CreatePage<COptionPropertyPage5>},
    {IDC_FREEHANDVALUE, 1496, "Curve Smoothing", &CreatePage<COptionPropertyPage13>},
    {IDC_ARROWHEADVALUE, 1497, "ArrowHead Style", &CreatePage<COptionPropertyPage14>},
    {IDC_UNDOREDOVALUE, 1499, "Edit", &CreatePage<COptionPropertyPage16>},
    {IDC_GUIDELINEVALUE, 1500, "Guideline", &CreatePage<COptionPropertyPage17>},
};

const OptionPageInfo* FindOptionPage(UINT command)
{
    for (const OptionPageInfo& page : kOptionPages)
        if (page.nCommand == command)
            return &page;
    return nullptr;
}

int RunOptionPage(UINT command, QWidget* parent)
{
    const OptionPageInfo* info = FindOptionPage(command);
    if (!info)
        return 0;
    std::unique_ptr<CDialog> page(info->pfnCreate(parent));
    return page->DoModal();
}
