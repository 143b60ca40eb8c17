#pragma once
// A headless page view driven by synthetic pointer input, for the tests of the drawing tools:
// page points go in, the view receives them as client points.
#include "platform/mfc/Profile.h"
#include "platform/mfc/VirtualKey.h"
#include "view/CZeltoView.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

class PointerPageWindow : public CPageViewWindow {
public:
    void Invalidate(const CRect*) override {}
    void UpdateNow() override {}
    CSize ClientSize() const override { return CSize(1000, 800); }
    void ScrollStateChanged() override {}
    void SetStatusCursorText(const CString&) override {}
    void SetStatusObjectText(const CString&) override {}
};

class PointerPageTest : public ::testing::Test {
public:
    void SetUp() override
    {
        SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini")));
        m_view.SetWindow(&m_window);
        m_view.OnInitialUpdate();
        g_pActiveView = &m_view;
    }
    void TearDown() override
    {
        g_pActiveView = nullptr;
        SetProfileFile(QString());
    }
    CPoint Client(CPoint page) { return m_view.PageToClient(CRect(page, page)).TopLeft(); }
    void Press(CPoint p) { m_view.OnLButtonDown(MK_LBUTTON, Client(p)); }
    void Move(CPoint p) { m_view.OnMouseMove(MK_LBUTTON, Client(p)); }
    void Hover(CPoint p) { m_view.OnMouseMove(0, Client(p)); }
    void Release(CPoint p) { m_view.OnLButtonUp(0, Client(p)); }
    // The page's objects of one class, in drawing order.
    template <typename T>
    std::vector<T*> ObjectsOf()
    {
        std::vector<T*> found;
        for (POSITION pos = m_view.m_objects.GetHeadPosition(); pos;)
            if (auto* o = dynamic_cast<T*>(static_cast<CDiagramObject*>(m_view.m_objects.GetNext(pos))))
                found.push_back(o);
        return found;
    }

    QTemporaryDir m_dir;
    PointerPageWindow m_window;
    CZeltoView m_view;
};
