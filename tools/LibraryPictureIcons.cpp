#include "tools/LibraryPictureIcons.h"

#include <QFont>
#include <QPainterPath>

#include <cmath>

namespace {
const QColor kOutline(0x40, 0x40, 0x40);
const QColor kMetal(0xC8, 0xCE, 0xD6);
const QColor kDark(0x4A, 0x52, 0x5E);
const QColor kScreen(0x5B, 0x9B, 0xD5);
const QColor kGlass(0xBD, 0xD7, 0xEE);

// A tint that tells apart items of one name.
QColor Tint(int item)
{
    static const QColor tints[] = {QColor(0xE0, 0x7A, 0x5F), QColor(0x81, 0xB2, 0x9A), QColor(0xF2, 0xCC, 0x8F),
                                   QColor(0x6D, 0x9D, 0xC5), QColor(0xB5, 0x83, 0x8D), QColor(0x9C, 0x89, 0xB8)};
    return tints[size_t(item % 6)];
}

void Use(QPainter& p, const QColor& fill, qreal width = 1.0)
{
    p.setPen(QPen(kOutline, width));
    p.setBrush(fill);
}

void Letter(QPainter& p, const QRectF& r, const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

// ---------------------------------------------------------------- network pictures

void Monitor(QPainter& p, const QRectF& r)
{
    Use(p, kDark);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(kScreen);
    p.drawRect(r.adjusted(2, 2, -2, -2));
    Use(p, kMetal);
    const qreal cx = r.center().x();
    p.drawRect(QRectF(cx - 2, r.bottom(), 4, 4));
    p.drawRect(QRectF(cx - 7, r.bottom() + 4, 14, 2));
}

void Tower(QPainter& p, const QRectF& r)
{
    Use(p, kMetal);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(kDark);
    p.drawRect(QRectF(r.left() + 2, r.top() + 3, r.width() - 4, 3));
    p.drawRect(QRectF(r.left() + 2, r.top() + 8, r.width() - 4, 2));
    p.setBrush(QColor(0x6C, 0xD0, 0x6C));
    p.drawEllipse(QPointF(r.center().x(), r.bottom() - 4), 1.5, 1.5);
}

void Laptop(QPainter& p, int item)
{
    Use(p, kDark);
    p.drawRoundedRect(QRectF(8, 8, 24, 17), 1.5, 1.5);
    p.setBrush(item % 2 ? kGlass : kScreen);
    p.drawRect(QRectF(10, 10, 20, 13));
    Use(p, kMetal);
    p.drawPolygon(QPolygonF({QPointF(8, 25), QPointF(32, 25), QPointF(36, 31), QPointF(4, 31)}));
}

void Server(QPainter& p, int item)
{
    Use(p, kDark);
    p.drawRect(QRectF(11, 4, 18, 32));
    for (int u = 0; u < 4; ++u) {
        p.setBrush(u % 2 ? kMetal : Tint(item).lighter(130));
        p.drawRect(QRectF(13, 6 + u * 7.5, 14, 5.5));
        p.setBrush(QColor(0x6C, 0xD0, 0x6C));
        p.drawEllipse(QPointF(24.5, 8.75 + u * 7.5), 1, 1);
    }
}

// A flat box with port lights; `antennas` for wireless boxes.
void NetworkBox(QPainter& p, int item, int antennas, const QString& tag)
{
    Use(p, item % 2 ? kMetal : Tint(item));
    if (antennas) {
        p.setPen(QPen(kOutline, 1.5));
        p.drawLine(QPointF(12, 20), QPointF(9, 7));
        p.drawLine(QPointF(28, 20), QPointF(31, 7));
        Use(p, item % 2 ? kMetal : Tint(item));
    }
    p.drawRoundedRect(QRectF(4, 18, 32, 12), 2, 2);
    for (int port = 0; port < 6; ++port) {
        p.setBrush(port % 3 == 0 ? QColor(0x6C, 0xD0, 0x6C) : kDark);
        p.drawRect(QRectF(7 + port * 4.5, 24, 3, 3));
    }
    if (!tag.isEmpty()) {
        p.setPen(kOutline);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 8, 40, 9), Qt::AlignCenter, tag);
    }
}

