#pragma once
// Just enough of a page view for the benchmarks to make and paint shapes: no clip, no
// undo, zoom 1. Installs itself as the current page view while alive.
#include "core/CPageViewServices.h"
#include "platform/mfc/CObList.h"
#include "platform/mfc/CString.h"

class BenchPageView : public CPageViewServices {
public:
    BenchPageView() : m_pPrevious(g_pActiveView) { g_pActiveView = this; }
    ~BenchPageView() override { g_pActiveView = m_pPrevious; }
    BenchPageView(const BenchPageView&) = delete;
    BenchPageView& operator=(const BenchPageView&) = delete;

    int32_t GetPageIndex() const override { return 0; }
    int32_t GetCurrentLayer() const override { return 0; }
    CObList& GetObjects() override { return m_objects; }
    CDiagramObject* GetCurrent() const override { return nullptr; }
    double GetZoom() const override { return 1.0; }
    BOOL IsOutputRender() const override { return FALSE; }
    int32_t GetMeasureUnit() const override { return 2; }
    void SetTrackerText(const CString&) override {}
    ShapeToolState GetShapeToolState() const override { return {}; }
    COLORREF GetDefaultOutlineColor() const override { return 0; }
    void BeginUndoStep(int32_t) override {}
    void RecordUndoBefore(CDiagramObject*) override {}
    void RecordUndoAfter(CDiagramObject*) override {}
    void EndUndoStep() override {}

private:
    CObList m_objects;
    CPageViewServices* m_pPrevious;
};
