#include "connectors/CArrowStyleDlg.h"

#include "connectors/CArrowSample.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// A marker button: the side it belongs to, the code it sets there, and for the four buttons
// that set both ends the code the other end gets.
struct MarkerButtonRow {
    int id;
    int32_t side;
    int32_t code;
    int32_t otherEndCode;  // 0: the other end stays
    bool zeroSizes;        // the "no marker", diamond and bar buttons clear their sizes
};

constexpr MarkerButtonRow kMarkerButtons[] = {
    {1008, 1, 1, 0, true},   {1014, 2, 1, 0, true},   {1009, 1, 2, 0, false},  {1015, 2, 2, 0, false},
    {1010, 1, 3, 0, false},  {1016, 2, 3, 0, false},  {1011, 1, 4, 0, false},  {1017, 2, 4, 0, false},
    {1012, 1, 5, 0, false},  {1018, 2, 5, 0, false},  {1013, 1, 6, 0, false},  {1037, 1, 6, 0, false},
    {1019, 2, 6, 0, false},  {1043, 2, 6, 0, false},  {1020, 1, 8, 0, true},   {1026, 2, 8, 0, true},
    {1021, 1, 7, 0, false},  {1027, 2, 7, 0, false},  {1022, 1, 9, 0, false},  {1028, 2, 9, 0, false},
    {1023, 1, 17, 0, false}, {1029, 2, 17, 0, false}, {1024, 1, 19, 19, false}, {1030, 2, 19, 19, false},
    {1025, 1, 18, 1, false}, {1031, 2, 1, 18, false}, {1032, 1, 10, 0, true},  {1038, 2, 10, 0, true},
    {1033, 1, 12, 0, false}, {1039, 2, 12, 0, false}, {1034, 1, 11, 0, false}, {1040, 2, 11, 0, false},
    {1035, 1, 13, 0, false}, {1041, 2, 13, 0, false}, {1036, 1, 14, 0, false}, {1042, 2, 14, 0, false},
};

const MarkerButtonRow* FindMarkerButton(int id)
{
    for (const MarkerButtonRow& row : kMarkerButtons)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Dialog units of the template's 8-point font to pixels.
QRect Dlu(int x, int y, int w, int h) { return QRect(x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8); }

// Marker button rows: the ids of each row of six and the top of the row.
struct ButtonRow {
    int firstId;
    int x;
    int y;
};
constexpr ButtonRow kButtonRows[] = {{1008, 123, 11}, {1020, 123, 31}, {1032, 123, 51},
                                     {1014, 124, 85}, {1026, 124, 104}, {1038, 124, 123}};

// The picture of a marker button: its marker drawn by the preview painter, at the left end for
// a begin button. The mid-route arrow of code 18 has no preview and is drawn here.
QImage MarkerPicture(const MarkerButtonRow& row, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(218, 218, 218));
    const CRect rc(3, 0, size.width() - 3, size.height());
    // The end button that puts the mid-route arrow on the begin shows that arrow.
    const int32_t code = row.otherEndCode == 18 ? 18 : row.code;
    if (code == 18 || code == 6) {
        // The mid-route arrow has no preview and a one-unit round anchor is too small to see.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        const int y = size.height() / 2, m = size.width() / 2;
        p.drawLine(rc.left, y, rc.right, y);
        p.setBrush(Qt::black);
        if (code == 6) {
            p.drawEllipse(QPoint(rc.right - 3, y), 3, 3);
        } else {
            const QPoint head[] = {QPoint(m - 4, y - 4), QPoint(m + 4, y), QPoint(m - 4, y + 4)};
            p.drawPolygon(head, 3);
        }
    } else {
        CDC dc;
        dc.AttachImage(&image);
        {
            Gdiplus::Graphics g(&dc);
            CArrowSample::PaintMarker(g, rc, code, 6, 6);
        }
        dc.DeleteDC();
    }
    return row.side == 1 ? image.mirrored(true, false) : image;
}

// The edit's integer, or `fallback` while it holds none; kept within the dialog's sizes.
int32_t ReadSize(const QLineEdit* edit, int32_t fallback)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return std::clamp(ok ? value : fallback, 0, CArrowStyleDlg::kMaxSize);
}

} // namespace

