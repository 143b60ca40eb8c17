#include "app/CSplashWnd.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

CSplashWnd* g_pSplashWnd = nullptr;
int g_bSplashEnabled = 0;

namespace {
constexpr int kWidth = 501;
constexpr int kHeight = 281;

// The program's mark: a page with a blue square, an orange circle and a curve over it.
void PaintMark(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = r.width() / 16.0;
    p.setPen(QPen(QColor(0x30, 0x40, 0x60), u * 0.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(u, u, -u, -u), u, u);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2F, 0x6F, 0xD6));
    p.drawRect(QRectF(r.left() + 3 * u, r.top() + 4 * u, 6 * u, 6 * u));
    p.setBrush(QColor(0xF2, 0x8C, 0x28));
    p.drawEllipse(QRectF(r.left() + 7 * u, r.top() + 7 * u, 6 * u, 6 * u));
    QPainterPath curve;
    curve.moveTo(r.left() + 3 * u, r.top() + 13 * u);
    curve.cubicTo(r.left() + 6 * u, r.top() + 2 * u, r.left() + 10 * u, r.top() + 16 * u, r.left() + 13 * u, r.top() + 3 * u);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), u * 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);
}
}

CSplashWnd::CSplashWnd() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CSplashWnd::~CSplashWnd()
{
    if (g_pSplashWnd == this)
        g_pSplashWnd = nullptr;
}

QImage CSplashWnd::ProgramIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    PaintMark(p, QRectF(0, 0, size, size));
    return icon;
}

QImage CSplashWnd::Picture()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0x1E, 0x3A, 0x66));
    sky.setColorAt(1, QColor(0x4A, 0x7F, 0xC1));
    p.fillRect(img.rect(), sky);
    PaintMark(p, QRectF(36, 70, 140, 140));
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(64);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(200, 70, 290, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zelto"));
    QFont sub = title;
    sub.setPixelSize(20);
    sub.setBold(false);
    p.setFont(sub);
    p.drawText(QRect(204, 150, 290, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 5.0"));
    p.drawText(QRect(204, 180, 290, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Drawing and page layout"));
    return img;
}

bool CSplashWnd::CreateSplashWindow()
{
    m_bitmap = Picture();
    if (m_bitmap.isNull())
        return false;
    setFixedSize(m_bitmap.size());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    // Start-up goes on meanwhile; the window closes itself.
    QTimer::singleShot(kShowMs, this, &QWidget::close);
    return true;
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_bitmap);
}

void ShowSplashScreen()
{
    if (!g_bSplashEnabled || g_pSplashWnd)
        return;
    g_pSplashWnd = new CSplashWnd;
    if (!g_pSplashWnd->CreateSplashWindow())
        delete g_pSplashWnd;
}
