/*
 * Lets the user choose the size, design and flags of a table, with a picture of the design beside
 * the list. A choice runs through OnSelChangeDesign: DesignFromEntry turns the entry's text into a
 * design number, m_nDesign keeps it, and ShowPreview displays what PreviewImage paints from a
 * sample table. The spinners store their position in m_nRows or m_nColumns and rewrite the edits,
 * while DoDataExchange carries the edits, the check boxes and the hidden radios. The caller's
 * values must be in the members before OnInitDialog runs.
 */
#include "table/dialogs/CTableDesignDlg.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/DataExchange.h"
#include "table/CTableObject.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// What "Column" and "Grid" entries select, by the digits their text holds.
struct DigitRule {
    const char* digits;
    int design;
};
// A digit without a rule leaves the design alone: "Table Column 3" gives 11, while "Table Column
// 1" matches nothing here.
constexpr DigitRule kColumnRules[] = {{"3", 11}, {"5", 12}, {"9", 10}};
// The digits are looked for anywhere in the text and the first match wins, so "Table Grid 11"
// gives 17. A rule for "1" would have to come after "11" and "10", or it would catch their entries
// too.
constexpr DigitRule kGridRules[] = {{"11", 17}, {"10", 16}, {"4", 13}, {"5", 14}, {"6", 15}, {"9", 18}};

constexpr int kPreviewWidth = 220;
constexpr int kPreviewHeight = 150;

}

