// The clipboard and delete commands of the page view: the object clipboard's copy, cut and
// paste rules, table cells, and text and bitmaps from the system clipboard.
#include "core/AppFolder.h"
#include "platform/mfc/VirtualKey.h"
#include "view/EditCommandsFixture.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtEndian>

#include <vector>

namespace {
// What the text and image classes would make from the system clipboard.
struct Made {
    QString text;
    QString path;
    int32_t imageType = 0;
    CRect box;
};
Made& LastMade()
{
    static Made made;
    return made;
}
CDiagramObject* MakeText(const CString& text, const CRect& box)
{
    LastMade().text = text.ToQString();
    LastMade().box = box;
    return new ToolObject(OBJ_TEXT, box);
}
CDiagramObject* MakeImage(const CString& path, int32_t type, const CRect& box)
{
    LastMade().path = path.ToQString();
    LastMade().imageType = type;
    LastMade().box = box;
    return new ToolObject(OBJ_IMAGE, box);
}

// What is selected on a page, in list order, as the objects' indices.
std::vector<int> SelectedIndices(const CZeltoView& view)
{
    std::vector<int> out;
    int i = 0;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos; ++i)
        if (static_cast<CDiagramObject*>(view.m_objects.GetNext(pos))->m_bSelected)
            out.push_back(i);
    return out;
}

class ClipboardTest : public EditCommandsTest {
public:
    void SetUp() override
    {
        EditCommandsTest::SetUp();
        InitAppFolders(QString(), m_dir.filePath(QStringLiteral("user")));
        CZeltoView::SetPastedObjectMakers(&MakeText, &MakeImage);
        LastMade() = Made();
        QGuiApplication::clipboard()->clear();
        g_nPasteOffsetX = 10;
        g_nPasteOffsetY = 10;
    }
    void TearDown() override
    {
        g_pInplaceEditor = nullptr;
        QGuiApplication::clipboard()->clear();
        CZeltoView::SetPastedObjectMakers(nullptr, nullptr);
        InitAppFolders();
        EditCommandsTest::TearDown();
    }
    // Any non-null pointer stands for an open editor; it is never used.
    void OpenEditor() { g_pInplaceEditor = reinterpret_cast<CInplaceEditor*>(&m_editorMarker); }
    int m_editorMarker = 0;
};

