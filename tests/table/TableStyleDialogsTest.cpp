// The table style dialogs driven through their controls, headless: the design list and its
// name rules, previews, hidden values carried through, colours, line style codes and names,
// font rows, spinners that limit only themselves. With ZELTO_SCREENSHOT_DIR set, the design
// dialog is saved there as a picture.
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "platform/ui/CHotFontCombo.h"
#include "support/DialogDriver.h"
#include "table/dialogs/CFormTableDesignDlg.h"
#include "table/dialogs/CTableColorDlg.h"
#include "table/dialogs/CTableDesignDlg.h"
#include "table/dialogs/CTableFontSelectionDlg.h"
#include "table/dialogs/CTableLineStyleDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Chooses list entry `row` as a user's click does.
void Choose(CTableDesignDlg& dlg, int row)
{
    // The row has to be current before the handler runs: the handler takes no argument, so the
    // dialog's own state is all that tells it what was chosen. A row of -1 leaves QListWidget
    // without a current item.
    dlg.DesignList()->setCurrentRow(row);
    dlg.OnSelChangeDesign();
}

// The result is an index into kDesignNames and is used directly as a list row, which holds as long
// as the list shows the names in that order. A name that is not in the table gives -1.
int RowOf(const char* name)
{
    for (int i = 0; i < 32; ++i)
        if (QLatin1String(CTableDesignDlg::kDesignNames[i]) == QLatin1String(name))
            return i;
    return -1;
}

// Goes by the selection and not by the current item, since a list can have one without the other.
// No selection gives an empty string, which equals the "" entries of the cases below.
QString SelectedEntry(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.front()->text();
}

} // namespace

TEST(TableDesignDialog, TheListSelectsTheEntryOfTheDesignAndShowsItsPreview)
{
    struct Case {
        int design;
        const char* selected; // empty: nothing
        bool preview;
    };
    // Entry and preview are independent: designs 20 and 32 select an entry but show no picture, 35
    // and 36 show a picture with no entry selected, and 0 has neither.
    const Case cases[] = {
        {1, "Table Colorful 1", true}, {10, "Table Column 1", true}, {20, "Table Grid 2", false},
        {32, "Menu", false},           {35, "", true},               {36, "", true},
        {0, "", false},
    };
    for (const Case& c : cases) {
        CTableDesignDlg dlg;
        dlg.m_nDesign = c.design;
        RunWith(dlg, [&] {
            EXPECT_EQ(SelectedEntry(dlg.DesignList()), QString::fromLatin1(c.selected)) << c.design;
            EXPECT_EQ(!dlg.PreviewPicture()->pixmap().isNull(), c.preview) << c.design;
            dlg.reject();
        });
    }
}

