// Presses and double-clicks beside the short connectors of the shipped approval template,
// shown in a window offscreen: a connector without a label takes the pointer on its line only,
// so the text of the box next to it is selected and opened; a double-click on a bare line
// writes a new label, and a label that shows takes the pointer anywhere in its box.
#include "connectors/CConnector.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/Profile.h"
#include "platform/mfc/VirtualKey.h"
#include "text/CInplaceEditor.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ApprovalClicks : public ::testing::Test {
public:
    void SetUp() override
    {
        SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini")));
        m_previousDoc = g_pDoc;
        m_previousView = g_pActiveView;
        const DocumentReadResult read =
            m_doc.ReadDocumentFile(CString(QStringLiteral(ZELTO_RESOURCE_DATA "/Templates/BPMN/Approval.qzp")));
        ASSERT_EQ(read.status, DocumentReadResult::Status::Ok) << read.detail.toStdString();
        m_view = m_doc.GetPage(0);
        ASSERT_TRUE(m_view);
        g_pDoc = &m_doc;
        g_pActiveView = m_view;
        m_widget = std::make_unique<CZeltoViewWidget>(m_view);
        m_widget->resize(900, 700);
        m_widget->show();
        m_widget->activateWindow();
        (void)QTest::qWaitForWindowActive(m_widget.get());
    }
    void TearDown() override
    {
        delete g_pInplaceEditor;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_widget.reset();
        g_pActiveView = m_previousView;
        g_pDoc = m_previousDoc;
        SetProfileFile(QString());
    }

    CPoint Client(CPoint page) const { return m_view->PageToClient(CRect(page, page)).TopLeft(); }
    void Click(CPoint page)
    {
        m_view->OnLButtonDown(MK_LBUTTON, Client(page));
        m_view->OnLButtonUp(0, Client(page));
    }
    // As the window delivers it: press, release, double-click, release.
    void DoubleClick(CPoint page)
    {
        Click(page);
        m_view->OnLButtonDblClk(MK_LBUTTON, Client(page));
        m_view->OnLButtonUp(0, Client(page));
    }
    // Closes the open editor, storing what it holds.
    static void CloseEditor(const QString& typed)
    {
        ASSERT_TRUE(g_pInplaceEditor);
        g_pInplaceEditor->SetWindowText(CString(typed));
        g_pInplaceEditor->OnCommand(CInplaceEditor::kCommit);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CTextObject* Text(const QString& text) const
    {
        for (POSITION pos = m_view->m_objects.GetHeadPosition(); pos;) {
            auto* t = dynamic_cast<CTextObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetNext(pos)));
            if (t && t->m_strText.ToQString() == text)
                return t;
        }
        return nullptr;
    }
    // The connector whose route starts at `first`.
    CConnector* ConnectorFrom(CPoint first) const
    {
        for (POSITION pos = m_view->m_objects.GetHeadPosition(); pos;) {
            auto* c = dynamic_cast<CConnector*>(static_cast<CDiagramObject*>(m_view->m_objects.GetNext(pos)));
            if (c && c->m_aRoute[0] == first)
                return c;
        }
        return nullptr;
    }

    QTemporaryDir m_dir;
    CZeltoDoc m_doc;
    CZeltoView* m_view = nullptr;
    std::unique_ptr<CZeltoViewWidget> m_widget;
    CZeltoDoc* m_previousDoc = nullptr;
    CPageViewServices* m_previousView = nullptr;
};

// The "Review" box spans x 260..390; the bare connector from the box before it runs level at
// y 245 from x 230 to 260, and its unseen label box reaches from x 195 to 395.
constexpr CPoint kReviewMiddle(325, 245);
constexpr CPoint kConnectorStart(230, 245);
constexpr CPoint kOnTheLine(245, 246);