TEST_F(ClipboardTest, ThreeCopiedAndTwoPastesGiveSixAtTheSameOffset)
{
    for (int i = 0; i < 3; ++i)
        Add(OBJ_SHAPE, CRect(i * 100, 0, i * 100 + 50, 40), true);
    Add(OBJ_SHAPE, CRect(500, 500, 510, 510), false);
    m_view->OnCopy();
    ASSERT_EQ(m_doc->GetClipboard().size(), 3u);
    m_view->OnPaste();
    m_view->OnPaste();
    ASSERT_EQ(Count(), 10);
    for (int i = 0; i < 3; ++i) {
        const CRect expected(i * 100 + 10, 10, i * 100 + 60, 50);
        EXPECT_EQ(At(4 + i)->m_rcBounds, expected) << i;
        EXPECT_EQ(At(7 + i)->m_rcBounds, expected) << i;
        EXPECT_TRUE(At(7 + i)->m_bSelected);
    }
    // Only the second Paste's copies are selected.
    EXPECT_EQ(SelectedIndices(*m_view), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(m_view->m_pCurrent, At(9));
    EXPECT_TRUE(m_view->m_bMultiSelected);
    EXPECT_EQ(LastStep().nAction, 4);
    EXPECT_EQ(LastStep().pAfter.size(), 3u);
    EXPECT_TRUE(m_doc->IsModified());
    // One Undo takes one Paste away.
    m_view->OnUndo();
    EXPECT_EQ(Count(), 7);
}

// The pasted copies alone are the selection after a Paste, whether the clipboard was filled by
// Copy or by Cut and whatever else was selected: a nudge and a drag then move only them.
TEST_F(ClipboardTest, ThePastedCopiesAloneAreSelectedAndMoveOnTheirOwn)
{
    struct Case {
        const char* what;
        int copied;
        UINT command; // Copy or Cut
    };
    const Case cases[] = {{"one copied", 1, 32996}, {"three copied", 3, 32996}, {"two cut", 2, 952}};
    const auto client = [](CPoint p) { return CPoint(p.x + kPageOriginInClient.x, p.y + kPageOriginInClient.y); };
    for (const Case& c : cases) {
        m_view->FreeContents();
        m_view->m_ptRightDown = CPoint(0, 0);
        for (int i = 0; i < c.copied; ++i)
            Add(OBJ_SHAPE, CRect(100 + i * 100, 100, 160 + i * 100, 150), true);
        ToolObject* bystander = Add(OBJ_SHAPE, CRect(100, 400, 160, 450));
        m_view->m_pCurrent = At(0);
        m_view->SendCommand(c.command);
        // The user selects one more object before pasting (after a Copy the copied ones stay).
        bystander->m_bSelected = TRUE;
        const int before = Count();
        std::vector<CRect> kept;
        for (int i = 0; i < before; ++i)
            kept.push_back(At(i)->m_rcBounds);
        m_view->SendCommand(32997);
        ASSERT_EQ(Count(), before + c.copied) << c.what;
        std::vector<int> pasted;
        for (int i = before; i < Count(); ++i)
            pasted.push_back(i);
        EXPECT_EQ(SelectedIndices(*m_view), pasted) << c.what;
        EXPECT_EQ(m_view->CountSelected(), c.copied) << c.what;
        EXPECT_EQ(m_view->m_pCurrent, At(Count() - 1)) << c.what;

        std::vector<CRect> pastedAt;
        for (int i : pasted)
            pastedAt.push_back(At(i)->m_rcBounds);
        ASSERT_TRUE(m_view->OnKeyDown(VK_RIGHT, 1, 0)) << c.what;
        const int nudge = At(pasted[0])->m_rcBounds.left - pastedAt[0].left;
        EXPECT_GT(nudge, 0) << c.what;
        // A drag on the last copy moves the copies 40 down, and nothing else.
        const CPoint grip = At(pasted.back())->m_rcBounds.CenterPoint();
        m_view->OnLButtonDown(MK_LBUTTON, client(grip));
        m_view->OnMouseMove(MK_LBUTTON, client(grip + CPoint(0, 20)));
        m_view->OnMouseMove(MK_LBUTTON, client(grip + CPoint(0, 40)));
        m_view->OnLButtonUp(0, client(grip + CPoint(0, 40)));
        for (int i = 0; i < before; ++i)
            EXPECT_EQ(At(i)->m_rcBounds, kept[size_t(i)]) << c.what << ": object " << i << " stays";
        for (size_t k = 0; k < pasted.size(); ++k) {
            CRect moved = pastedAt[k];
            moved.OffsetRect(nudge, 40);
            EXPECT_EQ(At(pasted[k])->m_rcBounds, moved) << c.what << ": copy " << k;
        }
        // A click on another object selects it alone after a paste of one; several pasted
        // copies stay a multiple selection, as any other does.
        const CPoint other = bystander->m_rcBounds.CenterPoint();
        m_view->OnLButtonDown(MK_LBUTTON, client(other));
        m_view->OnLButtonUp(0, client(other));
        if (c.copied == 1)
            EXPECT_EQ(SelectedIndices(*m_view), (std::vector<int>{Count() - 2})) << c.what;
        else
            EXPECT_EQ(SelectedIndices(*m_view), pasted) << c.what;
    }
}

// Undo takes the copies away and leaves the originals where and as they were; Redo brings the
// copies back as the selection; a Paste on another page leaves that page's selection alone too.
TEST_F(ClipboardTest, UndoAndRedoOfAPasteAndAPasteOnAnotherPage)
{
    ToolObject* a = Add(OBJ_SHAPE, CRect(0, 0, 40, 40), true);
    ToolObject* b = Add(OBJ_SHAPE, CRect(100, 0, 140, 40), true);
    m_view->m_pCurrent = b;
    m_view->SendCommand(32996);
    m_view->SendCommand(32997);
    ASSERT_EQ(Count(), 4);
    m_view->OnUndo();
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(At(0), a);
    EXPECT_EQ(At(1), b);
    EXPECT_EQ(a->m_rcBounds, CRect(0, 0, 40, 40));
    EXPECT_EQ(b->m_rcBounds, CRect(100, 0, 140, 40));
    EXPECT_TRUE(m_view->m_pCurrent == nullptr || OnPage(m_view->m_pCurrent));
    // Nothing that was pasted is selected any more, and a nudge moves nothing.
    EXPECT_TRUE(SelectedIndices(*m_view).empty());
    m_view->OnKeyDown(VK_RIGHT, 1, 0);
    EXPECT_EQ(a->m_rcBounds, CRect(0, 0, 40, 40));
    m_view->OnRedo();
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(SelectedIndices(*m_view), (std::vector<int>{2, 3}));
    EXPECT_EQ(At(2)->m_rcBounds, CRect(10, 10, 50, 50));

    // The clipboard is the document's: another page takes the copies, and only them.
    RecordingWindow window;
    CZeltoView other;
    other.SetWindow(&window);
    other.OnInitialUpdate();
    other.m_nPageIndex = 1;
    auto* there = new ToolObject(OBJ_SHAPE, CRect(300, 300, 340, 340));
    other.m_objects.AddTail(there);
    other.SelectObject(there);
    other.SendCommand(32997);
    ASSERT_EQ(other.m_objects.GetCount(), 3);
    EXPECT_EQ(SelectedIndices(other), (std::vector<int>{1, 2}));
    EXPECT_EQ(static_cast<CDiagramObject*>(other.m_objects.GetTail())->m_nPage, 1);
    EXPECT_EQ(other.m_pCurrent, other.m_objects.GetTail());
    other.FreeContents();
}

TEST_F(ClipboardTest, ARightClickPlacesTheCopiesOnlyWithBothCoordinatesSet)
{
    struct Case {
        CPoint rightClick;
        CPoint corner;
    };
    const Case cases[] = {
        {CPoint(200, 300), CPoint(200, 300)},
        {CPoint(0, 300), CPoint(60, 30)},  // the paste offset instead
        {CPoint(200, 0), CPoint(60, 30)},
    };
    for (const Case& c : cases) {
        m_view->FreeContents();
        Add(OBJ_SHAPE, CRect(50, 20, 100, 60), true);
        Add(OBJ_SHAPE, CRect(80, 40, 120, 90), true);
        m_view->OnCopy();
        m_view->m_ptRightDown = c.rightClick;
        m_view->OnPaste();
        ASSERT_EQ(Count(), 4);
        CRect pasted;
        pasted.UnionRect(At(2)->m_rcBounds, At(3)->m_rcBounds);
        EXPECT_EQ(pasted.TopLeft(), c.corner) << c.rightClick.x << "," << c.rightClick.y;
        EXPECT_EQ(pasted.Size(), CSize(70, 70));
    }
}

TEST_F(ClipboardTest, PastedCopiesTakeThePageLayerAndMoveOnlyFromIt)
{
    ToolObject* fromLayer2 = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    fromLayer2->m_nLayer = 2;
    Add(OBJ_MESH, CRect(20, 0, 40, 20), true);
    ToolObject* grouped = Add(OBJ_TEXT, CRect(50, 0, 60, 10), true);
    grouped->m_bGrouped = TRUE;
    grouped->m_rcGroup = CRect(50, 0, 70, 20);
    m_view->OnCopy();
    m_view->m_nPageIndex = 3;
    m_view->OnPaste();
    ASSERT_EQ(Count(), 6);
    // A copy made on another layer is not offset; every copy lands on the current layer.
    EXPECT_EQ(At(3)->m_rcBounds, CRect(0, 0, 10, 10));
    EXPECT_EQ(At(3)->m_nLayer, 0);
    EXPECT_EQ(At(3)->m_nPage, 3);
    // A mesh lies exactly over the mesh it copies.
    EXPECT_EQ(At(4)->m_rcBounds, CRect(20, 0, 40, 20));
    // A text moves its bounds and its group rectangle.
    EXPECT_EQ(At(5)->m_rcBounds, CRect(60, 10, 70, 20));
    EXPECT_EQ(At(5)->m_rcGroup, CRect(60, 10, 80, 30));
}

TEST_F(ClipboardTest, CopyAndCutDoNothingWhileAnEditorIsOpen)
{
    Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    m_view->OnCopy();
    ToolObject* second = Add(OBJ_SHAPE, CRect(20, 0, 30, 10), true);
    m_view->m_pCurrent = second;
    OpenEditor();
    m_view->OnCopy();
    EXPECT_EQ(m_doc->GetClipboard().size(), 1u);
    m_view->OnCut();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(m_doc->GetClipboard().size(), 1u);
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
}

TEST_F(ClipboardTest, CutTakesEverySelectedObjectLockedOrNotButNotItsGroup)
{
    ToolObject* locked = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    locked->m_bLocked = TRUE;
    ToolObject* member = Add(OBJ_SHAPE, CRect(20, 0, 30, 10), true);
    ToolObject* partner = Add(OBJ_SHAPE, CRect(40, 0, 50, 10), false);
    member->m_bGrouped = partner->m_bGrouped = TRUE;
    member->m_rcGroup = partner->m_rcGroup = CRect(20, 0, 50, 10);
    m_view->m_pCurrent = member;
    m_view->m_bObjectHit = TRUE;
    m_view->OnCut();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0), partner);
    EXPECT_EQ(m_doc->GetClipboard().size(), 2u);
    EXPECT_EQ(m_view->m_pCurrent, nullptr);
    EXPECT_FALSE(m_view->m_bObjectHit);
    EXPECT_EQ(LastStep().nAction, 2);
    m_view->OnUndo();
    EXPECT_EQ(Count(), 3);
}

