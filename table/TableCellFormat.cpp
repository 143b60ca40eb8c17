#include "table/TableCellFormat.h"

Gdiplus::StringAlignment TableTextAlignment(int32_t code)
{
    return code == 0 ? Gdiplus::StringAlignmentNear : code == 1 ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentFar;
}

Gdiplus::StringAlignment TableLineAlignment(int32_t code)
{
    return code == 0 ? Gdiplus::StringAlignmentNear : code == 2 ? Gdiplus::StringAlignmentFar : Gdiplus::StringAlignmentCenter;
}

QString TableSymbolFace(int32_t code)
{
    switch (code) {
    case 1: return QStringLiteral("Webdings");
    case 2: return QStringLiteral("Wingdings");
    case 3: return QStringLiteral("Wingdings 2");
    default: return QStringLiteral("Wingdings 3");
    }
}

Gdiplus::DashStyle TableDashStyle(int32_t code)
{
    switch (code) {
    case 1: return Gdiplus::DashStyleDash;
    case 2: return Gdiplus::DashStyleDashDot;
    case 3: return Gdiplus::DashStyleDashDotDot;
    case 4: return Gdiplus::DashStyleDot;
    default: return Gdiplus::DashStyleSolid;
    }
}
