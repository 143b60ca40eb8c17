#include "app/CFillOPatternSelDlg.h"

#include "app/CPatternButton.h"
#include "images/dialogs/DialogControls.h"
#include "libraries/CSymbolSelectionDlg.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "shapes/CDrawObject.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace dialog_controls;

namespace {
bool PickSymbol(CString& file, int32_t& number)
{
    CSymbolSelectionDlg dlg;
    dlg.m_bBrowseOnly = TRUE;
    if (dlg.DoModal() != IDOK || dlg.m_strSymbolFile.IsEmpty() || dlg.m_nSymbolNumber < 0)
        return false;
    file = dlg.m_strSymbolFile;
    number = dlg.m_nSymbolNumber;
    return true;
}

QLineEdit* NumberRow(QGridLayout* grid, int row, const char* label, const SpinEdit& e)
{
    grid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
    grid->addWidget(e.row, row, 1);
    return e.edit;
}
}

std::function<bool(CString&, int32_t&)> CFillOPatternSelDlg::s_pickSymbol = PickSymbol;

QImage CFillOPatternSelDlg::PatternPicture(int32_t pattern)
{
    QImage picture(42, 42, QImage::Format_ARGB32);
    picture.fill(QColor(0, 255, 0));
    // A square of the pattern in black on white, as an object would show it.
    CDrawObject square(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(0, 0, 0), 2, 2, 40, 40);
    square.m_nFillType = 6;
    square.m_nPattern = pattern;
    square.m_clrFill2 = RGB(0, 0, 0);
    square.m_clrLine2 = RGB(255, 255, 255);
    square.m_nPatternTileW = 12;
    square.m_nPatternTileH = 12;
    Gdiplus::GraphicsPath outline;
    square.RebuildPath(&outline);
    Gdiplus::Graphics g(&picture, false);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    square.FillPattern(g);
    return picture;
}

CFillOPatternSelDlg::CFillOPatternSelDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Fill Pattern Selection"));
    auto* layout = new QHBoxLayout(this);
    auto* patterns = new QGroupBox(QStringLiteral("Patterns"));
    auto* grid = new QGridLayout(patterns);
    grid->setSpacing(2);
    int index = 0;
    for (const PatternChoice& c : kChoices) {
        QAbstractButton* button = nullptr;
        if (index < kColumns) {
            m_pHatch[index] = Named(new CPatternButton(c.nPattern), c.id);
            m_pHatch[index]->setFixedSize(46, 40);
            button = m_pHatch[index];
        } else {
            button = PictureButton(c.id, PatternPicture(c.nPattern));
        }
        const int32_t pattern = c.nPattern;
        connect(button, &QAbstractButton::clicked, this, [this, pattern] { OnPattern(pattern); });
        grid->addWidget(button, index / kColumns, index % kColumns);
        ++index;
    }
    auto* symbol = Named(new QPushButton(QStringLiteral("Fill with symbol...")), kFillWithSymbol);
    connect(symbol, &QPushButton::clicked, this, [this] { OnFillWithSymbol(); });
    grid->addWidget(symbol, index / kColumns, 0, 1, 4);
    layout->addWidget(patterns);

    auto* side = new QGridLayout;
    m_pFront1 = Named(new CColorPickerButton(kFront1), kFront1);
    m_pFront2 = Named(new CColorPickerButton(kFront2), kFront2);
    m_pBack = Named(new CColorPickerButton(kBack), kBack);
    side->addWidget(new QLabel(QStringLiteral("Front1")), 0, 0);
    side->addWidget(m_pFront1, 0, 1);
    side->addWidget(new QLabel(QStringLiteral("Front2")), 1, 0);
    side->addWidget(m_pFront2, 1, 1);
    side->addWidget(new QLabel(QStringLiteral("Back")), 2, 0);
    side->addWidget(m_pBack, 2, 1);
    auto* size = new QGroupBox(QStringLiteral("Pattern size"));
    auto* sizeGrid = new QGridLayout(size);
    const SpinEdit w = MakeSpinEdit(kTileWidth, kTileWidthSpin, kMinTile, kMaxTile);
    const SpinEdit h = MakeSpinEdit(kTileHeight, kTileHeightSpin, kMinTile, kMaxTile);
    m_pTileWidth = NumberRow(sizeGrid, 0, "Width:", w);
    m_pTileHeight = NumberRow(sizeGrid, 1, "Height:", h);
    m_pTileWidthSpin = w.spin;
    m_pTileHeightSpin = h.spin;
    side->addWidget(size, 3, 0, 1, 2);
    auto* offset = new QGroupBox(QStringLiteral("Row or collumn offset"));
    auto* offsetGrid = new QGridLayout(offset);
    m_pRow = Named(new QRadioButton(QStringLiteral("Row")), kRow);
    m_pColumn = Named(new QRadioButton(QStringLiteral("Column")), kColumn);
    offsetGrid->addWidget(m_pRow, 0, 0);
    offsetGrid->addWidget(m_pColumn, 0, 1);
    const SpinEdit off = MakeSpinEdit(kOffset, kOffsetSpin, 0, 1000);
    offsetGrid->addWidget(off.row, 1, 0, 1, 2);
    m_pOffset = off.edit;
    side->addWidget(offset, 4, 0, 1, 2);
    auto* more = new QGridLayout;
    const SpinEdit rotate = MakeSpinEdit(kRotate, kRotateSpin, 0, 360);
    const SpinEdit skew = MakeSpinEdit(kSkew, kSkewSpin, -100, 100);
    m_pRotate = NumberRow(more, 0, "Rotate:", rotate);
    m_pSkew = NumberRow(more, 1, "Skew:", skew);
    side->addLayout(more, 5, 0, 1, 2);
    m_pTransform = Named(new QCheckBox(QStringLiteral("Transform fill with object")), kTransform);
    m_pMirror = Named(new QCheckBox(QStringLiteral("Mirror fill")), kMirror);
    m_pSymbolSize = Named(new QCheckBox(QStringLiteral("Fill with symbol orignal size")), kSymbolSize);
    m_pSymbolSize->setVisible(false);
    side->addWidget(m_pTransform, 6, 0, 1, 2);
    side->addWidget(m_pMirror, 7, 0, 1, 2);
    side->addWidget(m_pSymbolSize, 8, 0, 1, 2);
    side->setRowStretch(9, 1);
    side->addWidget(OkCancel(*this), 10, 0, 1, 2);
    layout->addLayout(side);

    connect(m_pRow, &QRadioButton::clicked, this, [this] { OnRow(); });
    connect(m_pColumn, &QRadioButton::clicked, this, [this] { OnColumn(); });
    for (CColorPickerButton* picker : {m_pFront1, m_pFront2, m_pBack})
        picker->onSelEndOk = [this](int) { OnColourChanged(); };
    // Each up-down steps its own value within its range and shows it.
    const struct {
        CSpinButtonCtrl* spin;
        int32_t* value;
    } spins[] = {{w.spin, &m_nTileWidth}, {h.spin, &m_nTileHeight}, {off.spin, &m_nOffset},
                 {rotate.spin, &m_nRotate}, {skew.spin, &m_nSkew}};
    for (const auto& s : spins) {
        int32_t* value = s.value;
        CSpinButtonCtrl* spin = s.spin;
        spin->onDeltaPos = [this, spin, value](int, int) {
            if (!UpdateData(TRUE))
                return true;
            spin->SetPos(*value);
            return false;
        };
        spin->onPosChanged = [this, value](int pos) {
            *value = pos;
            UpdateData(FALSE);
        };
    }
}