TEST_F(ClipboardTest, ACutObjectLeavesNoConnectorPointingAtIt)
{
    // The connector comes first: its clipboard copy is made while it still holds the shape.
    ToolObject* shape = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), false);
    ToolObject* other = Add(OBJ_SHAPE, CRect(50, 0, 60, 10), false);
    StandInConnector* onPage = AddConnector(shape, other);
    m_view->m_objects.RemoveAt(m_view->m_objects.Find(shape));
    StandInConnector* cutToo = AddConnector(shape, other, true);
    m_view->m_objects.AddTail(shape);
    shape->m_bSelected = TRUE;
    m_view->m_pCurrent = shape;
    m_view->OnCut();
    EXPECT_EQ(onPage->pStart, nullptr);
    EXPECT_EQ(onPage->pEnd, other);
    Q_UNUSED(cutToo);
    for (CDiagramObject* copy : m_doc->GetClipboard()) {
        if (auto* c = dynamic_cast<StandInConnector*>(copy)) {
            EXPECT_EQ(c->pStart, nullptr);
        }
    }
    // Pasting follows the attached objects: under the address checker a freed one would show.
    m_view->OnPaste();
    auto* pasted = dynamic_cast<StandInConnector*>(At(Count() - 2)); // then the shape
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->followed, 1);
    EXPECT_EQ(pasted->ptRoute.y, other->m_rcBounds.top);
}

