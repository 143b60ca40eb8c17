/*
 * Runs the gradient dialog around one shared stop block, g_editGradient, which the samples list
 * fills, the colour picker recolours and the slider moves. The handlers store a change in the
 * members or the block, then call RedrawSamples so that the bar, preview and slider, which read
 * both while painting, show it at once. Numbers can arrive from an edit or from its up-down, and
 * m_bWriting stops a programmatic write to an edit from coming back as a user's change. Offsets
 * are kept twice, as whole tenths for the controls and as fractions for drawing, and both must
 * change together.
 */
#include "app/CDirectSampleDlg.h"

#include "app/CDirectSampleButton.h"
#include "app/CDirectSampleScalor.h"
#include "app/GradientPresets.h"
#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/FormatText.h"
#include "platform/ui/CColorPickerButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace dialog_controls;

// Neither the constructor nor OnInitDialog loads it, so the dialog opens on the stops it already
// holds.
GradientStops g_editGradient;

CDirectSampleDlg::CDirectSampleDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Custom Fill Selection"));
    auto* grid = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Samples:")));
    m_pSamples = Named(new QListWidget, kSamples);
    m_pSamples->setFixedWidth(150);
    left->addWidget(m_pSamples);
    grid->addLayout(left, 0, 0, 6, 1);

    m_pSlider = Named(new CDirectSampleScalor(*this), kSlider);
    m_pSlider->setFixedSize(232, 12);
    grid->addWidget(m_pSlider, 0, 1, 1, 2);
    m_pBar = Named(new CDirectSampleButton(*this), kBar);
    m_pBar->setFixedSize(230, 36);
    grid->addWidget(m_pBar, 1, 1, 1, 2);

    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel(QStringLiteral("Position:")), 0, 0);
    m_pPosition = Named(new QLineEdit, kPosition);
    m_pPosition->setReadOnly(true);
    settings->addWidget(m_pPosition, 0, 1);
    settings->addWidget(new QLabel(QStringLiteral("Color:")), 1, 0);
    m_pColor = new CColorPickerButton(kColor);
    m_pColor->setObjectName(QString::number(kColor));
    settings->addWidget(m_pColor, 1, 1);
    const SpinEdit x = MakeSpinEdit(kOffsetX, kOffsetXSpin, -10, 10);
    const SpinEdit y = MakeSpinEdit(kOffsetY, kOffsetYSpin, -10, 10);
    const SpinEdit angle = MakeSpinEdit(kAngle, kAngleSpin, 0, 360);
    m_pOffsetX = x.edit;
    m_pOffsetXSpin = x.spin;
    m_pOffsetY = y.edit;
    m_pOffsetYSpin = y.spin;
    m_pAngle = angle.edit;
    m_pAngleSpin = angle.spin;
    settings->addWidget(new QLabel(QStringLiteral("XOffset:")), 2, 0);
    settings->addWidget(x.row, 2, 1);
    settings->addWidget(new QLabel(QStringLiteral("YOffset:")), 3, 0);
    settings->addWidget(y.row, 3, 1);
    settings->addWidget(new QLabel(QStringLiteral("Angle:")), 4, 0);
    settings->addWidget(angle.row, 4, 1);
    grid->addLayout(settings, 2, 1, 1, 1, Qt::AlignTop);

    auto* preview = new QVBoxLayout;
    preview->addWidget(new QLabel(QStringLiteral("Preview:")));
    m_pPreview = Named(new CDirectSampleButton(*this), kPreview);
    m_pPreview->setFixedSize(176, 179);
    preview->addWidget(m_pPreview);
    grid->addLayout(preview, 2, 2, 1, 1, Qt::AlignTop);
    grid->addWidget(OkCancel(*this), 6, 0, 1, 3);

    connect(m_pSamples, &QListWidget::currentRowChanged, this, [this] { OnSelchangeSamples(); });
    // The handler ignores the callback's argument and reads the colour from the picker.
    m_pColor->onSelEndOk = [this](int) { OnColourChanged(); };
    connect(m_pAngle, &QLineEdit::textChanged, this, [this] { OnChangeAngle(); });
    connect(m_pOffsetX, &QLineEdit::textChanged, this, [this] { OnChangeOffsetX(); });
    connect(m_pOffsetY, &QLineEdit::textChanged, this, [this] { OnChangeOffsetY(); });
    m_pAngleSpin->onPosChanged = [this](int pos) { OnDeltaposAngle(pos); };
    m_pOffsetXSpin->onPosChanged = [this](int pos) { OnDeltaposOffsetX(pos); };
    m_pOffsetYSpin->onPosChanged = [this](int pos) { OnDeltaposOffsetY(pos); };
}

