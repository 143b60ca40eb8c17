/*
 * Lets the user assign one of two pictures to each channel of a combined one, and pick a colour
 * space. The caller sets m_pImageA and m_pImageB before OnInitDialog, which copies their names and
 * pointers into the combo items. From then on a choice travels from the item's data through
 * FieldOf into the matching source field, which the caller can read afterwards. The dialog only
 * passes the pointers on and never deletes the pictures.
 */
#include "images/dialogs/CCombineDlg.h"

#include "images/CImageObject.h"
#include "images/dialogs/DialogControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace dialog_controls;

namespace {
struct ComboRow {
    int id;
    const char* label;
};
constexpr ComboRow kCombos[] = {
    {CCombineDlg::kRed, "Red/ H / Y / X Channel"},     {CCombineDlg::kGreen, "Green/ S / U / I / Y Channel"},
    {CCombineDlg::kBlue, "Blue/  L / V / Q / Z Channel"}, {CCombineDlg::kAlpha, "Alpha Channel Source"},
    {CCombineDlg::kColorSpace, "Color Space:"},
};
// The position in this list is the value stored in m_nColorSpace, so YIQ is 3; reordering the
// names changes what callers receive.
constexpr const char* kColorSpaces[] = {"RGB", "HSL", "YUV", "YIQ", "XYZ"};

// The pointer travels as void*, and Carried casts it back to the same type, so both have to change
// together.
QVariant Carry(CImageObject* image) { return QVariant::fromValue(static_cast<void*>(image)); }
CImageObject* Carried(const QComboBox* combo, int index)
{
    return static_cast<CImageObject*>(combo->itemData(index).value<void*>());
}
QString NameOf(const CImageObject* image) { return image ? image->m_strName.ToQString() : QString(); }
}

CCombineDlg::CCombineDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Combine"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const ComboRow& c : kCombos) {
        grid->addWidget(new QLabel(QString::fromLatin1(c.label)), row, 0);
        auto* combo = Named(new QComboBox, c.id);
        combo->setMinimumWidth(160);
        grid->addWidget(combo, row++, 1);
        const int id = c.id;
        // The activated signal comes from user choices only, not from setCurrentIndex, so filling
        // the combos does not run these handlers.
        if (id == kColorSpace)
            connect(combo, &QComboBox::activated, this, [this] { OnColorSpaceChosen(); });
        else
            connect(combo, &QComboBox::activated, this, [this, id] { OnChannelChosen(id); });
    }
    grid->addWidget(OkCancel(*this), row, 0, 1, 2);
}

// Finds the combo by its object name, the decimal control id.
QComboBox* CCombineDlg::Combo(int id) const { return findChild<QComboBox*>(QString::number(id)); }

CImageObject** CCombineDlg::FieldOf(int comboId)
{
    switch (comboId) {
    case kRed: return &m_pRedSource;
    case kGreen: return &m_pGreenSource;
    case kBlue: return &m_pBlueSource;
    case kAlpha: return &m_pAlphaSource;
    default: return nullptr;
    }
}

BOOL CCombineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const struct {
        int id;
        // Item 0 is the first picture and item 1 the second.
        int selected;
    } channels[] = {{kRed, 0}, {kGreen, 1}, {kBlue, 0}};
    for (const auto& c : channels) {
        QComboBox* combo = Combo(c.id);
        // Clearing first keeps a repeated initialisation from listing the pictures twice.
        combo->clear();
        combo->addItem(NameOf(m_pImageA), Carry(m_pImageA));
        combo->addItem(NameOf(m_pImageB), Carry(m_pImageB));
        combo->setCurrentIndex(c.selected);
        *FieldOf(c.id) = Carried(combo, c.selected);
    }
    QComboBox* alpha = Combo(kAlpha);
    alpha->clear();
    // None carries a null pointer, so choosing it clears m_pAlphaSource through the same path as a
    // picture.
    alpha->addItem(QStringLiteral("None"), Carry(nullptr));
    alpha->addItem(NameOf(m_pImageA), Carry(m_pImageA));
    alpha->addItem(NameOf(m_pImageB), Carry(m_pImageB));
    alpha->setCurrentIndex(0);
    m_pAlphaSource = nullptr;
    QComboBox* space = Combo(kColorSpace);
    space->clear();
    for (const char* name : kColorSpaces)
        space->addItem(QString::fromLatin1(name));
    space->setCurrentIndex(0);
    m_nColorSpace = 0;
    return TRUE;
}

void CCombineDlg::OnChannelChosen(int comboId)
{
    QComboBox* combo = Combo(comboId);
    // The field is tested first, so an id without one, such as kColorSpace, stops here before the
    // combo is used. An index of -1 means nothing is selected and leaves the field alone.
    if (CImageObject** field = FieldOf(comboId); field && combo->currentIndex() >= 0)
        *field = Carried(combo, combo->currentIndex());
}

void CCombineDlg::OnColorSpaceChosen() { m_nColorSpace = Combo(kColorSpace)->currentIndex(); }
