#pragma once
// A page for connector tests: rectangles (shapes of a chosen category, or tables of a chosen
// kind) on a fake page view that owns them, and connectors built from two or more points.
#include "connectors/CConnector.h"
#include "shapes/CDrawObject.h"
#include "support/FakePageView.h"
#include "table/CTableObject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class ConnectorPage : public ::testing::Test {
protected:
    ~ConnectorPage() override
    {
        while (!page.m_objects.IsEmpty())
            delete static_cast<CDiagramObject*>(page.m_objects.RemoveHead());
    }

    // A shape of library category `category` with the bounds, appended on top.
    CDrawObject* Box(const CRect& r, int32_t category = 1)
    {
        auto* shape = new CDrawObject(4, category, 1, 1.0f, 0, 0, FALSE, 0, r.left, r.top, r.right, r.bottom);
        shape->m_rcBounds = r;
        page.m_objects.AddTail(shape);
        return shape;
    }

    CTableObject* Table(const CRect& r, int32_t tableKind)
    {
        auto* table = new CTableObject;
        table->m_nTableKind = tableKind;
        table->m_rcBounds = r;
        page.m_objects.AddTail(table);
        return table;
    }

    // A connector of `type` through the points, on the page (owned by it).
    CConnector* Line(int32_t type, std::initializer_list<CPoint> points, CDiagramObject* start = nullptr,
                     CDiagramObject* end = nullptr, int32_t sourceShape = 0)
    {
        std::vector<CPoint> p(points);
        auto* c = new CConnector(p.data(), int32_t(p.size()), sourceShape, type, start, end);
        page.m_objects.AddTail(c);
        return c;
    }

    // Sets the route as given, count included.
    static void SetRoute(CConnector& c, std::initializer_list<CPoint> points)
    {
        int i = 0;
        for (const CPoint& p : points)
            c.m_aRoute[i++] = p;
        c.m_nRoutePoints = i;
    }

    static std::vector<CPoint> Route(const CConnector& c)
    {
        return std::vector<CPoint>(c.m_aRoute, c.m_aRoute + c.m_nRoutePoints);
    }

    FakePageView page;
};

inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