QPushButton* CFillOPatternSelDlg::SampleButton(int id) const { return findChild<QPushButton*>(QString::number(id)); }

BOOL CFillOPatternSelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateHatchColours();
    m_pFront2->SetColor(m_clrFore2);
    m_pFront1->SetColor(m_clrFore1);
    m_pBack->SetColor(m_clrBack);
    m_pRow->setChecked(m_nOffsetMode == 1);
    m_pColumn->setChecked(m_nOffsetMode == 2);
    RedrawHatchSamples();
    UpdateData(FALSE);
    return TRUE;
}

void CFillOPatternSelDlg::DoDataExchange(CDataExchange* pDX)
{
    int transform = m_bTransform ? 1 : 0, mirror = m_bMirror ? 1 : 0, size = m_bSymbolOriginalSize ? 1 : 0;
    DDX_Check(pDX, m_pTransform, transform);
    DDX_Check(pDX, m_pMirror, mirror);
    DDX_Check(pDX, m_pSymbolSize, size);
    DDX_Text(pDX, m_pTileWidth, m_nTileWidth);
    DDV_MinMaxInt(pDX, m_nTileWidth, kMinTile, kMaxTile);
    DDX_Text(pDX, m_pTileHeight, m_nTileHeight);
    DDV_MinMaxInt(pDX, m_nTileHeight, kMinTile, kMaxTile);
    DDX_Text(pDX, m_pRotate, m_nRotate);
    DDX_Text(pDX, m_pOffset, m_nOffset);
    DDX_Text(pDX, m_pSkew, m_nSkew);
    if (pDX->m_bSaveAndValidate && !pDX->m_bFailed) {
        m_bTransform = transform != 0;
        m_bMirror = mirror != 0;
        m_bSymbolOriginalSize = size != 0;
    }
}

void CFillOPatternSelDlg::OnFillWithSymbol()
{
    CString file;
    int32_t number = 0;
    if (!s_pickSymbol || !s_pickSymbol(file, number))
        return;
    m_nPattern = kSymbolPattern;
    m_strSymbolFile = file;
    m_nSymbol = number;
}

void CFillOPatternSelDlg::OnColourChanged()
{
    m_clrFore2 = m_pFront2->GetColor();
    m_clrFore1 = m_pFront1->GetColor();
    m_clrBack = m_pBack->GetColor();
    UpdateHatchColours();
    RedrawHatchSamples();
}

void CFillOPatternSelDlg::UpdateHatchColours()
{
    for (CPatternButton* b : m_pHatch) {
        b->m_clrFore = m_clrFore2;
        b->m_clrBack = m_clrBack;
    }
}

void CFillOPatternSelDlg::RedrawHatchSamples()
{
    for (CPatternButton* b : m_pHatch)
        b->repaint();
}