BOOL CDirectSampleDlg::OnInitDialog()
{
    // The base call writes the members into the edits. Without the flag their textChanged handlers
    // would run and recompute the fractions from the tenths.
    m_bWriting = true;
    CDialog::OnInitDialog();
    m_bWriting = false;
    m_pAngleSpin->SetRange(0, 360);
    m_pAngleSpin->SetPos(m_nAngle);
    m_pOffsetXSpin->SetRange(-10, 10);
    m_pOffsetXSpin->SetPos(m_nOffsetX);
    m_pOffsetYSpin->SetRange(-10, 10);
    m_pOffsetYSpin->SetPos(m_nOffsetY);
    // The bar is fixed to the linear type here and no handler changes it; only the preview follows
    // the dialog's type and style.
    m_pBar->m_nFillType = 2;
    m_pBar->m_nGradientStyle = 0;
    m_pPreview->m_nFillType = m_nFillType;
    m_pPreview->m_nGradientStyle = m_nGradientStyle;
    m_pColor->SetColor(m_clrFill);
    {
        // Keeps currentRowChanged silent while the list is filled, so that no preset replaces the
        // style and stops handed in. The block's end lifts it.
        const QSignalBlocker quiet(m_pSamples);
        m_pSamples->clear();
        for (const GradientPreset& p : g_gradientPresets)
            m_pSamples->addItem(QString::fromLatin1(p.pszName));
        // No row is current at the start, so picking even the first sample counts as a change.
        m_pSamples->setCurrentRow(-1);
    }
    // The fractions handed in stay as they are: only the user's edits and steps change them.
    WriteControls();
    RedrawSamples();
    return TRUE;
}

void CDirectSampleDlg::WriteControls()
{
    // textChanged runs its handler inside the write itself, so the flag needs to be up only for
    // the length of this call.
    m_bWriting = true;
    UpdateData(FALSE);
    m_bWriting = false;
}

void CDirectSampleDlg::DoDataExchange(CDataExchange* pDX)
{
    // Only the tenths are exchanged; the fractions are set in the offset handlers.
    DDX_Text(pDX, m_pAngle, m_nAngle);
    DDX_Text(pDX, m_pOffsetX, m_nOffsetX);
    DDX_Text(pDX, m_pOffsetY, m_nOffsetY);
    DDX_Text(pDX, m_pPosition, m_strPosition);
}

void CDirectSampleDlg::OnSelchangeSamples()
{
    // Rows were added in the order of g_gradientPresets, so the row is the preset's index. A
    // cleared selection gives -1 and changes nothing.
    const int32_t index = m_pSamples->currentRow();
    if (index < 0 || index >= kGradientPresetCount)
        return;
    const GradientPreset& preset = g_gradientPresets[index];
    m_nGradientStyle = preset.nStyle;
    m_nFillType = preset.nFillType;
    m_pPreview->m_nFillType = m_nFillType;
    m_pPreview->m_nGradientStyle = m_nGradientStyle;
    // GradientPresetStops stands first because it loads the block for every type; behind the type
    // test it would be skipped for the others. Type 4 also takes stop 0 as fill colour, since the
    // radial preview paints that colour behind its shifted ellipse.
    if (GradientPresetStops(index, g_editGradient) && preset.nFillType == 4)
        m_clrFill = ArgbToColorref(g_editGradient.aColors[0]);
    m_pColor->SetColor(m_clrFill);
    RedrawSamples();
}

