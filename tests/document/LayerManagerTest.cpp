// The layer pane and its commands on the current page.
#include "CommandFixture.h"

#include "document/CLayerManagerDlg.h"
#include "document/LayerOperations.h"
#include "view/CPageTitleDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {
// Drives the pane's own handlers (OnAddLayer, OnListClick and the rest) and checks two things
// after them: the rows the pane shows and the layer records of the active page. Rows and layer
// slots are numbered apart: rows follow one another without gaps, while a deleted layer leaves its
// slot free. The pane is built after the base SetUp and destroyed before the base TearDown, so it
// lives wholly within the life of the base fixture.
class LayerPane : public DocumentCommands {
protected:
    void SetUp() override
    {
        DocumentCommands::SetUp();
        m_pane = std::make_unique<CLayerManagerDlg>();
    }
    void TearDown() override
    {
        m_pane.reset();
        DocumentCommands::TearDown();
    }
    // Looked up at each call, so after a tab switch the same expression gives the newly active
    // page.
    CZeltoView& Page() { return *m_doc->GetActivePage(); }
    // Column 2 holds the layer name; columns 0 and 1 hold the visibility and lock icons.
    QStringList RowNames() const
    {
        QStringList names;
        for (int i = 0; i < m_pane->List()->topLevelItemCount(); ++i)
            names << m_pane->List()->topLevelItem(i)->text(2);
        return names;
    }
    int RowOfSlot(int slot) const
    {
        for (int i = 0; i < m_pane->List()->topLevelItemCount(); ++i)
            if (m_pane->SlotOfRow(i) == slot)
                return i;
        return -1;
    }
    void SelectRow(int row) { m_pane->List()->setCurrentItem(m_pane->List()->topLevelItem(row)); }

    std::unique_ptr<CLayerManagerDlg> m_pane;
};
}

TEST_F(LayerPane, NineAddsGiveLayersTwoToTenAndATenthAddsNothing)
{
    for (int i = 0; i < 9; ++i)
        m_pane->OnAddLayer();
    QStringList expected{"Layer 1"};
    for (int i = 2; i <= 10; ++i)
        expected << QStringLiteral("Layer %1").arg(i);
    EXPECT_EQ(RowNames(), expected);
    EXPECT_EQ(Page().m_nLayers, 10);
    EXPECT_EQ(Page().m_nCurrentLayer, 0) << "a new layer does not become current";
    m_pane->OnAddLayer();
    EXPECT_EQ(Page().m_nLayers, 10);
    EXPECT_EQ(RowNames(), expected);
    // The ten layers fill slots 0 to 9, so a refused add must leave slot 10 unused.
    EXPECT_FALSE(Page().m_layers[10].bInUse);
}

TEST_F(LayerPane, DeletedSlotIsReusedAndClicksPickTheCurrentLayer)
{
    m_pane->OnAddLayer();
    m_pane->OnAddLayer();
    // The second argument is the layer slot: one shape goes on slot 1, one on slot 2.
    AddShape(0, 1);
    AddShape(0, 2);
    // A click on the name of the second row makes slot 1 current; Delete removes it.
    m_pane->OnListClick(1, 2);
    EXPECT_EQ(Page().m_nCurrentLayer, 1);
    EXPECT_EQ(Page().m_szCurrentLayer.ToQString(), "Layer 2");
    m_pane->OnDeleteLayer();
    EXPECT_EQ(RowNames(), (QStringList{"Layer 1", "Layer 3"}));
    EXPECT_EQ(Page().m_nCurrentLayer, 0);
    // The shape on slot 1 went with its layer, and the one on slot 2 remains.
    EXPECT_EQ(Page().m_objects.GetCount(), 1);
    EXPECT_EQ(Page().GetUndoIndex(), 1) << "the deleted objects are one undo step";
    // Row 1 now shows slot 2, since slot 1 is free; the same click as before therefore picks
    // another layer.
    m_pane->OnListClick(1, 2);
    EXPECT_EQ(Page().m_nCurrentLayer, 2);
    m_pane->OnAddLayer();
    // The new layer takes free slot 1 and the name that goes with it, so it appears between the
    // two others, not at the end.
    EXPECT_EQ(RowNames(), (QStringList{"Layer 1", "Layer 2", "Layer 3"}));

    // Delete with the first row selected empties layer 0 and keeps it.
    AddShape(0, 0);
    m_pane->RefreshList();
    SelectRow(0);
    m_pane->OnDeleteLayer();
    EXPECT_EQ(RowNames().size(), 3);
    EXPECT_TRUE(Page().m_layers[0].bInUse);
    for (POSITION pos = Page().m_objects.GetHeadPosition(); pos;)
        EXPECT_NE(static_cast<CDiagramObject*>(Page().m_objects.GetNext(pos))->m_nLayer, 0);
}