TEST_F(ClipboardTest, ATableWithWholeColumnsSelectedCutsAndPastesItsCells)
{
    auto* table = new StandInTable;
    table->m_bSelected = TRUE;
    table->nSelection = 2;
    m_view->m_objects.AddTail(table);
    m_view->m_pCurrent = table;
    m_view->OnCut();
    ASSERT_TRUE(OnPage(table));
    EXPECT_EQ(table->nCutState, 2);
    EXPECT_TRUE(table->cells.isEmpty());
    EXPECT_TRUE(m_doc->GetClipboard().empty());
    EXPECT_EQ(LastStep().nAction, 3);
    m_view->OnPaste();
    EXPECT_EQ(table->cells, QStringLiteral("a b"));
    EXPECT_EQ(table->nSelection, 0);
    EXPECT_EQ(m_view->GetUndoIndex(), 2);
    EXPECT_EQ(Count(), 1);
}

TEST_F(ClipboardTest, TextOnTheSystemClipboardBecomesA300By100Text)
{
    ToolObject* before = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    QGuiApplication::clipboard()->setText(QStringLiteral("Hello"));
    m_view->m_ptRightDown = CPoint(0, 300); // either coordinate is enough here
    m_view->OnPaste();
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(LastMade().text, QStringLiteral("Hello"));
    EXPECT_EQ(At(1)->m_rcBounds, CRect(0, 300, 300, 400));
    // The pasted text is the whole selection.
    EXPECT_TRUE(At(1)->m_bSelected);
    EXPECT_FALSE(before->m_bSelected);
    EXPECT_EQ(m_view->m_pCurrent, At(1));
    EXPECT_EQ(LastStep().nAction, 4);
    EXPECT_EQ(GetProfileInt(QStringLiteral("SETTING"), QStringLiteral("FILEINDEX"), 0), 1);
}