void CDirectSampleDlg::OnColourChanged()
{
    m_clrFill = m_pColor->GetColor();
    // The selection can outlast a change of preset, so the index is checked against the current
    // count. With no stop selected only m_clrFill changes, which the radial and conical previews
    // still use.
    if (m_nSelectedStop >= 0 && m_nSelectedStop < g_editGradient.UsedCount())
        g_editGradient.aColors[m_nSelectedStop] = ColorrefToArgb(m_clrFill, 255);
    RedrawSamples();
}

void CDirectSampleDlg::OnChangeAngle()
{
    if (m_bWriting)
        return;
    m_nAngle = LeadingInt(m_pAngle->text());
    // Keeps the up-down in step, so that its next step starts from the typed number.
    m_pAngleSpin->SetPos(m_nAngle);
    RedrawSamples();
}

void CDirectSampleDlg::OnChangeOffsetX()
{
    if (m_bWriting)
        return;
    m_nOffsetX = LeadingInt(m_pOffsetX->text());
    // Tenths to a fraction of the half width: 5 becomes 0.5, which shifts the radial preview by a
    // quarter of its width.
    m_fOffsetX = float(m_nOffsetX) / 10.0f;
    m_pOffsetXSpin->SetPos(m_nOffsetX);
    RedrawSamples();
}

void CDirectSampleDlg::OnChangeOffsetY()
{
    if (m_bWriting)
        return;
    m_nOffsetY = LeadingInt(m_pOffsetY->text());
    m_fOffsetY = float(m_nOffsetY) / 10.0f;
    m_pOffsetYSpin->SetPos(m_nOffsetY);
    RedrawSamples();
}

void CDirectSampleDlg::OnDeltaposAngle(int pos)
{
    // `pos` is the new position itself, not the size of the step.
    m_nAngle = pos;
    WriteControls();
    RedrawSamples();
}

void CDirectSampleDlg::OnDeltaposOffsetX(int pos)
{
    m_nOffsetX = pos;
    // Set here because WriteControls silences OnChangeOffsetX, which would otherwise compute it.
    m_fOffsetX = float(pos) / 10.0f;
    WriteControls();
    RedrawSamples();
}

void CDirectSampleDlg::OnDeltaposOffsetY(int pos)
{
    m_nOffsetY = pos;
    // As for X, the silenced edit handler cannot supply this fraction.
    m_fOffsetY = float(pos) / 10.0f;
    WriteControls();
    RedrawSamples();
}

void CDirectSampleDlg::RedrawSamples()
{
    // repaint draws at once instead of queueing, so the samples keep up with a drag.
    m_pBar->repaint();
    m_pPreview->repaint();
    m_pSlider->repaint();
}

void CDirectSampleDlg::PickStop(int x, int y)
{
    // The same rectangle the slider paints with, so hits match the triangles seen.
    m_nSelectedStop = CDirectSampleScalor::HitStop(g_editGradient, CRect(0, 0, m_pSlider->width(), m_pSlider->height()), x, y);
    // A miss deselects but leaves the last position and colour showing. A hit at 0.25 shows
    // "0.250000" and makes the stop's colour the fill colour as well.
    if (m_nSelectedStop >= 0) {
        m_strPosition = FormatString(u"%f", double(g_editGradient.aPositions[m_nSelectedStop]));
        m_clrFill = ArgbToColorref(g_editGradient.aColors[m_nSelectedStop]);
        m_pColor->SetColor(m_clrFill);
    }
    update();
    RedrawSamples();
    WriteControls();
}