void Firewall(QPainter& p, int item)
{
    const QColor brick = item % 2 ? QColor(0xC0, 0x50, 0x3D) : QColor(0xB0, 0x60, 0x40);
    for (int row = 0; row < 5; ++row)
        for (int col = -1; col < 4; ++col) {
            const qreal x = 5 + col * 10 + (row % 2 ? 5 : 0);
            const QRectF b(std::max<qreal>(5, x), 8 + row * 5, 10, 5);
            const QRectF clipped = b.intersected(QRectF(5, 8, 30, 25));
            if (clipped.width() <= 0)
                continue;
            Use(p, brick, 0.8);
            p.drawRect(clipped);
        }
}

void UsbStick(QPainter& p, int item)
{
    Use(p, Tint(item));
    p.drawRoundedRect(QRectF(15, 12, 10, 22), 2, 2);
    Use(p, kMetal);
    p.drawRect(QRectF(16.5, 5, 7, 7));
    p.setBrush(kDark);
    p.drawRect(QRectF(18, 7, 1.5, 1.5));
    p.drawRect(QRectF(20.5, 7, 1.5, 1.5));
}

void Telephone(QPainter& p)
{
    Use(p, kDark);
    p.drawRoundedRect(QRectF(7, 20, 26, 13), 3, 3);
    Use(p, QColor(0x30, 0x30, 0x30));
    QPainterPath handset(QPointF(6, 14));
    handset.cubicTo(10, 6, 30, 6, 34, 14);
    handset.lineTo(29, 17);
    handset.cubicTo(26, 12, 14, 12, 11, 17);
    handset.closeSubpath();
    p.drawPath(handset);
    p.setBrush(kMetal);
    for (int k = 0; k < 6; ++k)
        p.drawRect(QRectF(12 + (k % 3) * 6, 23 + (k / 3) * 4, 3.5, 2.5));
}

void Printer(QPainter& p, int item)
{
    Use(p, Qt::white);
    p.drawRect(QRectF(12, 5, 16, 10));
    Use(p, item % 2 ? kMetal : kDark.lighter(160));
    p.drawRoundedRect(QRectF(5, 14, 30, 14), 2, 2);
    Use(p, Qt::white);
    p.drawRect(QRectF(11, 26, 18, 9));
    p.setBrush(QColor(0x6C, 0xD0, 0x6C));
    p.drawEllipse(QPointF(30, 18), 1.5, 1.5);
}

void Keyboard(QPainter& p)
{
    Use(p, kMetal);
    p.drawRoundedRect(QRectF(3, 13, 34, 15), 2, 2);
    p.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 8; ++k)
            p.drawRect(QRectF(5 + k * 3.9, 15 + row * 3.8, 2.8, 2.6));
}

void Mouse(QPainter& p)
{
    Use(p, kMetal);
    p.drawRoundedRect(QRectF(12, 9, 16, 26), 8, 8);
    p.drawLine(QPointF(20, 9), QPointF(20, 19));
    p.drawLine(QPointF(12, 19), QPointF(28, 19));
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable(QPointF(20, 9));
    cable.cubicTo(20, 3, 28, 5, 30, 2);
    p.drawPath(cable);
}

void HardDisk(QPainter& p)
{
    Use(p, kDark);
    p.drawRoundedRect(QRectF(7, 6, 26, 30), 2, 2);
    Use(p, kMetal);
    p.drawEllipse(QPointF(20, 18), 9, 9);
    p.setBrush(kDark);
    p.drawEllipse(QPointF(20, 18), 2, 2);
    p.setPen(QPen(QColor(0xF2, 0xCC, 0x8F), 1.6));
    p.drawLine(QPointF(29, 31), QPointF(21, 19));
}

void VideoCamera(QPainter& p)
{
    Use(p, kDark);
    p.drawRoundedRect(QRectF(4, 14, 24, 16), 2, 2);
    p.drawPolygon(QPolygonF({QPointF(28, 19), QPointF(36, 14), QPointF(36, 30), QPointF(28, 25)}));
    p.setBrush(kScreen);
    p.drawEllipse(QPointF(11, 22), 4, 4);
    p.setBrush(QColor(0xE0, 0x50, 0x40));
    p.drawEllipse(QPointF(24, 17.5), 1.5, 1.5);
}

