#include "app/COptionPropertyPage5.h"

#include "app/OptionPageControls.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/FormatText.h"
#include "platform/mfc/Profile.h"
#include "platform/ui/CColorPickerButton.h"
#include "core/ViewProfileKeys.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QString SeriesKey(int series) { return FormatString(ViewKey::SeriesColorFormat, series + 1); }
}

COptionPropertyPage5::COptionPropertyPage5(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Chart Series Color"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    for (int i = 0; i < kSeriesColorCount; ++i) {
        m_clrSeries[i] = COLORREF(GetProfileInt(kSectionSetting, SeriesKey(i), int32_t(kDefaultSeriesColors[i])));
        g_aSeriesColors[i].color = m_clrSeries[i];
        m_pPickers[i] = new CColorPickerButton(kFirstPickerId + i, this);
        m_pPickers[i]->onSelEndOk = [this](int) { OnColorChanged(); };
        const int row = i % 6, column = (i / 6) * 2;
        grid->addWidget(new QLabel(FormatString(u"Series %d", i + 1), this), row, column);
        grid->addWidget(m_pPickers[i], row, column + 1);
    }
    AddOkCancel(this, layout);
}

BOOL COptionPropertyPage5::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < kSeriesColorCount; ++i)
        m_pPickers[i]->SetColor(m_clrSeries[i]);
    return TRUE;
}

void COptionPropertyPage5::OnColorChanged()
{
    for (int i = 0; i < kSeriesColorCount; ++i)
        m_clrSeries[i] = m_pPickers[i]->GetColor();
    m_bChanged = TRUE;
}

void COptionPropertyPage5::OnOK()
{
    if (!UpdateData(true))
        return;
    for (int i = 0; i < kSeriesColorCount; ++i) {
        g_aSeriesColors[i] = {m_clrSeries[i], LighterSeriesColor(i, m_clrSeries[i])};
        WriteProfileInt(kSectionSetting, SeriesKey(i), int32_t(m_clrSeries[i]));
    }
    EndDialog(IDOK);
}
