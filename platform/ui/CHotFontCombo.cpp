/*
 * An editable combo box of font families that remembers the chosen face and draws its own flat or
 * raised frame. FillFontList rebuilds the list when called and when the font database changes,
 * without losing the face. Hover, focus and enabled state all lead to DrawBorder, which stores the
 * look for paintEvent; a timer started by the first mouse move notices when the cursor has left.
 * The constructor does not call FillFontList itself.
 */
#include "platform/ui/CHotFontCombo.h"

#include "platform/ui/EditableCombo.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {
// Faces drawn through our own code tables wherever a document names them.
const char* const kSymbolFaces[] = {"Symbol", "Webdings", "Wingdings", "Wingdings 2", "Wingdings 3"};

COLORREF ToColorref(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
QColor FromColorref(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// One 3D frame one pixel wide: `topLeft` along the top and left edges, `bottomRight` along
// the bottom and right.
void Draw3dFrame(QPainter& p, const QRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    p.setPen(FromColorref(topLeft));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    // Drawn second, so the corners both passes share, bottom left and top right, take this colour.
    p.setPen(FromColorref(bottomRight));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}
}

CHotFontCombo::CHotFontCombo(QWidget* parent) : QComboBox(parent)
{
    MakeEditableWithoutCompletion(*this);
    // Typed text is not added to the list as a new item.
    setInsertPolicy(QComboBox::NoInsert);
    // Without tracking, move events arrive only while a mouse button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    LoadSystemColors();
    connect(this, &QComboBox::textActivated, this, [this](const QString& text) { m_strFace = CString(text); });
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means that no item is selected; the remembered face is then kept.
        if (index >= 0)
            m_strFace = CString(itemText(index));
    });
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &CHotFontCombo::FillFontList);
}

QStringList CHotFontCombo::EnumerateFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin))
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    // The symbol faces are offered even when they are not installed. One that is installed as well
    // appears twice until removeDuplicates below.
    for (const char* face : kSymbolFaces)
        families << QString::fromLatin1(face);
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    families.removeDuplicates();
    return families;
}

void CHotFontCombo::FillFontList()
{
    // The face survives the refill: filling reports selections of its own.
    const CString face = m_strFace;
    // Holds back this box's signals to the end of the function, so neither the handlers set up in
    // the constructor nor outside listeners see the refill as a choice.
    const QSignalBlocker block(this);
    clear();
    addItems(EnumerateFamilies());
    m_strFace = face;
    // Only an exact match is selected; an uninstalled face leaves no selection.
    const int index = findText(face.ToQString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    // The edit line is blanked while m_strFace still holds the uninstalled name, so a later refill
    // can select it once the font is there.
    if (index < 0 && lineEdit())
        lineEdit()->clear();
}

// Copies the palette into members, so changeEvent has to call this again when the palette changes.
void CHotFontCombo::LoadSystemColors()
{
    const QPalette pal = palette();
    m_clrHighlight = ToColorref(pal.color(QPalette::Light));
    m_clrLight = ToColorref(pal.color(QPalette::Midlight));
    m_clrDarkShadow = ToColorref(pal.color(QPalette::Shadow));
    m_clrShadow = ToColorref(pal.color(QPalette::Dark));
    m_clrFace = ToColorref(pal.color(QPalette::Button));
}

void CHotFontCombo::DrawBorder(BOOL raised)
{
    // A disabled box is shown raised whatever the caller asks for.
    m_bRaisedShown = raised || !isEnabled();
    update();
}

bool CHotFontCombo::CursorInside() const
{
    // Compares in screen coordinates, so the test also holds while the cursor is over a child such
    // as the edit line.
    return QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos());
}

void CHotFontCombo::OnMouseMove()
{
    // With the focus the frame is already raised, and when hot the timer already runs; starting
    // over on each move would keep pushing its next tick back.
    if (m_bHasFocus || m_bHot)
        return;
    DrawBorder(TRUE);
    m_hoverTimer.start(kHoverPeriodMs, this);
    m_bHot = 1;
}

void CHotFontCombo::OnHoverTimer()
{
    // The timer goes on polling while the cursor is inside and stops at the first tick that finds
    // it outside. The focus then decides whether the frame stays raised.
    if (CursorInside())
        return;
    m_hoverTimer.stop();
    m_bHot = 0;
    if (!m_bHasFocus)
        DrawBorder(FALSE);
}

bool CHotFontCombo::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Enter:
        OnMouseMove();
        break;
    default:
        break;
    }
    return QComboBox::event(e);
}

void CHotFontCombo::timerEvent(QTimerEvent* e)
{
    // Other timer ids belong to the base class and are passed on.
    if (e->timerId() == m_hoverTimer.timerId()) {
        OnHoverTimer();
        return;
    }
    QComboBox::timerEvent(e);
}

void CHotFontCombo::focusInEvent(QFocusEvent* e)
{
    m_bHasFocus = 1;
    DrawBorder(TRUE);
    QComboBox::focusInEvent(e);
}

void CHotFontCombo::focusOutEvent(QFocusEvent* e)
{
    m_bHasFocus = 0;
    DrawBorder(FALSE);
    QComboBox::focusOutEvent(e);
}

void CHotFontCombo::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::PaletteChange)
        LoadSystemColors();
    // DrawBorder reads isEnabled itself, so it is called again here with the look that focus and
    // hover ask for.
    if (e->type() == QEvent::EnabledChange)
        DrawBorder(m_bHasFocus || m_bHot);
    QComboBox::changeEvent(e);
}

void CHotFontCombo::paintEvent(QPaintEvent* e)
{
    // The base class paints first; the two frames then cover its border. In the flat state they
    // use the button face colour, which hides the border without changing the layout.
    QComboBox::paintEvent(e);
    QPainter p(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (m_bRaisedShown) {
        Draw3dFrame(p, outer, m_clrShadow, m_clrHighlight);
        Draw3dFrame(p, inner, m_clrDarkShadow, m_clrLight);
    } else {
        Draw3dFrame(p, outer, m_clrFace, m_clrFace);
        Draw3dFrame(p, inner, m_clrFace, m_clrFace);
    }
}