TEST_F(ApprovalClicks, TheTextBesideABareConnectorTakesThePointer)
{
    CTextObject* review = Text(QStringLiteral("Review"));
    CConnector* line = ConnectorFrom(kConnectorStart);
    ASSERT_TRUE(review);
    ASSERT_TRUE(line);
    ASSERT_TRUE(line->m_strLabel.IsEmpty());
    ASSERT_TRUE(line->m_rcLabel.PtInRect(kReviewMiddle)) << "the file's label box covers the text";

    struct Row {
        const char* what;
        CPoint at;
        CDiagramObject* taken; // null: nothing
        int32_t editorId;
        CRect editorRect;
    };
    const Row rows[] = {
        {"the middle of Review", kReviewMiddle, review, 1011, review->m_rcBounds},
        {"the text's far end, still in the label box", {380, 250}, review, 1011, review->m_rcBounds},
        {"the connector's line", kOnTheLine, line, 1015, line->m_rcLabel},
        {"beside the line, out of its reach", {245, 249}, nullptr, 0, {}},
    };
    for (const Row& r : rows) {
        Click(r.at);
        EXPECT_EQ(m_view->m_pCurrent, r.taken) << r.what;
        EXPECT_EQ(review->m_bSelected, r.taken == review) << r.what;
        EXPECT_EQ(line->m_bSelected, r.taken == line) << r.what;
        EXPECT_FALSE(line->m_bLabelGrabbed) << r.what;

        DoubleClick(r.at);
        if (!r.taken) {
            EXPECT_FALSE(g_pInplaceEditor) << r.what;
            continue;
        }
        ASSERT_TRUE(g_pInplaceEditor) << r.what;
        EXPECT_EQ(m_view->m_pCurrent, r.taken) << r.what;
        EXPECT_EQ(g_pInplaceEditor->m_nId, r.editorId) << r.what;
        const CPoint corner = Client(r.editorRect.TopLeft());
        EXPECT_EQ(g_pInplaceEditor->geometry().topLeft(), QPoint(corner.x, corner.y)) << r.what;
        const QString shown = g_pInplaceEditor->GetWindowText().ToQString();
        EXPECT_EQ(shown, r.taken == review ? QStringLiteral("Review") : QString()) << r.what;
        CloseEditor(shown);
        EXPECT_EQ(review->m_strText.ToQString(), QStringLiteral("Review")) << r.what;
        EXPECT_TRUE(line->m_strLabel.IsEmpty()) << r.what;
    }
}

TEST_F(ApprovalClicks, ADoubleClickOnABareLineWritesALabelThatThenTakesThePointer)
{
    CTextObject* review = Text(QStringLiteral("Review"));
    CConnector* line = ConnectorFrom(kConnectorStart);
    ASSERT_TRUE(review);
    ASSERT_TRUE(line);

    DoubleClick(kOnTheLine);
    ASSERT_TRUE(g_pInplaceEditor);
    EXPECT_EQ(g_pInplaceEditor->m_nId, 1015);
    CloseEditor(QStringLiteral("yes"));
    EXPECT_EQ(line->m_strLabel.ToQString(), QStringLiteral("yes"));
    EXPECT_TRUE(line->m_bUserLabel);

    // The label shows now: its box is the connector's, over the text as well.
    const CPoint inLabel(line->m_rcLabel.left + 5, line->m_rcLabel.top + 2);
    for (const CPoint at : {inLabel, kReviewMiddle}) {
        Click(at);
        EXPECT_EQ(m_view->m_pCurrent, line) << at.x << ", " << at.y;
        EXPECT_TRUE(line->m_bLabelGrabbed) << at.x << ", " << at.y;
        EXPECT_FALSE(review->m_bSelected) << at.x << ", " << at.y;
    }
    DoubleClick(inLabel);
    ASSERT_TRUE(g_pInplaceEditor);
    EXPECT_EQ(m_view->m_pCurrent, line);
    EXPECT_EQ(g_pInplaceEditor->GetWindowText().ToQString(), QStringLiteral("yes"));

    // Emptied again, the label gives the text back its clicks.
    CloseEditor(QString());
    EXPECT_TRUE(line->m_strLabel.IsEmpty());
    DoubleClick(kReviewMiddle);
    EXPECT_EQ(m_view->m_pCurrent, review);
    ASSERT_TRUE(g_pInplaceEditor);
    EXPECT_EQ(g_pInplaceEditor->GetWindowText().ToQString(), QStringLiteral("Review"));
}

} // namespace
