#include "view/DocumentPageFixture.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFontDialog.h"
#include "table/CTableObject.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "text/CTextSizeDlg.h"
#include "view/TextCommands.h"

#include <QComboBox>

namespace {

class TextCommands : public DocumentPage {
public:
    void TearDown() override
    {
        SetFontDialogRunner({});
        DocumentPage::TearDown();
    }
    CTextObject* AddText(const CRect& bounds = CRect(10, 10, 200, 100))
    {
        auto* t = new CTextObject();
        t->m_rcBounds = bounds;
        m_view->AppendObject(t);
        t->m_bSelected = TRUE;
        return t;
    }
    void Run(UINT id) { m_view->SendCommand(id); }
};

TEST_F(TextCommands, LineSpacingStepsStayInOneToThree)
{
    CTextObject* t = AddText();
    struct Case {
        float start;
        UINT id;
        std::vector<float> after;
    };
    const Case cases[] = {
        {1.0f, 784, {1.5f, 2.0f, 2.5f, 3.0f, 3.0f}},
        {1.5f, 33445, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        t->m_fLineSpacing = c.start;
        for (const float expected : c.after) {
            Run(c.id);
            EXPECT_FLOAT_EQ(t->m_fLineSpacing, expected) << c.id;
        }
    }
}

TEST_F(TextCommands, ParagraphSpacingSwitchesOnAndOffAtZero)
{
    CTextObject* t = AddText();
    t->m_fParagraphSpacing = 0;
    t->m_bParagraphSpacing = 1;
    Run(527);
    EXPECT_FLOAT_EQ(t->m_fParagraphSpacing, 0);
    EXPECT_EQ(t->m_bParagraphSpacing, 0);
    Run(523);
    EXPECT_FLOAT_EQ(t->m_fParagraphSpacing, 1);
    EXPECT_EQ(t->m_bParagraphSpacing, 1);
}

TEST_F(TextCommands, SinkingRowsAreBoundedAndTheDropCapStepsNeedRows)
{
    CTextObject* t = AddText();
    t->m_nDropCapRows = 5;
    Run(1815);
    EXPECT_EQ(t->m_nDropCapRows, 5);
    t->m_nDropCapRows = 0;
    Run(33950);
    EXPECT_EQ(t->m_nDropCapRows, 0);
    const int steps = m_view->GetUndoIndex();
    for (const UINT id : {33645u, 33646u, 33651u, 33652u, 33649u, 33650u, 33647u, 33648u, 33635u})
        Run(id);
    EXPECT_EQ(t->m_nDropCapSizeDelta, 0);
    EXPECT_EQ(t->m_nDropCapGap, 0);
    EXPECT_EQ(t->m_nDropCapOffsetX, 0);
    EXPECT_EQ(t->m_nDropCapOffsetY, 0);
    EXPECT_EQ(m_view->GetUndoIndex(), steps) << "no rows: nothing changes and nothing is recorded";
    t->m_nDropCapRows = 2;
    Run(33645);
    Run(33649);
    EXPECT_EQ(t->m_nDropCapSizeDelta, 2);
    EXPECT_EQ(t->m_nDropCapOffsetX, -2);
}

TEST_F(TextCommands, BoldAndItalicOnATableCell)
{
    auto* table = new CTableObject();
    table->m_nTableKind = 1;
    table->m_nRows = 3;
    table->m_nColumns = 3;
    table->CreateDefaultCells();
    m_view->AppendObject(table);
    table->m_bSelected = TRUE;
    m_view->m_nEditRow = 1;
    m_view->m_nEditColumn = 2;
    TableCellRecord* cell = table->CellAt(1, 2);
    cell->nStyle = 2;
    Run(702);
    Run(702);
    EXPECT_EQ(cell->nStyle, 2) << "Bold twice restores the style";
    cell->nStyle = 0;
    Run(702);
    Run(703);
    EXPECT_EQ(cell->nStyle, 3);
}

TEST_F(TextCommands, FontNameFromAnEmptyBoxOpensNoStep)
{
    CTextObject* t = AddText();
    t->m_strFontFace = CString(QStringLiteral("Arial"));
    const int steps = m_view->GetUndoIndex();
    m_view->m_strPendingFontName = CString();
    Run(701);
    EXPECT_EQ(m_view->GetUndoIndex(), steps);
    m_view->m_strPendingFontName = CString(QStringLiteral("Courier"));
    Run(701);
    EXPECT_EQ(m_view->GetUndoIndex(), steps + 1);
    EXPECT_EQ(t->m_strFontFace.ToQString(), QStringLiteral("Courier"));
}

TEST_F(TextCommands, WrapPictureNeedsExactlyTwoSelectedAndAnOverlap)
{
    CTextObject* text = AddText(CRect(100, 100, 300, 300));
    text->m_nDropCapRows = 2;
    auto* picture = new CTextArtObject();
    picture->m_rcBounds = CRect(150, 150, 200, 200);
    m_view->AppendObject(picture);
    auto* third = new CTextArtObject();
    third->m_rcBounds = CRect(0, 0, 10, 10);
    m_view->AppendObject(third);
    struct Case {
        bool pictureSelected, thirdSelected;
        CRect pictureBounds;
        int32_t wrap;
    };
    const Case cases[] = {
        {false, false, CRect(150, 150, 200, 200), 0},
        {true, true, CRect(150, 150, 200, 200), 0},
        {true, false, CRect(500, 500, 550, 550), 0},
        {true, false, CRect(150, 150, 200, 200), 1},
    };
    for (const Case& c : cases) {
        picture->m_bSelected = c.pictureSelected;
        third->m_bSelected = c.thirdSelected;
        picture->m_rcBounds = c.pictureBounds;
        m_view->m_pCurrent = text;
        Run(1810);
        EXPECT_EQ(text->m_nWrapPicture, c.wrap);
    }
    EXPECT_EQ(picture->m_rcBounds, CRect(100, 100, 150, 150)) << "moved to the text's corner";
    EXPECT_EQ(text->m_rcWrapPicture, picture->m_rcBounds);
    EXPECT_EQ(text->m_nDropCapRows, 0);
}

TEST_F(TextCommands, AlignTopEqualsAlignLeft)
{
    CTextObject* t = AddText();
    t->m_nAlign = 8;
    Run(33249);
    const int32_t top = t->m_nAlign;
    t->m_nAlign = 8;
    Run(707);
    EXPECT_EQ(t->m_nAlign, top);
    EXPECT_EQ(top, 0);
}

TEST_F(TextCommands, FontDialogChangesOnlyTheFace)
{
    CTextObject* t = AddText();
    t->m_nFontSize = 16;
    t->m_strFontFace = CString(QStringLiteral("Arial"));
    SetFontDialogRunner([](QFont& font) {
        font.setFamily(QStringLiteral("Courier"));
        font.setPointSize(40);
        font.setBold(true);
        font.setItalic(true);
        return true;
    });
    Run(33425);
    EXPECT_EQ(t->m_strFontFace.ToQString(), QStringLiteral("Courier"));
    EXPECT_EQ(t->m_nFontSize, 16);
    EXPECT_FALSE(t->m_bBold);
    EXPECT_FALSE(t->m_bItalic);
}

TEST_F(TextCommands, SizeDialogTakesOnlyPositiveNumbers)
{
    CTextObject* t = AddText();
    struct Case {
        const char* typed;
        int32_t size;
        int steps;
    };
    const Case cases[] = {{"24", 24, 1}, {"abc", 24, 0}, {"0", 24, 0}, {"-5", 24, 0}, {" 30 ", 30, 1}};
    for (const Case& c : cases) {
        SetDialogRunner([&](CDialog& d) {
            auto& dlg = static_cast<CTextSizeDlg&>(d);
            dlg.SizeList()->setCurrentText(QString::fromLatin1(c.typed));
            dlg.accept();
        });
        const int steps = m_view->GetUndoIndex();
        Run(33913);
        EXPECT_EQ(t->m_nFontSize, c.size) << c.typed;
        EXPECT_EQ(m_view->GetUndoIndex() - steps, c.steps) << c.typed;
    }
}

// Every row with a ready target records a step exactly when its undo column says so.
TEST_F(TextCommands, StepsFollowTheUndoColumn)
{
    for (const TextCommand& row : TextCommandTable()) {
        if (row.target == TextTarget::Run || row.target == TextTarget::WrapPicture ||
            row.target == TextTarget::TextUnfilled)
            continue; // dialogs and the picture pairing have their own tests
        // A fresh page each time: the history of a page holds at most ten steps.
        CZeltoView page;
        page.OnInitialUpdate();
        auto* t = new CTextObject();
        t->m_bSelected = TRUE;
        t->m_nDropCapRows = 1;
        t->m_nTextMode = row.target == TextTarget::TextMode2 ? 2 : 1;
        page.AppendObject(t);
        page.m_strPendingFontName = CString(QStringLiteral("Arial"));
        page.m_nPendingFontSize = 12;
        page.SendCommand(row.nId);
        EXPECT_EQ(page.GetUndoIndex(), row.bUndo ? 1 : 0) << row.nId;
    }
}

TEST_F(TextCommands, BulletsNeedParagraphText)
{
    CTextObject* t = AddText();
    struct Case {
        int32_t mode;
        UINT id;
        BOOL on;
        int32_t kind, style;
    };
    const Case cases[] = {{1, 576, 1, 1, 1}, {1, 577, 1, 2, 2}, {2, 576, 0, 0, 0}};
    for (const Case& c : cases) {
        t->m_bBullets = 0;
        t->m_nBulletKind = 0;
        t->m_nBulletStyle = 0;
        t->m_nTextMode = c.mode;
        Run(c.id);
        EXPECT_EQ(t->m_bBullets, c.on) << c.id;
        EXPECT_EQ(t->m_nBulletKind, c.kind) << c.id;
        EXPECT_EQ(t->m_nBulletStyle, c.style) << c.id;
    }
}

} // namespace