// A disc of `radius` round the middle, lit from the top left.
void ShadedDisc(QPainter& p, qreal radius, const QColor& light, const QColor& dark)
{
    QRadialGradient shade(QPointF(20 - radius / 3, 20 - radius / 3), radius * 1.2);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(shade);
    p.drawEllipse(QPointF(20, 20), radius, radius);
}

void Disc(QPainter& p)
{
    ShadedDisc(p, 15, QColor(0xF0, 0xF4, 0xFF), QColor(0xA6, 0xB8, 0xD8));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20, 20), 4, 4);
}

// ---------------------------------------------------------------- direction-map pictures

void Building(QPainter& p, int item, const QString& sign)
{
    // Height and width vary with the item, so neighbours look different.
    // A sign goes above the roof, so a signed building stays low enough to show it.
    const qreal h = std::min<qreal>(18 + (item * 7) % 16, sign.isEmpty() ? 34 : 24);
    const qreal w = 14 + (item * 5) % 10;
    const QRectF body(20 - w / 2, 36 - h, w, h);
    Use(p, Tint(item).lighter(115));
    p.drawRect(body);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    for (qreal y = body.top() + 3; y + 3 < body.bottom() - 4; y += 5)
        for (qreal x = body.left() + 2.5; x + 3 <= body.right() - 1.5; x += 5)
            p.drawRect(QRectF(x, y, 3, 3));
    Use(p, kDark);
    p.drawRect(QRectF(18, 32, 4, 4));
    if (!sign.isEmpty()) {
        Use(p, QColor(0x30, 0x60, 0xB0));
        p.drawRect(QRectF(body.left() - 1, body.top() - 8, body.width() + 2, 8));
        Letter(p, QRectF(body.left() - 1, body.top() - 8, body.width() + 2, 8), sign);
    }
}

void House(QPainter& p, int item)
{
    Use(p, Tint(item).lighter(120));
    p.drawRect(QRectF(9, 18, 22, 17));
    p.setBrush(QColor(0xB0, 0x40, 0x30));
    p.drawPolygon(QPolygonF({QPointF(6, 19), QPointF(20, 6), QPointF(34, 19)}));
    p.setBrush(kGlass);
    p.drawRect(QRectF(12, 22, 6, 5));
    p.setBrush(kDark);
    p.drawRect(QRectF(22, 25, 6, 10));
}

void Station(QPainter& p, bool wash)
{
    Use(p, wash ? QColor(0x6D, 0x9D, 0xC5) : QColor(0xE0, 0x50, 0x40));
    p.drawRect(QRectF(4, 8, 32, 5));
    Use(p, kMetal);
    p.drawRect(QRectF(7, 13, 2, 22));
    p.drawRect(QRectF(31, 13, 2, 22));
    if (wash) {
        p.setPen(QPen(QColor(0x6D, 0x9D, 0xC5), 1.2));
        for (int k = 0; k < 4; ++k)
            p.drawLine(QPointF(14 + k * 4, 16), QPointF(13 + k * 4, 24));
    } else {
        Use(p, QColor(0xF2, 0xCC, 0x8F));
        p.drawRect(QRectF(16, 19, 8, 16));
        p.setBrush(kDark);
        p.drawRect(QRectF(17.5, 21, 5, 4));
    }
}

void Tree(QPainter& p, bool shrub)
{
    Use(p, QColor(0x8B, 0x5A, 0x2B));
    if (!shrub)
        p.drawRect(QRectF(18, 24, 4, 12));
    Use(p, QColor(0x4E, 0x9A, 0x3E));
    if (shrub) {
        p.drawEllipse(QRectF(5, 20, 16, 14));
        p.drawEllipse(QRectF(17, 18, 18, 16));
        p.drawEllipse(QRectF(11, 14, 18, 16));
    } else {
        p.drawEllipse(QRectF(8, 4, 24, 24));
    }
}

void Wheels(QPainter& p, qreal y, std::initializer_list<qreal> xs)
{
    Use(p, QColor(0x30, 0x30, 0x30));
    for (qreal x : xs)
        p.drawEllipse(QPointF(x, y), 3.2, 3.2);
}

