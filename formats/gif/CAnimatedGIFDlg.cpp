/*
 * Lets the user build a frame list and turn it into an animation. The constructor makes every
 * control from one placement table, and later code reaches the buttons by their id. File paths,
 * thumbnails and list items run in parallel by frame index, so code that adds or removes a frame
 * must change all three. The delay and target file live both in members and in edits, and
 * UpdateData carries them across. Generate reads the edits, then hands each path's picture in list
 * order to the GIF writer.
 */
#include "formats/gif/CAnimatedGIFDlg.h"

#include "document/CZeltoDoc.h"
#include "formats/gif/CGifAnimationWriter.h"
#include "images/dialogs/DialogControls.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>

#include <algorithm>
#include <memory>

using namespace dialog_controls;

namespace {
constexpr DWORD kFileDialogFlags = OFN_EXPLORER | OFN_HIDEREADONLY;
// Transparent parts of a thumbnail show cyan.
constexpr unsigned kThumbnailBackground = 0xFF00FFFF;
constexpr QRgb kArrowTransparent = 0xFF00FF00;

enum class Kind { List, Push, Default, Arrow, Label, Edit, Spin };
struct Place {
    int id; // 0 for a label
    Kind kind;
    const char* caption;
    int x, y, w, h; // dialog units
};
// The dialog's 328 x 226 units, control by control.
constexpr Place kPlaces[] = {
    {CAnimatedGIFDlg::kList, Kind::List, nullptr, 7, 4, 314, 76},
    {CAnimatedGIFDlg::kAdd, Kind::Push, "Add", 7, 82, 50, 14},
    {CAnimatedGIFDlg::kRemove, Kind::Push, "Remove", 57, 82, 50, 14},
    {CAnimatedGIFDlg::kMoveLeft, Kind::Arrow, nullptr, 166, 82, 30, 14},
    {CAnimatedGIFDlg::kMoveRight, Kind::Arrow, nullptr, 197, 82, 31, 14},
    {0, Kind::Label, "Delay:", 37, 109, 22, 8},
    {CAnimatedGIFDlg::kDelay, Kind::Edit, nullptr, 61, 109, 27, 14},
    {CAnimatedGIFDlg::kDelaySpin, Kind::Spin, nullptr, 89, 109, 11, 14},
    {0, Kind::Label, "Target GIF File:", 8, 127, 51, 8},
    {CAnimatedGIFDlg::kTarget, Kind::Edit, nullptr, 61, 126, 176, 14},
    {CAnimatedGIFDlg::kBrowse, Kind::Push, "...", 238, 126, 23, 15},
    {CAnimatedGIFDlg::kGenerate, Kind::Default, "Generate", 101, 204, 50, 14},
    {CAnimatedGIFDlg::kClose, Kind::Push, "Close", 175, 204, 50, 14},
};
constexpr int kDialogWidth = 328;
constexpr int kDialogHeight = 226;

// Dialog units of the dialog's font: a quarter of the average letter width across, an eighth
// of the line height down.
struct DialogUnits {
    explicit DialogUnits(const QFont& font)
    {
        const QFontMetrics metrics(font);
        // The 52 letters' width divided by 26 is twice the average letter width; adding 1 before
        // halving rounds it. A width of 364 pixels gives 14, then 15 / 2 = 7. The lower bound of 1
        // keeps the units from collapsing to nothing.
        baseX = std::max(1, (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2);
        baseY = std::max(1, metrics.height());
    }
    // Multiplies before dividing, so only the last fraction of a pixel is dropped. With baseX 7
    // and baseY 16 the Add button at 7, 82, 50, 14 lands at 12, 164 with a size of 87 x 28.
    QRect Map(int x, int y, int w, int h) const { return QRect(x * baseX / 4, y * baseY / 8, w * baseX / 4, h * baseY / 8); }
    int baseX;
    int baseY;
};

// The 24 x 20 arrow pictures of the two move buttons, green where they are transparent.
QImage ArrowPicture(bool left)
{
    QImage picture(24, 20, QImage::Format_ARGB32);
    picture.fill(kArrowTransparent);
    QPainter painter(&picture);
    // Smoothed edges would blend the arrow's blue with the green, and such mixed pixels would no
    // longer equal the transparent colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x50, 0x90));
    QPolygon arrow;
    if (left)
        arrow << QPoint(3, 10) << QPoint(11, 2) << QPoint(11, 7) << QPoint(21, 7) << QPoint(21, 13) << QPoint(11, 13) << QPoint(11, 18);
    else
        arrow << QPoint(20, 10) << QPoint(12, 2) << QPoint(12, 7) << QPoint(2, 7) << QPoint(2, 13) << QPoint(12, 13) << QPoint(12, 18);
    painter.drawPolygon(arrow);
    return picture;
}
}

CAnimatedGIFDlg::CAnimatedGIFDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Animated GIF Generator"));
    const DialogUnits units(font());
    setFixedSize(units.Map(0, 0, kDialogWidth, kDialogHeight).size());
    const QFontMetrics metrics(font());
    // The control pointers have no initialiser in the class; the List, Edit and Spin rows of the
    // table set them here. The rows' order is also the order of creation, which Qt takes as the
    // default tab order.
    for (const Place& p : kPlaces) {
        QWidget* control = nullptr;
        switch (p.kind) {
        case Kind::List:
            m_listFiles = Named(new QListWidget(this), p.id);
            m_listFiles->setViewMode(QListView::IconMode);
            m_listFiles->setFlow(QListView::LeftToRight);
            m_listFiles->setWrapping(false);
            m_listFiles->setMovement(QListView::Static);
            m_listFiles->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
            // 110 pixels apart, each as high as its thumbnail and caption.
            m_listFiles->setGridSize(QSize(110, kThumbnailSize + metrics.height() + 8));
            m_listFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m_listFiles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_listFiles->setSelectionMode(QAbstractItemView::SingleSelection);
            control = m_listFiles;
            break;
        case Kind::Push:
        case Kind::Default: {
            auto* button = Named(new QPushButton(QString::fromLatin1(p.caption), this), p.id);
            // An auto-default button would take over the Enter key while it has the focus; with
            // this off, Generate stays the default button.
            button->setAutoDefault(false);
            button->setDefault(p.kind == Kind::Default);
            control = button;
            break;
        }
        case Kind::Arrow: {
            const QImage picture = ArrowPicture(p.id == kMoveLeft);
            auto* button = PictureButton(p.id, picture, kArrowTransparent);
            // Button() searches only this dialog's children, so the arrow button has to become one
            // before its click can be connected below.
            button->setParent(this);
            button->setAutoDefault(false);
            // setGeometry is bounded by a widget's minimum and maximum size, so both limits are
            // opened to let the table's rectangle apply.
            button->setMinimumSize(0, 0);
            button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            control = button;
            break;
        }
        case Kind::Label:
            control = new QLabel(QString::fromLatin1(p.caption), this);
            break;
        case Kind::Edit: {
            auto* edit = Named(new QLineEdit(this), p.id);
            (p.id == kDelay ? m_pDelayEdit : m_pTargetEdit) = edit;
            control = edit;
            break;
        }
        case Kind::Spin:
            m_pDelaySpin = Named(new CSpinButtonCtrl(this), p.id);
            control = m_pDelaySpin;
            break;
        }
        QRect r = units.Map(p.x, p.y, p.w, p.h);
        // Labels and edits need at least a line of the font to show their text.
        if (p.kind == Kind::Label || p.kind == Kind::Edit)
            r.setHeight(std::max(r.height(), metrics.height() + (p.kind == Kind::Edit ? 6 : 2)));
        control->setGeometry(r);
    }
    // These lookups need the finished loop above: before it there is no child for Button() to
    // find.
    connect(Button(kAdd), &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(Button(kRemove), &QPushButton::clicked, this, [this] { OnRemove(); });
    connect(Button(kMoveLeft), &QPushButton::clicked, this, [this] { OnMoveLeft(); });
    connect(Button(kMoveRight), &QPushButton::clicked, this, [this] { OnMoveRight(); });
    connect(Button(kBrowse), &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(Button(kGenerate), &QPushButton::clicked, this, [this] { OnGenerate(); });
    connect(Button(kClose), &QPushButton::clicked, this, [this] { OnCancel(); });
    m_pDelaySpin->SetAutoBuddyInt(false);
    // The callback writes both m_nDelay and the edit, so a step of the spin control keeps the
    // number and its text alike.
    m_pDelaySpin->onPosChanged = [this](int pos) { OnDeltaPosDelay(pos); };
}

// Looks for a child push button whose object name is the id in decimal, such as "1924" for
// Generate. The result is null for an id that belongs to another kind of control.
QPushButton* CAnimatedGIFDlg::Button(int id) const { return findChild<QPushButton*>(QString::number(id)); }

QPixmap CAnimatedGIFDlg::Thumbnail(int i) const
{
    return i >= 0 && i < int(m_pImageList.size()) ? m_pImageList[size_t(i)] : QPixmap();
}

BOOL CAnimatedGIFDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pDelaySpin->SetBuddy(m_pDelayEdit);
    m_pDelaySpin->SetRange(kMinDelay, kMaxDelay);
    m_pDelaySpin->SetPos(m_nDelay);
    // Runs DoDataExchange towards the controls, so a target file or delay set on the object before
    // the dialog opens is what the edits show first.
    UpdateData(FALSE);
    return TRUE;
}

void CAnimatedGIFDlg::DoDataExchange(CDataExchange* pDX)
{
    // The target comes before the delay, so a typed path has already been handled when a delay
    // that is no number is reported.
    DDX_Text(pDX, m_pTargetEdit, m_strTargetFile);
    DDX_Text(pDX, m_pDelayEdit, m_nDelay);
}

void CAnimatedGIFDlg::MakeThumbnail(int index)
{
    // The thumbnail slot and the path must both exist before the call; otherwise nothing is drawn.
    // AddFile therefore grows both lists first.
    if (index < 0 || index >= int(m_pImageList.size()) || index >= m_astrFiles.size())
        return;
    QPixmap thumbnail;
    Gdiplus::Bitmap picture(m_astrFiles[index]);
    if (picture.IsValid()) {
        HBITMAP device = PreviewBitmap(&picture, kThumbnailSize, kThumbnailSize, kThumbnailBackground);
        if (device) {
            // The pixmap gets its own copy of the pixels, so the device bitmap can be deleted
            // straight after.
            thumbnail = QPixmap::fromImage(device->Image());
            DeleteObject(device);
        }
    }
    // Stored even when the picture could not be read: an empty pixmap replaces the old one, so a
    // slot never keeps the thumbnail of a different file.
    m_pImageList[size_t(index)] = thumbnail;
    if (QListWidgetItem* item = m_listFiles->item(index))
        item->setIcon(QIcon(thumbnail));
}

bool CAnimatedGIFDlg::AddFile(const CString& path)
{
    // A file that is no picture would leave the list and the frames out of step.
    Gdiplus::Bitmap probe(path.ToQString());
    if (!probe.IsValid()) {
        AfxMessageBox(CString(QStringLiteral("%1 cannot be read as a picture.").arg(QDir::toNativeSeparators(path.ToQString()))),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The old count is the new frame's index, while captions count from 1: with three files
    // present, n is 3 and the item reads "4".
    const int n = int(m_astrFiles.size());
    m_astrFiles.append(path.ToQString());
    m_pImageList.resize(size_t(n) + 1);
    // Painting is held back until the item has its icon, so that it does not appear first as a
    // bare number.
    m_listFiles->setUpdatesEnabled(false);
    auto* item = new QListWidgetItem(QString::number(n + 1));
    item->setTextAlignment(Qt::AlignHCenter);
    m_listFiles->insertItem(n, item);
    MakeThumbnail(n);
    m_listFiles->setUpdatesEnabled(true);
    m_listFiles->viewport()->update();
    return true;
}

void CAnimatedGIFDlg::OnAdd()
{
    CFileDialog dlg(TRUE, CString(), CString(), kFileDialogFlags, CString("PNG File|*.png|JPEG File|*.jpg|Bitmap File|*.bmp|"),
                    this);
    // Filter indexes count from 1, so this preselects PNG.
    dlg.m_ofn.nFilterIndex = 1;
    if (dlg.DoModal() != IDOK)
        return;
    AddFile(dlg.GetPathName());
}

// The list allows a single selection, so the first selected item is the only one; -1 means that
// none is selected.
int CAnimatedGIFDlg::SelectedIndex() const
{
    const QList<QListWidgetItem*> selected = m_listFiles->selectedItems();
    return selected.isEmpty() ? -1 : m_listFiles->row(selected.first());
}

void CAnimatedGIFDlg::RebuildItems()
{
    // Clearing deletes the items and with them the selection. The new items take the stored
    // thumbnails, so no picture file is read again.
    m_listFiles->clear();
    for (int i = 0; i < m_astrFiles.size(); ++i) {
        auto* item = new QListWidgetItem(QIcon(Thumbnail(i)), QString::number(i + 1));
        item->setTextAlignment(Qt::AlignHCenter);
        m_listFiles->insertItem(i, item);
    }
    m_listFiles->setUpdatesEnabled(true);
    m_listFiles->viewport()->update();
}

// Erases the same index from paths and thumbnails, then builds the items anew. Removing index 1
// from A, B, C leaves A, C captioned 1 and 2, with nothing selected.
void CAnimatedGIFDlg::OnRemove()
{
    const int i = SelectedIndex();
    if (i >= 0 && i < m_astrFiles.size()) {
        m_astrFiles.removeAt(i);
        m_pImageList.erase(m_pImageList.begin() + i);
    }
    RebuildItems();
}

void CAnimatedGIFDlg::OnMoveLeft()
{
    const int i = SelectedIndex();
    if (i <= 0 || i >= m_astrFiles.size())
        return;
    // Only the paths are swapped; both thumbnails are then made again from their files. Captions
    // name positions and need no change. With index 2 of A, B, C selected the order becomes A, C,
    // B, and the selected place now shows B.
    m_astrFiles.swapItemsAt(i - 1, i);
    MakeThumbnail(i - 1);
    MakeThumbnail(i);
}

void CAnimatedGIFDlg::OnMoveRight()
{
    const int i = SelectedIndex();
    // The last frame has no right neighbour and stays put, as does everything when the selection
    // is -1.
    if (i < 0 || i + 1 >= m_listFiles->count() || i + 1 >= m_astrFiles.size())
        return;
    m_astrFiles.swapItemsAt(i, i + 1);
    MakeThumbnail(i + 1);
    MakeThumbnail(i);
}

void CAnimatedGIFDlg::OnBrowse()
{
    CFileDialog dlg(FALSE, CString(), CString(), kFileDialogFlags | OFN_OVERWRITEPROMPT, CString("GIF File|*.gif|"), this);
    dlg.m_ofn.nFilterIndex = 1;
    if (dlg.DoModal() != IDOK)
        return;
    m_strTargetFile = CString(WithExtension(dlg.GetPathName().ToQString(), QStringLiteral(".gif")));
    // Sets this edit alone: UpdateData(FALSE) would also overwrite a delay that was typed but not
    // yet read.
    m_pTargetEdit->setText(m_strTargetFile.ToQString());
}

void CAnimatedGIFDlg::OnDeltaPosDelay(int pos)
{
    m_nDelay = std::clamp(pos, kMinDelay, kMaxDelay);
    m_pDelayEdit->setText(QString::number(m_nDelay));
}

int32_t CAnimatedGIFDlg::DelayHundredths(int32_t milliseconds)
{
    // Ten times the writer's limit, 655,350 ms. Clamping to it first keeps the result within
    // 65,535 even after the half is added for rounding: 54 ms gives 5, 55 ms gives 6.
    constexpr int32_t kLongest = CGifAnimationWriter::kMaxDelay * 10;
    return int32_t(double(std::clamp(milliseconds, 0, kLongest)) / 10.0 + 0.5);
}

void CAnimatedGIFDlg::OnGenerate()
{
    // A delay that is no number is reported and the one before stays; the file is written.
    UpdateData(TRUE);
    CGifAnimationWriter writer;
    if (!writer.Start(m_strTargetFile.ToQString()))
        return;
    // Delay and repeat count must be set before the first AddFrame, which already writes the loop
    // extension and the first frame's delay.
    writer.m_nDelay = DelayHundredths(m_nDelay);
    writer.m_nRepeat = 0;
    // A file that can no longer be read becomes a black frame.
    for (const QString& path : m_astrFiles)
        writer.AddFrame(new Gdiplus::Bitmap(path));
    // Puts the file in its place; a writer that goes away without this call leaves none.
    writer.Finish();
}