CTableDesignDlg::CTableDesignDlg(QWidget* parent)
    : CDialog(parent), m_pList(new QListWidget), m_pPreview(new QLabel),
      m_pTotalRow(new QCheckBox(QStringLiteral("Last Row as Sum"))),
      m_pTotalColumn(new QCheckBox(QStringLiteral("Last Column as Sum"))),
      m_pNoTitle(new QCheckBox(QStringLiteral("Hide Table Title"))),
      m_pNoColumnHeadings(new QCheckBox(QStringLiteral("Hide Column Subheading"), this))
{
    setWindowTitle(QStringLiteral("Table Design"));
    // The callback stores the position before RefreshEdits, which writes the edits from the
    // members.
    m_rows = MakeSpinEdit(1, 100, 6, [this](int pos) {
        m_nRows = pos;
        RefreshEdits();
    });
    m_columns = MakeSpinEdit(1, 50, 6, [this](int pos) {
        m_nColumns = pos;
        RefreshEdits();
    });
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Numbers of Rows:")), 0, 0);
    grid->addWidget(SpinEditBox(m_rows), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Numbers of Columns:")), 1, 0);
    grid->addWidget(SpinEditBox(m_columns), 1, 1);
    auto* styles = new QGroupBox(QStringLiteral("Table Style"));
    (new QVBoxLayout(styles))->addWidget(m_pList);
    auto* preview = new QGroupBox(QStringLiteral("Preview"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(m_pPreview, 0, Qt::AlignLeft | Qt::AlignTop);
    previewLayout->addStretch();
    // Keeps at least 244 by 186 for the group, so it does not collapse while the label has no
    // picture.
    preview->setMinimumSize(kPreviewWidth + 24, kPreviewHeight + 36);
    grid->addWidget(styles, 2, 0, 1, 2);
    grid->addWidget(preview, 2, 2);
    grid->addWidget(m_pTotalRow, 3, 0);
    grid->addWidget(m_pTotalColumn, 3, 1);
    grid->addWidget(m_pNoTitle, 3, 2);
    // Present but never shown: they carry the caller's values through. The dialog owns it
    // like the laid-out controls, though no layout holds it.
    m_pNoColumnHeadings->setVisible(false);
    const char* modes[] = {"Identical", "Autofit content", "Specified"};
    for (int i = 0; i < 3; ++i) {
        auto* w = new QRadioButton(QString::fromLatin1(modes[i]), this);
        auto* h = new QRadioButton(QString::fromLatin1(modes[i]), this);
        // These radios all have the dialog as parent, and Qt treats auto-exclusive siblings as one
        // group. Left on, checking a width mode would uncheck the height mode.
        w->setAutoExclusive(false);
        h->setAutoExclusive(false);
        w->setVisible(false);
        h->setVisible(false);
        m_widthModes.append(w);
        m_heightModes.append(h);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 4, 0, 1, 3);
    // itemClicked covers a click on the row that is already current, and currentRowChanged covers
    // moves by keyboard. When a click brings both, the second call arrives at the same design.
    connect(m_pList, &QListWidget::itemClicked, this, [this] { OnSelChangeDesign(); });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int) {
        // There is no current item once the list is cleared, and an item that is current but not
        // selected does not count as a choice.
        if (m_pList->currentItem() && m_pList->currentItem()->isSelected())
            OnSelChangeDesign();
    });
}

int CTableDesignDlg::DesignFromEntry(const QString& text, int current)
{
    // A text that holds a family word but none of its digits falls through the later tests and
    // ends at `current`. "Menu" ends there too, as it holds none of the words.
    if (text.contains(QLatin1String("Colorful"))) {
        for (int d = 1; d <= 9; ++d)
            if (text.contains(QString::number(d)))
                return d;
    }
    if (text.contains(QLatin1String("Column"))) {
        for (const DigitRule& r : kColumnRules)
            if (text.contains(QLatin1String(r.digits)))
                return r.design;
    }
    if (text.contains(QLatin1String("Grid"))) {
        for (const DigitRule& r : kGridRules)
            if (text.contains(QLatin1String(r.digits)))
                return r.design;
    }
    if (text.contains(QLatin1String("Puzzle")))
        return 35;
    if (text.contains(QLatin1String("SUDOKU")))
        return 36;
    return current;
}

QImage CTableDesignDlg::PreviewImage(int design)
{
    // kPreviews alone decides whether there is a picture; 19 and 34, for example, are not in it
    // and give a null image.
    bool has = false;
    for (const Preview& p : kPreviews)
        has = has || p.design == design;
    if (!has)
        return QImage();
    CTableObject sample;
    sample.m_nTableKind = design;
    sample.m_nRows = 5;
    sample.m_nColumns = 4;
    sample.m_strTitle = CString(QStringLiteral("Table Title"));
    // The bounds are 214 by 144, which leaves 6 pixels of the bitmap free at the right and at the
    // bottom.
    sample.m_rcBounds = CRect(0, 0, kPreviewWidth - 6, kPreviewHeight - 6);
    sample.ApplyDesign(design);
    // Of the designs listed in kPreviews, 35 and 36 take the empty cells and the rest take the
    // default ones.
    if (design < 34)
        sample.CreateDefaultCells();
    else
        sample.CreateEmptyCells();
    // Repeated now that the cells have been created, since the earlier call ran before that step.
    sample.ApplyDesign(design);
    // The texts run from 10 at the top left to 53 at the bottom right. A position for which CellAt
    // gives null is skipped.
    for (int r = 0; r < sample.m_nRows; ++r)
        for (int c = 0; c < sample.m_nColumns; ++c)
            if (TableCellRecord* cell = sample.CellAt(r, c))
                CopyToFixed(cell->szText, QString::number((r + 1) * 10 + c));
    Gdiplus::Bitmap bitmap(kPreviewWidth, kPreviewHeight, Gdiplus::PixelFormat32bppARGB);
    {
        // The inner block ends the Graphics before the bitmap's image is read below.
        Gdiplus::Graphics g(&bitmap);
        g.Clear(Gdiplus::Color(255, 255, 255, 255));
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        sample.ComputeGridArea();
        sample.DrawToGraphics(&g);
    }
    const QImage* image = bitmap.GetNativeImage();
    // The copy has its own pixels, because the bitmap is a local that ends with this function.
    return image ? image->copy() : QImage();
}

BOOL CTableDesignDlg::OnInitDialog()
{
    // The list has to be filled first, as the range test below uses its count.
    FillDesignList();
    {
        // Highlighting a row must not run OnSelChangeDesign, which could replace the caller's
        // design: 12 highlights "Table Column 3", whose text selects 11.
        const QSignalBlocker quiet(m_pList);
        // A number outside the list, such as 35 with its 32 entries, highlights no row, but its
        // preview is still shown further down.
        if (m_nDesign >= 1 && m_nDesign <= m_pList->count()) {
            m_pList->setCurrentRow(m_nDesign - 1);
        } else {
            m_pList->setCurrentRow(-1);
            m_pList->clearSelection();
        }
    }
    m_rows.spin->SetPos(6);
    m_columns.spin->SetPos(6);
    UpdateData(false);
    ShowPreview(m_nDesign);
    return TRUE;
}

void CTableDesignDlg::FillDesignList()
{
    // Clearing and refilling can change the current row, and that must not be taken for a choice
    // by the user.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    for (const char* name : kDesignNames)
        m_pList->addItem(QString::fromLatin1(name));
}

void CTableDesignDlg::ShowPreview(int design)
{
    const QImage image = PreviewImage(design);
    if (image.isNull()) {
        m_pPreview->clear();
        m_pPreview->resize(0, 0);
        return;
    }
    m_pPreview->setPixmap(QPixmap::fromImage(image));
    m_pPreview->setFixedSize(image.size());
}

void CTableDesignDlg::OnSelChangeDesign()
{
    const QListWidgetItem* item = m_pList->currentItem();
    if (!item)
        return;
    // Handing in m_nDesign as the fallback lets an entry without a rule keep it: with design 4
    // held, "Table Grid 1" leaves 4 and shows its picture again.
    m_nDesign = DesignFromEntry(item->text(), m_nDesign);
    ShowPreview(m_nDesign);
}

void CTableDesignDlg::RefreshEdits()
{
    m_rows.edit->setText(DDX_FormatInt(m_nRows));
    m_columns.edit->setText(DDX_FormatInt(m_nColumns));
}

void CTableDesignDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_rows.edit, m_nRows);
    DDX_Text(pDX, m_columns.edit, m_nColumns);
    // The flags pass through ints for DDX_Check and are turned back into flags after the exchange,
    // whichever way it runs.
    int totalRow = m_bTotalRow ? 1 : 0, totalColumn = m_bTotalColumn ? 1 : 0;
    int noTitle = m_bNoTitle ? 1 : 0, noHeadings = m_bNoColumnHeadings ? 1 : 0;
    DDX_Check(pDX, m_pTotalRow, totalRow);
    DDX_Check(pDX, m_pTotalColumn, totalColumn);
    DDX_Check(pDX, m_pNoTitle, noTitle);
    DDX_Check(pDX, m_pNoColumnHeadings, noHeadings);
    m_bTotalRow = totalRow != 0;
    m_bTotalColumn = totalColumn != 0;
    m_bNoTitle = noTitle != 0;
    m_bNoColumnHeadings = noHeadings != 0;
    // Hidden radios: a value none of them stands for comes back unchanged.
    int width = m_nColumnWidthMode, height = m_nRowHeightMode;
    // DDX_Radio stores -1 when no radio of the group is checked, so the result goes to a local and
    // the tests below keep a negative value out of the member.
    DDX_Radio(pDX, m_widthModes, width);
    DDX_Radio(pDX, m_heightModes, height);
    if (width >= 0)
        m_nColumnWidthMode = width;
    if (height >= 0)
        m_nRowHeightMode = height;
}