void Bus(QPainter& p, int item)
{
    Use(p, Tint(item));
    p.drawRoundedRect(QRectF(2, 12, 36, 17), 3, 3);
    p.setBrush(kGlass);
    for (int k = 0; k < 5; ++k)
        p.drawRect(QRectF(5 + k * 6.5, 15, 5, 6));
    Wheels(p, 29, {10, 30});
}

void Truck(QPainter& p, int item)
{
    Use(p, item % 2 ? kMetal : Tint(item));
    p.drawRect(QRectF(2, 10, 24, 18));
    Use(p, Tint(item + 3));
    p.drawPolygon(QPolygonF({QPointF(26, 14), QPointF(33, 14), QPointF(38, 21), QPointF(38, 28), QPointF(26, 28)}));
    p.setBrush(kGlass);
    p.drawPolygon(QPolygonF({QPointF(28, 16), QPointF(32, 16), QPointF(35, 21), QPointF(28, 21)}));
    Wheels(p, 29, {8, 19, 32});
}

void Car(QPainter& p, int item)
{
    Use(p, Tint(item));
    QPainterPath body(QPointF(3, 28));
    body.lineTo(3, 21);
    body.lineTo(10, 20);
    body.lineTo(15, 13);
    body.lineTo(27, 13);
    body.lineTo(32, 20);
    body.lineTo(37, 21);
    body.lineTo(37, 28);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kGlass);
    p.drawPolygon(QPolygonF({QPointF(12, 20), QPointF(16, 15), QPointF(20, 15), QPointF(20, 20)}));
    p.drawPolygon(QPolygonF({QPointF(22, 20), QPointF(22, 15), QPointF(26, 15), QPointF(29, 20)}));
    Wheels(p, 28, {11, 29});
}

void MailBox(QPainter& p)
{
    Use(p, kDark);
    p.drawRect(QRectF(18.5, 22, 3, 14));
    Use(p, QColor(0x30, 0x60, 0xB0));
    QPainterPath box(QPointF(9, 24));
    box.lineTo(9, 13);
    box.arcTo(QRectF(9, 6, 22, 14), 180, -180);
    box.lineTo(31, 24);
    box.closeSubpath();
    p.drawPath(box);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(QPointF(14, 15), QPointF(26, 15));
}

void TrafficLight(QPainter& p, int item)
{
    Use(p, kDark);
    p.drawRect(QRectF(18.5, 28, 3, 9));
    p.drawRoundedRect(QRectF(13, 3, 14, 26), 3, 3);
    const QColor lamps[] = {QColor(0xE0, 0x40, 0x30), QColor(0xF2, 0xC0, 0x30), QColor(0x50, 0xC0, 0x50)};
    for (int k = 0; k < 3; ++k) {
        // One lamp lit, by the item.
        p.setBrush(k == item % 3 ? lamps[k] : lamps[k].darker(300));
        p.drawEllipse(QPointF(20, 8 + k * 8), 3, 3);
    }
}

void Pedestrian(QPainter& p, int item)
{
    const QColor cloth = Tint(item);
    Use(p, QColor(0xF0, 0xC8, 0xA0));
    p.drawEllipse(QPointF(20, 8), 3.5, 3.5);
    p.setPen(QPen(cloth.darker(130), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 13), QPointF(20, 24));
    const qreal stride = 3 + item % 3 * 1.5;
    p.drawLine(QPointF(20, 15), QPointF(20 - stride, 22));
    p.drawLine(QPointF(20, 15), QPointF(20 + stride, 21));
    p.setPen(QPen(kDark, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 24), QPointF(20 - stride, 35));
    p.drawLine(QPointF(20, 24), QPointF(20 + stride, 35));
}

void Factory(QPainter& p)
{
    Use(p, kMetal);
    p.drawRect(QRectF(26, 6, 5, 16));
    Use(p, QColor(0xB0, 0x80, 0x60));
    p.drawPolygon(QPolygonF({QPointF(4, 36), QPointF(4, 20), QPointF(12, 15), QPointF(12, 20), QPointF(20, 15),
                             QPointF(20, 20), QPointF(36, 20), QPointF(36, 36)}));
    p.setBrush(kGlass);
    for (int k = 0; k < 3; ++k)
        p.drawRect(QRectF(8 + k * 9, 25, 5, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA0, 0xA0, 0xA0, 160));
    p.drawEllipse(QRectF(25, 0, 9, 6));
}

