#pragma once
// A headless page view with objects of any kind that carry the facts their classes would
// report, for the tests of the pointer handling.
#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"
#include "platform/mfc/Profile.h"
#include "shapes/CDrawObject.h"
#include "core/ObjectEditOps.h"
#include "view/CZeltoView.h"
#include "view/CommandTests.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {
// A page object of any kind carrying the facts its class would report.
class ToolObject : public CDiagramObject {
public:
    explicit ToolObject(int kind, CRect bounds = CRect(0, 0, 10, 10))
    {
        m_nKind = kind;
        m_rcBounds = bounds;
        m_strId = NewGuidString();
    }
    ToolObject(const ToolObject& o) : CDiagramObject(o), facts(o.facts), shifted(o.shifted)
    {
        m_strId = NewGuidString();
    }
    void Draw(CDC*) override {}
    ObjectFacts facts;
    CPoint shifted; // total of the point shifts grouping applied
};

CDiagramObject* CopyTool(const CDiagramObject& o)
{
    if (const auto* t = dynamic_cast<const ToolObject*>(&o))
        return new ToolObject(*t);
    if (const auto* d = dynamic_cast<const CDrawObject*>(&o))
        return new CDrawObject(*d);
    return nullptr;
}
ObjectFacts ReadFacts(const CDiagramObject& o) { return static_cast<const ToolObject&>(o).facts; }
void ShiftPoints(CDiagramObject& o, int32_t dx, int32_t dy)
{
    auto& t = static_cast<ToolObject&>(o);
    t.shifted.x += dx;
    t.shifted.y += dy;
}

class RecordingWindow : public CPageViewWindow {
public:
    void Invalidate(const CRect*) override { ++invalidations; }
    void UpdateNow() override {}
    CSize ClientSize() const override { return CSize(1000, 800); }
    void ScrollStateChanged() override {}
    void SetStatusCursorText(const CString& t) override { cursorText = t.ToQString(); }
    void SetStatusObjectText(const CString& t) override { objectText = t.ToQString(); }
    int invalidations = 0;
    QString cursorText;
    QString objectText;
};

class ToolsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini")));
        CZeltoView::SetObjectCopier(&CopyTool);
        SetCurvePointShifter(&ShiftPoints);
        for (int kind = OBJ_IMAGE; kind <= OBJ_CONNECTOR; ++kind)
            SetObjectFactsReader(kind, &ReadFacts);
        m_view = std::make_unique<CZeltoView>();
        m_view->SetWindow(&m_window);
        m_view->OnInitialUpdate();
        g_pActiveView = m_view.get();
        m_savedRuler = g_nRulerType;
    }
    void TearDown() override
    {
        g_nRulerType = m_savedRuler;
        m_view.reset();
        for (int kind = OBJ_IMAGE; kind <= OBJ_CONNECTOR; ++kind)
            SetObjectFactsReader(kind, nullptr);
        SetCurvePointShifter(nullptr);
        CZeltoView::SetObjectCopier(nullptr);
        SetProfileFile(QString());
        g_pActiveView = nullptr;
    }
    ToolObject* Add(int kind, CRect bounds = CRect(0, 0, 10, 10), bool selected = false)
    {
        auto* o = new ToolObject(kind, bounds);
        o->m_bSelected = selected;
        m_view->m_objects.AddTail(o);
        return o;
    }
    CZeltoView& View() { return *m_view; }

    QTemporaryDir m_dir;
    RecordingWindow m_window;
    std::unique_ptr<CZeltoView> m_view;
    int m_savedRuler = 0;
};

// A curve's bounding rectangle is its outline's corner box, relative to its bounds and grown
// by 2: an outline 2 units inside the bounds gives the bounds themselves.
[[maybe_unused]] void GiveCurveOutline(CDiagramObject& curve)
{
    const float w = float(curve.m_rcBounds.Width()), h = float(curve.m_rcBounds.Height());
    curve.m_ptCorners[0] = {2.0f, 2.0f};
    curve.m_ptCorners[1] = {w - 2.0f, 2.0f};
    curve.m_ptCorners[2] = {2.0f, h - 2.0f};
    curve.m_ptCorners[3] = {w - 2.0f, h - 2.0f};
}

// With a 1000 x 800 client, zoom 1 and the first scroll position (640, 1040), the page origin
// (800, 1100) sits at client (160, 60).
constexpr CPoint kPageOriginInClient(160, 60);
}
