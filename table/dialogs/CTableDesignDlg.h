#pragma once
// "Table Design": the row and column counts, the design chosen by name with its preview, the
// total row and column and the title flag of a grid table. The column subheading flag and the
// width and height modes have controls that are never shown and return what they were given.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinTypes.h"
#include "table/dialogs/TableDialogControls.h"

#include <QImage>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QListWidget;

class CTableDesignDlg : public CDialog {
public:
    static constexpr int IDD = 294;

    // The design entries, in list order; entry d - 1 stands for design d where a design has one.
    static constexpr const char* kDesignNames[32] = {
        "Table Colorful 1", "Table Colorful 2", "Table Colorful 3", "Table Colorful 4", "Table Colorful 5",
        "Table Colorful 6", "Table Colorful 7", "Table Colorful 8", "Table Colorful 9", "Table Column 1",
        "Table Column 2",   "Table Column 3",   "Table Column 4",   "Table Column 5",   "Table Column 6",
        "Table Column 7",   "Table Column 8",   "Table Column 9",   "Table Grid 1",     "Table Grid 2",
        "Table Grid 3",     "Table Grid 4",     "Table Grid 5",     "Table Grid 6",     "Table Grid 7",
        "Table Grid 8",     "Table Grid 9",     "Table Grid 10",    "Table Grid 11",    "Word Puzzle",
        "SUDOKU",           "Menu"};
    // The designs that have a preview, with the picture each shows.
    struct Preview {
        int design;
        int bitmap;
    };
    static constexpr Preview kPreviews[20] = {
        {1, 296},   {2, 892},   {3, 893},   {4, 911},   {5, 894},   {6, 895},   {7, 896},
        {8, 912},   {9, 913},   {10, 961},  {11, 898},  {12, 900},  {13, 905},  {14, 907},
        {15, 906},  {16, 916},  {17, 944},  {18, 910},  {35, 915},  {36, 914}};

    explicit CTableDesignDlg(QWidget* parent = nullptr);

    // The design an entry's text selects, the first rule that matches; entries without a rule
    // keep `current`.
    static int DesignFromEntry(const QString& text, int current);
    // The preview picture of a design, null for a design without one: a sample table of the
    // design painted by the table's own painters.
    static QImage PreviewImage(int design);

    BOOL OnInitDialog() override;
    void FillDesignList();
    void ShowPreview(int design);
    // A choice in the design list.
    void OnSelChangeDesign();

    QListWidget* DesignList() const { return m_pList; }
    QLabel* PreviewPicture() const { return m_pPreview; }
    const SpinEdit& RowsEdit() const { return m_rows; }
    const SpinEdit& ColumnsEdit() const { return m_columns; }
    QCheckBox* TotalRowCheck() const { return m_pTotalRow; }
    QCheckBox* TotalColumnCheck() const { return m_pTotalColumn; }
    QCheckBox* NoTitleCheck() const { return m_pNoTitle; }

    int m_nRows = 8;
    int m_nColumns = 5;
    int m_nDesign = 1;
    BOOL m_bTotalRow = FALSE;
    BOOL m_bTotalColumn = FALSE;
    BOOL m_bNoTitle = FALSE;
    BOOL m_bNoColumnHeadings = FALSE;
    int m_nColumnWidthMode = 2;
    int m_nRowHeightMode = 2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void RefreshEdits();

    SpinEdit m_rows, m_columns;
    QListWidget* m_pList;
    QLabel* m_pPreview;
    QCheckBox* m_pTotalRow;
    QCheckBox* m_pTotalColumn;
    QCheckBox* m_pNoTitle;
    QCheckBox* m_pNoColumnHeadings;
    QList<QAbstractButton*> m_widthModes, m_heightModes;
};