void Stadium(QPainter& p)
{
    Use(p, QColor(0xD8, 0xD8, 0xE0));
    p.drawEllipse(QRectF(2, 9, 36, 24));
    p.setBrush(QColor(0x4E, 0x9A, 0x3E));
    p.drawEllipse(QRectF(9, 14, 22, 14));
    p.setPen(QPen(Qt::white, 0.8));
    p.drawLine(QPointF(20, 14.5), QPointF(20, 27.5));
}

void Airplane(QPainter& p)
{
    Use(p, QColor(0xE8, 0xEC, 0xF2));
    p.drawPath(AirplaneOutline());
}

void Subway(QPainter& p)
{
    Use(p, QColor(0x30, 0x60, 0xB0));
    p.drawRoundedRect(QRectF(5, 5, 30, 30), 4, 4);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(5, 5, 30, 30), Qt::AlignCenter, QStringLiteral("M"));
}

// ---------------------------------------------------------------- global maps

// A globe turned a little further for each item.
void Globe(QPainter& p, int item)
{
    ShadedDisc(p, 16, QColor(0x9F, 0xCD, 0xF0), QColor(0x2E, 0x6F, 0xB5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    for (int k = -2; k <= 2; ++k) {
        const qreal y = 20 + k * 6;
        const qreal half = std::sqrt(std::max(0.0, 256.0 - (y - 20) * (y - 20)));
        p.drawLine(QPointF(20 - half, y), QPointF(20 + half, y));
    }
    for (int k = 0; k < 4; ++k) {
        const qreal phase = std::fmod(item * 11.0 + k * 45.0, 180.0);
        const qreal w = 16 * std::abs(std::cos(phase * 3.14159265 / 180.0));
        p.drawEllipse(QPointF(20, 20), w, 16);
    }
}

// The drawing of each name, by a word it holds; the first row whose word the name holds
// wins, so the longer names stand before the words they contain.
struct NameDrawing {
    const char* pszWord;
    bool bWhole; // the whole name, not a part of it
    void (*draw)(QPainter&, const QString& name, int item);
};

constexpr NameDrawing kNameDrawings[] = {
    {"desktop", false, [](QPainter& p, const QString&, int) {
         Monitor(p, QRectF(3, 9, 22, 17));
         Tower(p, QRectF(27, 8, 10, 26));
     }},
    {"laptop", false, [](QPainter& p, const QString&, int i) { Laptop(p, i); }},
    {"pc", true, [](QPainter& p, const QString&, int) { Tower(p, QRectF(13, 4, 14, 32)); }},
    {"monitor", false, [](QPainter& p, const QString&, int) { Monitor(p, QRectF(6, 6, 28, 22)); }},
    {"server", false, [](QPainter& p, const QString&, int i) { Server(p, i); }},
    {"wireless", false, [](QPainter& p, const QString&, int i) { NetworkBox(p, i, 2, {}); }},
    {"adsl", false, [](QPainter& p, const QString&, int i) { NetworkBox(p, i, 0, QStringLiteral("ADSL")); }},
    {"usb hub", false, [](QPainter& p, const QString&, int i) { NetworkBox(p, i, 0, QStringLiteral("USB")); }},
    {"hub", false, [](QPainter& p, const QString&, int i) { NetworkBox(p, i, 0, {}); }},
    {"switcher", false, [](QPainter& p, const QString&, int i) { NetworkBox(p, i, 0, {}); }},
    {"bridge", false, [](QPainter& p, const QString&, int i) { NetworkBox(p, i, 0, {}); }},
    {"firewall", false, [](QPainter& p, const QString&, int i) { Firewall(p, i); }},
    {"usb", false, [](QPainter& p, const QString&, int i) { UsbStick(p, i); }},
    {"telephone", false, [](QPainter& p, const QString&, int) { Telephone(p); }},
    {"printer", false, [](QPainter& p, const QString&, int i) { Printer(p, i); }},
    {"keyboard", false, [](QPainter& p, const QString&, int) { Keyboard(p); }},
    {"mouse", false, [](QPainter& p, const QString&, int) { Mouse(p); }},
    {"hard disk", false, [](QPainter& p, const QString&, int) { HardDisk(p); }},
    {"camera", false, [](QPainter& p, const QString&, int) { VideoCamera(p); }},
    {"disc", false, [](QPainter& p, const QString&, int) { Disc(p); }},
    // Buildings with a sign carry the name's first letter.
    {"company", false, [](QPainter& p, const QString& n, int i) { Building(p, i, n.left(1).toUpper()); }},
    {"post office", false, [](QPainter& p, const QString& n, int i) { Building(p, i, n.left(1).toUpper()); }},
    {"kindergarten", false, [](QPainter& p, const QString& n, int i) { Building(p, i, n.left(1).toUpper()); }},
    {"shop", false, [](QPainter& p, const QString& n, int i) { Building(p, i, n.left(1).toUpper()); }},
    {"hotel", false, [](QPainter& p, const QString& n, int i) { Building(p, i, n.left(1).toUpper()); }},
    {"residential", false, [](QPainter& p, const QString&, int i) { House(p, i); }},
    {"building", false, [](QPainter& p, const QString&, int i) { Building(p, i, {}); }},
    {"subway", false, [](QPainter& p, const QString&, int) { Subway(p); }},
    {"car wash", false, [](QPainter& p, const QString&, int) { Station(p, true); }},
    {"petrol", false, [](QPainter& p, const QString&, int) { Station(p, false); }},
    {"shrub", false, [](QPainter& p, const QString&, int) { Tree(p, true); }},
    {"tree", false, [](QPainter& p, const QString&, int) { Tree(p, false); }},
    {"bus", false, [](QPainter& p, const QString&, int i) { Bus(p, i); }},
    {"truck", false, [](QPainter& p, const QString&, int i) { Truck(p, i); }},
    {"car", false, [](QPainter& p, const QString&, int i) { Car(p, i); }},
    {"mailbox", false, [](QPainter& p, const QString&, int) { MailBox(p); }},
    {"traffic", false, [](QPainter& p, const QString&, int i) { TrafficLight(p, i); }},
    {"pedestrian", false, [](QPainter& p, const QString&, int i) { Pedestrian(p, i); }},
    {"factory", false, [](QPainter& p, const QString&, int) { Factory(p); }},
    {"stadium", false, [](QPainter& p, const QString&, int) { Stadium(p); }},
    {"airport", false, [](QPainter& p, const QString&, int) { Airplane(p); }},
    {"global", false, [](QPainter& p, const QString&, int i) { Globe(p, i); }},
};
}

QPainterPath AirplaneOutline()
{
    QPainterPath plane(QPointF(20, 3));
    plane.cubicTo(23, 3, 23, 8, 23, 12);
    plane.lineTo(37, 22);
    plane.lineTo(37, 25);
    plane.lineTo(23, 20);
    plane.lineTo(22, 30);
    plane.lineTo(27, 34);
    plane.lineTo(27, 36);
    plane.lineTo(20, 34);
    plane.lineTo(13, 36);
    plane.lineTo(13, 34);
    plane.lineTo(18, 30);
    plane.lineTo(17, 20);
    plane.lineTo(3, 25);
    plane.lineTo(3, 22);
    plane.lineTo(17, 12);
    plane.cubicTo(17, 8, 17, 3, 20, 3);
    return plane;
}

bool DrawPictureItem(QPainter& p, const QString& name, int item)
{
    const QString n = name.toLower();
    for (const NameDrawing& d : kNameDrawings) {
        const QLatin1String word(d.pszWord);
        if (d.bWhole ? n == word : n.contains(word)) {
            d.draw(p, name, item);
            return true;
        }
    }
    return false;
}

void DrawPlainPicture(QPainter& p)
{
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(QColor(0xDD, 0xEB, 0xF7));
    p.drawRect(QRect(5, 8, 30, 24));
    p.setBrush(QColor(0x9B, 0xBB, 0x59));
    p.drawPolygon(QPolygonF({QPointF(6, 31), QPointF(16, 18), QPointF(24, 26), QPointF(29, 21), QPointF(34, 31)}));
    p.setBrush(QColor(0xFF, 0xC0, 0x00));
    p.drawEllipse(QRectF(26, 11, 6, 6));
}