TEST_F(ClipboardTest, ABitmapIsWrittenToTheUserDataFolderAndNumbered)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    WriteProfileInt(QStringLiteral("SETTING"), QStringLiteral("FILEINDEX"), 7);
    QGuiApplication::clipboard()->setImage(picture);
    m_view->m_ptRightDown = CPoint(40, 0);
    m_view->OnPasteFromClipboard();
    const QString expected = AppPathForWrite(QStringLiteral("\\Images\\temp\\pastedbitmap_7.bmp"));
    EXPECT_EQ(LastMade().path, expected);
    EXPECT_TRUE(expected.startsWith(m_dir.filePath(QStringLiteral("user"))));
    EXPECT_TRUE(QFileInfo::exists(expected));
    EXPECT_EQ(QImage(expected).size(), QSize(20, 10));
    EXPECT_EQ(LastMade().imageType, 1);
    EXPECT_EQ(LastMade().box, CRect(40, 0, 60, 10));
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(m_view->m_pCurrent, nullptr);
    EXPECT_EQ(GetProfileInt(QStringLiteral("SETTING"), QStringLiteral("FILEINDEX"), 0), 8);
}

TEST_F(ClipboardTest, ClearApplicationClipboardEmptiesIt)
{
    Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    m_view->OnCopy();
    m_view->OnClearClipboard();
    EXPECT_TRUE(m_doc->GetClipboard().empty());
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
}

TEST_F(ClipboardTest, AMetafileIsSizedByItsFrameAndWrittenToTheUserDataFolder)
{
    // An enhanced-metafile header whose frame is 25.4 by 12.7 millimetres (one inch by half).
    QByteArray header(88, '\0');
    auto put = [&header](int offset, qint32 v) { qToLittleEndian<qint32>(v, header.data() + offset); };
    put(0, 1);
    put(4, 88);
    put(32, 2540);
    put(36, 1270);
    put(40, 0x464D4520);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/emf"), header);
    QGuiApplication::clipboard()->setMimeData(data);
    m_view->OnPasteFromClipboard();
    EXPECT_EQ(LastMade().imageType, 2);
    EXPECT_EQ(LastMade().box, CRect(0, 0, 96, 48));
    EXPECT_EQ(LastMade().path, AppPathForWrite(QStringLiteral("\\pastedmetafile_1.emf")));
    EXPECT_TRUE(QFileInfo::exists(LastMade().path));
    EXPECT_EQ(GetProfileInt(QStringLiteral("SETTING"), QStringLiteral("FILEINDEX"), 0), 2);

    // Bytes that are no metafile header make nothing, and no number is used.
    auto* bad = new QMimeData;
    bad->setData(QStringLiteral("image/emf"), QByteArray(40, 'x'));
    QGuiApplication::clipboard()->setMimeData(bad);
    LastMade() = Made();
    m_view->OnPasteFromClipboard();
    EXPECT_EQ(LastMade().imageType, 0);
    EXPECT_EQ(GetProfileInt(QStringLiteral("SETTING"), QStringLiteral("FILEINDEX"), 0), 2);
}
}