CArrowStyleDlg::CArrowStyleDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Arrowhead Style"));
    setFixedSize(Dlu(0, 0, 274, 190).size());
    auto place = [this](QWidget* w, QRect r) {
        w->setParent(this);
        w->setGeometry(r);
        return w;
    };
    place(new QGroupBox(QStringLiteral("Begin Arrowhead")), Dlu(11, 3, 254, 70));
    place(new QGroupBox(QStringLiteral("End Arrowhead")), Dlu(10, 76, 255, 72));

    struct SizeRow {
        const char* label;
        int labelX, labelY, editY, spinY;
        QLineEdit** edit;
        CSpinButtonCtrl** spin;
        int editId;
    };
    const SizeRow sizes[] = {
        {"Length:", 20, 26, 24, 24, &m_pBeginLength, &m_pBeginLengthSpin, kBeginLength},
        {"Width:", 21, 40, 39, 39, &m_pBeginWidth, &m_pBeginWidthSpin, kBeginWidth},
        {"Length:", 20, 99, 97, 98, &m_pEndLength, &m_pEndLengthSpin, kEndLength},
        {"Width:", 20, 113, 112, 112, &m_pEndWidth, &m_pEndWidthSpin, kEndWidth},
    };
    for (const SizeRow& row : sizes) {
        place(new QLabel(QString::fromLatin1(row.label)), Dlu(row.labelX, row.labelY, 27, 9));
        *row.edit = static_cast<QLineEdit*>(place(new QLineEdit, Dlu(48, row.editY, 21, 14)));
        *row.spin = static_cast<CSpinButtonCtrl*>(place(new CSpinButtonCtrl, Dlu(70, row.spinY, 10, 14)));
        (*row.spin)->SetAutoBuddyInt(false);
        const int editId = row.editId;
        connect(*row.edit, &QLineEdit::textEdited, this, [this, editId] { OnEditChange(editId); });
    }
    const std::pair<CSpinButtonCtrl*, int> spins[] = {{m_pBeginWidthSpin, kBeginWidthSpin},
                                                      {m_pBeginLengthSpin, kBeginLengthSpin},
                                                      {m_pEndWidthSpin, kEndWidthSpin},
                                                      {m_pEndLengthSpin, kEndLengthSpin}};
    for (const auto& [spin, id] : spins) {
        const int spinId = id;
        spin->onDeltaPos = [this, spinId](int pos, int) {
            OnDeltaPos(spinId, pos);
            return false;
        };
    }

    m_pBeginPreview = new CArrowSample(*this, 1);
    m_pEndPreview = new CArrowSample(*this, 2);
    place(m_pBeginPreview, Dlu(91, 30, 27, 22));
    place(m_pEndPreview, Dlu(92, 102, 27, 22));
    m_pBeginApply = static_cast<QCheckBox*>(place(new QCheckBox(QStringLiteral("Apply to Curve")), Dlu(21, 56, 64, 10)));
    m_pEndApply = static_cast<QCheckBox*>(place(new QCheckBox(QStringLiteral("Apply to Curve")), Dlu(20, 132, 64, 10)));
    // The screen's font may be wider than the template's: the whole caption shows.
    for (QCheckBox* box : {m_pBeginApply, m_pEndApply})
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());

    for (const ButtonRow& row : kButtonRows) {
        for (int i = 0; i < 6; ++i) {
            const int id = row.firstId + i;
            auto* button = new QToolButton;
            place(button, Dlu(row.x + 22 * i, row.y, 22, 19));
            if (const MarkerButtonRow* marker = FindMarkerButton(id)) {
                button->setIconSize(button->size() - QSize(4, 4));
                button->setIcon(QIcon(QPixmap::fromImage(MarkerPicture(*marker, button->iconSize()))));
            }
            connect(button, &QToolButton::clicked, this, [this, id] { OnMarkerButton(id); });
            m_apMarkers[id - kFirstMarkerButton] = button;
        }
    }

    auto* ok = static_cast<QPushButton*>(place(new QPushButton(QStringLiteral("OK")), Dlu(101, 169, 47, 14)));
    auto* cancel = static_cast<QPushButton*>(place(new QPushButton(QStringLiteral("Cancel")), Dlu(160, 169, 47, 14)));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

BOOL CArrowStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::tuple<CSpinButtonCtrl*, QLineEdit*, int32_t> spins[] = {
        {m_pBeginWidthSpin, m_pBeginWidth, m_nStartWidth},
        {m_pBeginLengthSpin, m_pBeginLength, m_nStartLength},
        {m_pEndWidthSpin, m_pEndWidth, m_nEndWidth},
        {m_pEndLengthSpin, m_pEndLength, m_nEndLength},
    };
    for (const auto& [spin, edit, value] : spins) {
        spin->SetRange(0, kMaxSize);
        spin->SetBuddy(edit);
        spin->SetPos(value);
    }
    RedrawPreviews();
    UpdateData(FALSE);
    return TRUE;
}

void CArrowStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    const std::pair<QLineEdit*, int32_t*> sizes[] = {{m_pBeginWidth, &m_nStartWidth},
                                                     {m_pBeginLength, &m_nStartLength},
                                                     {m_pEndWidth, &m_nEndWidth},
                                                     {m_pEndLength, &m_nEndLength}};
    for (const auto& [edit, value] : sizes) {
        int v = *value;
        DDX_Text(pDX, edit, v);
        // A typed size outside what a marker can take is held to 0..50.
        *value = pDX->m_bSaveAndValidate ? std::clamp(v, 0, kMaxSize) : v;
    }
    int beginApply = m_bApplyStartToCurve, endApply = m_bApplyEndToCurve;
    DDX_Check(pDX, m_pBeginApply, beginApply);
    DDX_Check(pDX, m_pEndApply, endApply);
    m_bApplyStartToCurve = beginApply;
    m_bApplyEndToCurve = endApply;
}

void CArrowStyleDlg::OnMarkerButton(int id)
{
    const MarkerButtonRow* row = FindMarkerButton(id);
    if (!row)
        return;
    const int32_t side = row->side, other = side == 1 ? 2 : 1;
    (side == 1 ? m_nStartCode : m_nEndCode) = row->code;
    if (row->otherEndCode)
        (other == 1 ? m_nStartCode : m_nEndCode) = row->otherEndCode;
    if (row->zeroSizes) {
        Width(side) = 0;
        Length(side) = 0;
        UpdateData(FALSE);
    } else if (Width(side) == 0 || Length(side) == 0) {
        Width(side) = 6;
        Length(side) = 6;
        UpdateData(FALSE);
    }
    Preview(side)->m_nCode = row->code;
    RedrawPreviews();
}

void CArrowStyleDlg::OnEditChange(int editId)
{
    // Partly typed text keeps the value it had; no message while typing.
    m_nStartWidth = ReadSize(m_pBeginWidth, m_nStartWidth);
    m_nStartLength = ReadSize(m_pBeginLength, m_nStartLength);
    m_nEndWidth = ReadSize(m_pEndWidth, m_nEndWidth);
    m_nEndLength = ReadSize(m_pEndLength, m_nEndLength);
    m_bApplyStartToCurve = m_pBeginApply->isChecked();
    m_bApplyEndToCurve = m_pEndApply->isChecked();
    RedrawPreview(editId == kBeginWidth || editId == kBeginLength ? 1 : 2);
}

void CArrowStyleDlg::OnDeltaPos(int spinId, int position)
{
    const int32_t value = int16_t(position & 0xFFFF);
    QLineEdit* edit = SizeEdit(spinId == kBeginWidthSpin    ? kBeginWidth
                               : spinId == kBeginLengthSpin ? kBeginLength
                               : spinId == kEndWidthSpin    ? kEndWidth
                                                            : kEndLength);
    const int32_t side = spinId == kBeginWidthSpin || spinId == kBeginLengthSpin ? 1 : 2;
    (spinId == kBeginWidthSpin || spinId == kEndWidthSpin ? Width(side) : Length(side)) = value;
    edit->setText(QString::asprintf("%d", value));
    RedrawPreview(side);
}

QAbstractButton* CArrowStyleDlg::MarkerButton(int id) const
{
    return id >= kFirstMarkerButton && id <= kLastMarkerButton ? m_apMarkers[id - kFirstMarkerButton] : nullptr;
}

QLineEdit* CArrowStyleDlg::SizeEdit(int id) const
{
    switch (id) {
    case kBeginWidth: return m_pBeginWidth;
    case kBeginLength: return m_pBeginLength;
    case kEndWidth: return m_pEndWidth;
    case kEndLength: return m_pEndLength;
    default: return nullptr;
    }
}

CSpinButtonCtrl* CArrowStyleDlg::Spin(int id) const
{
    switch (id) {
    case kBeginWidthSpin: return m_pBeginWidthSpin;
    case kBeginLengthSpin: return m_pBeginLengthSpin;
    case kEndWidthSpin: return m_pEndWidthSpin;
    case kEndLengthSpin: return m_pEndLengthSpin;
    default: return nullptr;
    }
}

void CArrowStyleDlg::RedrawPreview(int32_t side) { Preview(side)->update(); }

void CArrowStyleDlg::RedrawPreviews()
{
    RedrawPreview(1);
    RedrawPreview(2);
}
