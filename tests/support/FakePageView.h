#pragma once
// A page view for tests: plain fields behind the page-view services, an object list the test
// fills, and a log of the undo calls. Installs itself as the current page view while alive.
#include "core/CPageViewServices.h"
#include "platform/mfc/CObList.h"
#include "platform/mfc/CString.h"

#include <vector>

class FakePageView : public CPageViewServices {
public:
    FakePageView() : m_pPrevious(g_pActiveView) { g_pActiveView = this; }
    ~FakePageView() override { g_pActiveView = m_pPrevious; }
    FakePageView(const FakePageView&) = delete;
    FakePageView& operator=(const FakePageView&) = delete;

    int32_t GetPageIndex() const override { return m_nPageIndex; }
    int32_t GetCurrentLayer() const override { return m_nCurrentLayer; }
    CObList& GetObjects() override { return m_objects; }
    CDiagramObject* GetCurrent() const override { return m_pCurrent; }
    void SetCurrent(CDiagramObject* pObject) override { m_pCurrent = pObject; }
    double GetZoom() const override { return m_dZoom; }
    BOOL IsOutputRender() const override { return m_bOutputRender; }
    int32_t GetMeasureUnit() const override { return m_nMeasureUnit; }
    void SetTrackerText(const CString& text) override { m_strTrackerText = text; }

    ShapeToolState GetShapeToolState() const override { return m_toolState; }
    COLORREF GetDefaultOutlineColor() const override { return m_clrDefaultOutline; }
    COLORREF GetFloorPlanFill() const override { return m_clrFloorPlanFill; }

    void BeginUndoStep(int32_t nAction) override { m_undoActions.push_back(nAction); }
    void RecordUndoBefore(CDiagramObject* pObject) override { m_recordedBefore.push_back(pObject); }
    void RecordUndoAfter(CDiagramObject* pObject) override { m_recordedAfter.push_back(pObject); }
    void EndUndoStep() override { ++m_undoStepsEnded; }

    int32_t m_nPageIndex = 0;
    int32_t m_nCurrentLayer = 0;
    CObList m_objects;
    CDiagramObject* m_pCurrent = nullptr;
    double m_dZoom = 1.0;
    BOOL m_bOutputRender = FALSE;
    int32_t m_nMeasureUnit = 2;
    CString m_strTrackerText;
    ShapeToolState m_toolState;
    COLORREF m_clrDefaultOutline = 0;
    COLORREF m_clrFloorPlanFill = 0xFFFFFF;
    std::vector<int32_t> m_undoActions;
    std::vector<CDiagramObject*> m_recordedBefore;
    std::vector<CDiagramObject*> m_recordedAfter;
    int m_undoStepsEnded = 0;

private:
    CPageViewServices* m_pPrevious;
};