TEST(TableDesignDialog, ChoosingAnEntrySetsTheDesignByItsName)
{
    struct Case {
        const char* entry;
        int design; // from design 7
    };
    // Choosing is not the reverse of opening. Design 10 opens on "Table Column 1", yet choosing
    // that entry changes nothing, and it is "Table Column 9" that gives 10.
    const Case cases[] = {
        {"Table Colorful 3", 3}, {"Table Colorful 9", 9}, {"Table Column 3", 11}, {"Table Column 5", 12},
        {"Table Column 9", 10},  {"Table Grid 11", 17},   {"Table Grid 10", 16},  {"Table Grid 4", 13},
        {"Table Grid 5", 14},    {"Table Grid 6", 15},    {"Table Grid 9", 18},   {"Word Puzzle", 35},
        {"SUDOKU", 36},          {"Table Column 1", 7},   {"Table Column 8", 7},  {"Table Grid 1", 7},
        {"Table Grid 3", 7},     {"Menu", 7},
    };
    for (const Case& c : cases) {
        CTableDesignDlg dlg;
        // No entry below leads to design 7 by itself, so a 7 after OK means that the entry left
        // the design as it was.
        dlg.m_nDesign = 7;
        const int result = RunWith(dlg, [&] {
            Choose(dlg, RowOf(c.entry));
            dlg.accept();
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_nDesign, c.design) << c.entry;
    }
    // "Menu" keeps the previous choice and its preview.
    CTableDesignDlg dlg;
    RunWith(dlg, [&] {
        Choose(dlg, RowOf("Table Grid 4"));
        // Kept as a QImage, whose equality compares pixels, so the later checks see whether the
        // picture itself changed.
        const QImage grid4 = dlg.PreviewPicture()->pixmap().toImage();
        Choose(dlg, RowOf("Menu"));
        EXPECT_EQ(dlg.m_nDesign, 13);
        EXPECT_EQ(dlg.PreviewPicture()->pixmap().toImage(), grid4);
        Choose(dlg, RowOf("Table Colorful 2"));
        EXPECT_NE(dlg.PreviewPicture()->pixmap().toImage(), grid4);
        SaveDialogScreenshot(dlg, "table-design.png");
        dlg.reject();
    });
}

TEST(TableDesignDialog, OkReadsTheControlsAndCancelKeepsTheMembers)
{
    auto fill = [](CTableDesignDlg& dlg) {
        dlg.m_nRows = 12;
        dlg.m_nColumns = 7;
        dlg.m_nDesign = 3;
        dlg.m_bTotalColumn = TRUE;
        dlg.m_bNoColumnHeadings = TRUE;
        dlg.m_nColumnWidthMode = 0;
        dlg.m_nRowHeightMode = 1;
    };
    for (const bool ok : {true, false}) {
        CTableDesignDlg dlg;
        fill(dlg);
        const int result = RunWith(dlg, [&] {
            EXPECT_EQ(dlg.RowsEdit().edit->text(), "12");
            EXPECT_TRUE(dlg.TotalColumnCheck()->isChecked());
            // The spinner starts at 6 whatever the edit holds, and limits only itself.
            dlg.ColumnsEdit().spin->Step(+1);
            // The first step goes from the spinner's own 6 to 7; counted from the edit's 7 it
            // would have given 8. The second step gives 8, which is in m_nColumns at once, without
            // OK.
            EXPECT_EQ(dlg.ColumnsEdit().edit->text(), "7");
            dlg.ColumnsEdit().spin->Step(+1);
            EXPECT_EQ(dlg.m_nColumns, 8);
            dlg.RowsEdit().edit->setText("150");
            dlg.TotalRowCheck()->setChecked(true);
            dlg.NoTitleCheck()->setChecked(true);
            Choose(dlg, RowOf("Table Grid 6"));
            ok ? dlg.accept() : dlg.reject();
        });
        if (!ok) {
            EXPECT_EQ(result, IDCANCEL);
            continue; // the command reads nothing after Cancel
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_nRows, 150);
        EXPECT_EQ(dlg.m_nColumns, 8);
        EXPECT_EQ(dlg.m_nDesign, 15);
        EXPECT_TRUE(dlg.m_bTotalRow);
        EXPECT_TRUE(dlg.m_bTotalColumn);
        EXPECT_TRUE(dlg.m_bNoTitle);
        EXPECT_TRUE(dlg.m_bNoColumnHeadings) << "hidden controls return the caller's values";
        EXPECT_EQ(dlg.m_nColumnWidthMode, 0);
        EXPECT_EQ(dlg.m_nRowHeightMode, 1);
    }
}

TEST(TableDesignDialog, TheFormTableDialogsHiddenButtonTakesTheDesignBack)
{
    CFormTableDesignDlg form;
    EXPECT_FALSE(form.FormatedTableButton()->isVisibleTo(&form));
    // One runner serves both dialogs. DoModal on the form calls it with the form; the click in
    // there opens the design dialog, which comes back into the same runner while the first call is
    // still waiting. The dynamic_cast tells the two apart, and the early return keeps the form's
    // steps from running for the inner dialog.
    const DialogRunner previous = SetDialogRunner([&](CDialog& dlg) {
        if (auto* design = dynamic_cast<CTableDesignDlg*>(&dlg)) {
            EXPECT_EQ(design->m_nRows, 4);
            Choose(*design, RowOf("Table Column 5"));
            design->TotalRowCheck()->setChecked(true);
            design->accept();
            return;
        }
        SaveDialogScreenshot(form, "table-form-design.png");
        form.RowsEdit().edit->setText("4");
        // Moves the typed 4 into m_nRows before the click; the inner dialog is expected to open
        // with that value.
        form.UpdateData(true);
        form.FormatedTableButton()->click();
        EXPECT_EQ(form.m_nDesign, 12);
        EXPECT_TRUE(form.m_bTotalRow);
        EXPECT_FALSE(form.m_bNoTitle) << "the design dialog's flags come back";
        form.CloseButton()->click();
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    // The runner holds form by reference, so the earlier one goes back in before form is
    // destroyed.
    SetDialogRunner(previous);
    EXPECT_EQ(form.m_nRows, 4);
}

TEST(TableColorDialog, PickersComboAndChecksRoundTrip)
{
    struct Case {
        int mode;
        int shownIndex;
        int choose; // -1: leave the combo
        int result;
    };
    // Mode 5 selects nothing (-1) although the list has six entries. Left alone it still comes
    // back as 5; after choosing index 3 the result is 3.
    const Case cases[] = {{2, 2, -1, 2}, {5, -1, -1, 5}, {5, -1, 3, 3}, {0, 0, 4, 4}};
    for (const Case& c : cases) {
        CTableColorDlg dlg;
        dlg.m_clrLine = RGB(1, 2, 3);
        dlg.m_clrStripe2 = RGB(9, 9, 9);
        dlg.m_nGradientMode = c.mode;
        dlg.m_bShadow = TRUE;
        const int result = RunWith(dlg, [&] {
            EXPECT_EQ(dlg.Picker(1008)->GetColor(), RGB(1, 2, 3));
            EXPECT_EQ(dlg.Picker(1147)->GetColor(), RGB(9, 9, 9));
            EXPECT_EQ(dlg.StyleCombo()->currentIndex(), c.shownIndex) << c.mode;
            EXPECT_EQ(dlg.StyleCombo()->count(), 6);
            if (c.choose >= 0) {
                dlg.StyleCombo()->setCurrentIndex(c.choose);
                // Qt emits activated for a user's choice but not for setCurrentIndex, so it is
                // emitted by hand to reach whatever listens to that signal. The index is set first
                // so that combo and signal agree.
                dlg.StyleCombo()->activated(c.choose);
            }
            dlg.Picker(1637)->ChooseColor(RGB(200, 100, 50));
            if (c.choose == -1 && c.mode == 2)
                SaveDialogScreenshot(dlg, "table-color.png");
            dlg.ShadowCheck()->setChecked(false);
            dlg.ColumnGradientCheck()->setChecked(true);
            dlg.accept();
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_nGradientMode, c.result);
        EXPECT_EQ(dlg.m_clrTitleFill, RGB(200, 100, 50));
        EXPECT_EQ(dlg.m_clrLine, RGB(1, 2, 3));
        EXPECT_FALSE(dlg.m_bShadow);
        EXPECT_TRUE(dlg.m_bColumnStripeGradient);
    }
}

TEST(TableLineStyleDialog, StyleNamesAndCodes)
{
    struct Name {
        int code;
        const char* name;
    };
    // Codes outside 0 to 4, here 5 and -1, take the name of code 0.
    for (const Name& n : {Name{0, "Solid"}, Name{1, "Dash"}, Name{2, "DashDot"}, Name{3, "DashDotDot"}, Name{4, "Dot"},
                          Name{5, "Solid"}, Name{-1, "Solid"}})
        EXPECT_EQ(CTableLineStyleDlg::StyleName(n.code), CString(n.name)) << n.code;

    CTableLineStyleDlg dlg;
    // Code 5 has no name of its own: it shows as Solid, and since this list is left alone it must
    // come back as 5 and not as Solid's 0.
    dlg.m_nVertLineStyle = 5;
    dlg.m_nHorzLineStyle = 2;
    dlg.m_nTitleShape = 7;
    const int result = RunWith(dlg, [&] {
        EXPECT_EQ(dlg.ColumnStyleCombo()->currentText(), "Solid");
        EXPECT_EQ(dlg.RowStyleCombo()->currentText(), "DashDot");
        // Sorted by name, the entries are Dash, DashDot, DashDotDot, Dot, Solid. Position and code
        // thus differ: position 3 is Dot with code 4, and position 4 is Solid with code 0. Storing
        // the position would turn Dot into DashDotDot.
        EXPECT_EQ(dlg.ColumnStyleCombo()->itemText(4), "Solid") << "the list is sorted";
        EXPECT_TRUE(dlg.TitleShapeRadio(2)->isChecked()) << "any other shape shows RoundRect";
        dlg.RowStyleCombo()->setCurrentIndex(3);
        dlg.RowStyleCombo()->activated(3);
        dlg.BorderWidth().spin->Step(+1);
        EXPECT_EQ(dlg.BorderWidth().edit->text(), "2");
        dlg.RowWidth().edit->setText("12");
        dlg.TitleShapeRadio(1)->click();
        SaveDialogScreenshot(dlg, "table-line-style.png");
        dlg.accept();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_nVertLineStyle, 5) << "a list left alone returns its code";
    EXPECT_EQ(dlg.m_nHorzLineStyle, 4) << "\"Dot\" at sorted position 3";
    EXPECT_EQ(dlg.m_nLineWidth, 2);
    EXPECT_EQ(dlg.m_nHorzLineWidth, 12) << "a typed width beyond the spinner is taken";
    EXPECT_EQ(dlg.m_nTitleShape, 1);
}

TEST(TableFontDialog, RowsCarryFaceSizeColourAndStyle)
{
    CTableFontSelectionDlg dlg;
    const int sizes[4] = {20, 15, 15, 13};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(dlg.m_fonts[r].size, sizes[r]);
    dlg.m_fonts[0].face = CString("Liberation Serif");
    dlg.m_fonts[2].bold = TRUE;
    dlg.m_fonts[3].colour = RGB(5, 6, 7);
    const int result = RunWith(dlg, [&] {
        EXPECT_EQ(dlg.FaceCombo(0)->currentText(), "Liberation Serif");
        EXPECT_TRUE(dlg.BoldCheck(2)->isChecked());
        EXPECT_EQ(dlg.Size(3).edit->text(), "13");
        dlg.Size(3).edit->setText("45");
        const int sans = dlg.FaceCombo(1)->findText("DejaVu Sans");
        // findText gives -1 if the list does not offer the face. The assertion then leaves just
        // this lambda: accept is not reached, and the checks after RunWith still run.
        ASSERT_GE(sans, 0);
        dlg.FaceCombo(1)->setCurrentIndex(sans);
        dlg.FaceCombo(1)->activated(sans);
        dlg.ColourPicker(0)->SetColor(RGB(1, 1, 1));
        dlg.ItalicCheck(0)->setChecked(true);
        SaveDialogScreenshot(dlg, "table-font.png");
        dlg.accept();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_fonts[3].size, 45) << "the spinner's range limits only the spinner";
    EXPECT_EQ(dlg.m_fonts[1].face, CString("DejaVu Sans"));
    // Row 0 gets a new colour and italic but keeps its face, and row 3 a new size but keeps its
    // colour: a change to one control leaves these other values of the row alone.
    EXPECT_EQ(dlg.m_fonts[0].face, CString("Liberation Serif"));
    EXPECT_EQ(dlg.m_fonts[0].colour, RGB(1, 1, 1));
    EXPECT_EQ(dlg.m_fonts[3].colour, RGB(5, 6, 7));
    EXPECT_TRUE(dlg.m_fonts[0].italic);
}