TEST_F(LayerPane, IconClicksToggleVisibilityAndLock)
{
    m_pane->OnAddLayer();
    // The lock icon of a row that is not current makes it current and locks it.
    m_pane->OnListClick(1, 1);
    EXPECT_EQ(Page().m_nCurrentLayer, 1);
    EXPECT_TRUE(Page().m_layers[1].bLocked);
    EXPECT_EQ(m_pane->CellImage(1, 1), CLayerManagerDlg::ImageLocked);
    // Row 1 is current by now, so this click changes visibility alone; a second one brings it
    // back.
    m_pane->OnListClick(1, 0);
    EXPECT_FALSE(Page().m_layers[1].bVisible);
    EXPECT_EQ(m_pane->CellImage(1, 0), CLayerManagerDlg::ImageHidden);
    m_pane->OnListClick(1, 0);
    EXPECT_TRUE(Page().m_layers[1].bVisible);
    EXPECT_EQ(m_pane->CellImage(1, 0), CLayerManagerDlg::ImageVisible);
    // Changes of lock and visibility leave no undo step.
    EXPECT_EQ(Page().GetUndoIndex(), 0);
}

TEST_F(LayerPane, DuplicateCopiesFlagsAndObjects)
{
    m_pane->OnAddLayer();
    CDrawObject* a = AddShape(0, 1, CRect(0, 0, 10, 10));
    // A shape of another layer between the two checks that it is not copied: three objects plus
    // two copies give the five expected below.
    AddShape(0, 0);
    CDrawObject* b = AddShape(0, 1, CRect(20, 0, 30, 10));
    m_pane->OnListClick(1, 1);   // current and locked
    m_pane->OnListClick(1, 0);   // hidden
    m_pane->OnDuplicateLayer();
    ASSERT_EQ(RowNames(), (QStringList{"Layer 1", "Layer 2", "Copy of Layer 2"}));
    const LayerRecord& copy = Page().m_layers[2];
    EXPECT_FALSE(copy.bVisible);
    EXPECT_TRUE(copy.bLocked);
    EXPECT_EQ(Page().m_nCurrentLayer, 1) << "the copy does not become current";
    ASSERT_EQ(Page().m_objects.GetCount(), 5);
    // The copies come at the tail, in list order, once each.
    POSITION pos = Page().m_objects.FindIndex(3);
    auto* first = static_cast<CDiagramObject*>(Page().m_objects.GetNext(pos));
    auto* second = static_cast<CDiagramObject*>(Page().m_objects.GetNext(pos));
    EXPECT_EQ(first->m_nLayer, 2);
    EXPECT_EQ(second->m_nLayer, 2);
    EXPECT_EQ(first->m_rcBounds, a->m_rcBounds);
    EXPECT_EQ(second->m_rcBounds, b->m_rcBounds);
    EXPECT_EQ(Page().GetUndoIndex(), 0);

    // With ten layers nothing is duplicated.
    while (AddLayer(Page()) >= 0) {
    }
    // The loop above adds layers until AddLayer returns a negative slot, so no free slot is left
    // for the copy.
    m_pane->OnDuplicateLayer();
    EXPECT_EQ(Page().m_nLayers, 10);
}

TEST_F(LayerPane, RenameAndPageSwitchRefillTheList)
{
    // Must be installed before OnRenameLayer, which opens the dialog. The cast holds as long as
    // the rename dialog is a CPageTitleDialog.
    SetDialogRunner([](CDialog& dlg) {
        static_cast<CPageTitleDialog&>(dlg).Edit()->setText("Walls");
        dlg.accept();
    });
    m_pane->OnRenameLayer();
    // The page keeps the current layer's name twice, here and in the layer record, and a rename
    // has to change both.
    EXPECT_EQ(Page().m_szCurrentLayer.ToQString(), "Walls");
    EXPECT_EQ(Page().m_layers[0].szName.ToQString(), "Walls");
    EXPECT_EQ(RowNames(), QStringList{"Walls"});

    MakePages(2);
    // Starting from tab 0 makes the later move to tab 1 a real change of page.
    m_tabs->setCurrentIndex(0);
    // Added straight to the page and not through the pane, so the row can appear only if the
    // switch refills the list.
    AddLayer(*m_doc->GetPage(1));
    m_tabs->setCurrentIndex(1);   // activation refills the pane
    EXPECT_EQ(m_pane->PageNameLabel()->text(), "P2");
    EXPECT_EQ(RowNames(), (QStringList{"Layer 1", "Layer 2"}));
    m_tabs->setCurrentIndex(0);
    EXPECT_EQ(RowNames(), QStringList{"Walls"});
}
