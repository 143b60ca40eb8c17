#pragma once
// A headless page of a document, with stand-in connectors that hold real pointers to the
// objects they are attached to, stand-in tables with a row or column selection, and a message
// box sink that records what the page reports.
#include "document/CZeltoDoc.h"
#include "platform/mfc/AfxMessageBox.h"
#include "core/ObjectEditOps.h"
#include "view/ToolsFixture.h"

#include <QStringList>

namespace {
// A connector: the route's first point and the two objects its ends hold.
class StandInConnector : public ToolObject {
public:
    StandInConnector() : ToolObject(OBJ_CONNECTOR) {}
    StandInConnector(const StandInConnector&) = default;
    CDiagramObject* pStart = nullptr;
    CDiagramObject* pEnd = nullptr;
    CPoint ptRoute{5, 5};
    int followed = 0;
};

// A table whose whole rows or columns may be selected, with its own cell clipboard.
class StandInTable : public ToolObject {
public:
    StandInTable() : ToolObject(OBJ_TABLE) {}
    StandInTable(const StandInTable&) = default;
    int32_t nSelection = 0;
    int32_t nCutState = 0;
    QString cells = QStringLiteral("a b");
    QString cellClipboard;
};

CDiagramObject* CopyStandIn(const CDiagramObject& o)
{
    if (const auto* c = dynamic_cast<const StandInConnector*>(&o))
        return new StandInConnector(*c);
    if (const auto* t = dynamic_cast<const StandInTable*>(&o))
        return new StandInTable(*t);
    return CopyTool(o);
}

const ObjectEditOps kStandInConnectorOps = [] {
    ObjectEditOps ops;
    ops.connectorEnds = [](const CDiagramObject& c) {
        const auto& s = static_cast<const StandInConnector&>(c);
        ConnectorEnds ends;
        ends.pStart = s.pStart;
        ends.pEnd = s.pEnd;
        return ends;
    };
    ops.detachFrom = [](CDiagramObject& c, const CDiagramObject& object) {
        auto& s = static_cast<StandInConnector&>(c);
        if (s.pStart == &object)
            s.pStart = nullptr;
        if (s.pEnd == &object)
            s.pEnd = nullptr;
    };
    // Reads its objects' bounds, as a real connector does: a dangling end shows under ASan.
    ops.followAttached = [](CDiagramObject& c, int32_t, int32_t) {
        auto& s = static_cast<StandInConnector&>(c);
        if (s.pStart)
            s.ptRoute = s.pStart->m_rcBounds.TopLeft();
        if (s.pEnd)
            s.ptRoute.y = s.pEnd->m_rcBounds.top;
        ++s.followed;
    };
    return ops;
}();

const ObjectEditOps kStandInTableOps = [] {
    ObjectEditOps ops;
    ops.tableSelection = [](const CDiagramObject& t) { return static_cast<const StandInTable&>(t).nSelection; };
    ops.tableCopySelection = [](CDiagramObject& t, BOOL clear) {
        auto& s = static_cast<StandInTable&>(t);
        s.cellClipboard = s.cells;
        if (clear) {
            s.nCutState = 2;
            s.cells.clear();
        }
    };
    ops.tablePasteSelection = [](CDiagramObject& t) {
        auto& s = static_cast<StandInTable&>(t);
        s.cells = s.cellClipboard;
        s.nSelection = 0;
    };
    return ops;
}();

class EditCommandsTest : public ToolsTest {
public:
    void SetUp() override
    {
        ToolsTest::SetUp();
        CZeltoView::SetObjectCopier(&CopyStandIn);
        SetObjectEditOps(OBJ_CONNECTOR, &kStandInConnectorOps);
        SetObjectEditOps(OBJ_TABLE, &kStandInTableOps);
        m_doc = std::make_unique<CZeltoDoc>();
        g_pDoc = m_doc.get();
        g_pActiveView = m_view.get();
        m_doc->SetModifiedFlag(FALSE);
        m_previousSink = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            m_messages << r.text.ToQString();
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxSink(m_previousSink);
        // The page goes first: its objects are what the clipboard's connectors point at.
        m_view.reset();
        m_doc.reset();
        g_pDoc = nullptr;
        SetObjectEditOps(OBJ_TABLE, nullptr);
        SetObjectEditOps(OBJ_CONNECTOR, nullptr);
        ToolsTest::TearDown();
    }
    StandInConnector* AddConnector(CDiagramObject* start, CDiagramObject* end, bool selected = false)
    {
        auto* c = new StandInConnector;
        c->pStart = start;
        c->pEnd = end;
        c->m_bSelected = selected;
        m_view->m_objects.AddTail(c);
        return c;
    }
    int Count() const { return m_view->m_objects.GetCount(); }
    CDiagramObject* At(int i) const
    {
        return static_cast<CDiagramObject*>(m_view->m_objects.GetAt(m_view->m_objects.FindIndex(i)));
    }
    bool OnPage(const CDiagramObject* o) const { return m_view->m_objects.Find(o) != nullptr; }
    const UndoStep& LastStep() const { return m_view->GetUndoStep(m_view->GetUndoIndex() - 1); }

    std::unique_ptr<CZeltoDoc> m_doc;
    QStringList m_messages;
    MessageBoxSink m_previousSink;
};
}
