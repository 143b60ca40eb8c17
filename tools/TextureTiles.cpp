// Tool: draws the pictures of the texture library into a folder, procedurally:
//   zelto_texture_tiles OUTPUT-FOLDER
// Granite\1..13.bmp, Stone\13..17.jpg and Marble\18..24.bmp are the pictures the texture
// gallery names; Wood and Fabric are further folders for the texture dialog, and Assorted (with
// its Mosaic folder) the one it opens on. Every picture tiles without a seam: its noise repeats
// with the picture's size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Side of every picture in pixels, and also the period at which the noise wraps. The fixed
// patterns rely on it too: bricks of 24 x 12 in shifted pairs of courses, tiles of 16, weave
// repeats of 8 and threads of 3 all divide 96, so a new size must keep them whole or seams appear.
constexpr int kSize = 96;

// A repeatable hash of a lattice point, 0..1.
double Hash(int x, int y, int seed)
{
    // Unsigned arithmetic wraps on overflow by definition, so the same point and seed give the
    // same value on every run. The low 16 bits over 65535 include both 0 and 1.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFFu) / 65535.0;
}

// Smooth value noise with `cells` cells across the picture, wrapping at its edges.
double Noise(double x, double y, int cells, int seed)
{
    // From pixels to lattice units: with 4 cells a cell is 24 pixels wide, so x = 30 gives fx =
    // 1.25, cell 1 and a quarter of the way through it.
    const double fx = x * cells / kSize, fy = y * cells / kSize;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    // Eases the blend so that its slope is zero at the lattice points, which hides the cell
    // borders; a quarter of the way becomes 0.156.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    // Wrapping the lattice index makes the picture tile: with 4 cells the point right of the last
    // cell is 4, which becomes 0, the one the left edge starts from. Adding `cells` keeps a
    // negative index in range, as % keeps the sign.
    auto at = [&](int i, int j) { return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// The weights add up to 1, so the sum stays within 0..1. Each call uses three seeds in a row,
// starting at `seed`.
double Turbulence(double x, double y, int seed)
{
    return (Noise(x, y, 4, seed) * 0.5 + Noise(x, y, 8, seed + 1) * 0.3 + Noise(x, y, 16, seed + 2) * 0.2);
}

// Clamps t, so callers may overshoot: 0 or less gives `a`, 1 or more gives `b`.
QRgb Mix(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int p, int q) { return int(p + (q - p) * t); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

// Calls `colourAt` once per pixel with whole coordinates; it must return a QRgb.
template <class F>
QImage Draw(F colourAt)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

QImage Granite(int n)
{
    const QRgb base = qRgb(90 + n * 9, 85 + n * 6, 80 + (13 - n) * 7);
    return Draw([&](int x, int y) {
        // Hashed per pixel without smoothing, so it gives single specks: about 7% dark and 6%
        // pale, over the soft clouds.
        const double grain = Hash(x, y, n);
        const double cloud = Turbulence(x, y, n * 7);
        QRgb c = Mix(base, qRgb(230, 225, 220), cloud * 0.6);
        if (grain > 0.93)
            c = qRgb(30, 28, 30);
        else if (grain < 0.06)
            c = Mix(c, qRgb(250, 250, 250), 0.7);
        return c;
    });
}

QImage Stone(int n)
{
    const QRgb dark = qRgb(110 + n * 4, 100 + n * 3, 85), light = qRgb(200, 190, 170 - n * 3);
    return Draw([&](int x, int y) {
        const double t = Turbulence(x, y, 100 + n);
        // Marks the narrow band where the noise passes through 0.5, which draws thin winding
        // lines; 0.51 is inside, 0.53 is not.
        const double crack = std::abs(Noise(x, y, 6, 200 + n) - 0.5) < 0.02 ? 0.5 : 0.0;
        return Mix(Mix(dark, light, t), qRgb(60, 55, 50), crack);
    });
}

QImage Marble(int n)
{
    // Odd numbers are pale with dark veins, even ones dark with pale veins.
    const QRgb base = n % 2 ? qRgb(235, 232, 225) : qRgb(60 + n * 3, 80, 70 + n * 2);
    const QRgb vein = n % 2 ? qRgb(120, 115, 125) : qRgb(220, 220, 210);
    return Draw([&](int x, int y) {
        // The diagonal wave makes two full turns across the picture, so it meets itself at the
        // edges; the turbulence bends it by up to 9 radians.
        const double v = std::sin((x + y) * 6.28318 / kSize * 2 + Turbulence(x, y, 300 + n) * 9.0);
        // Veins lie where the sine crosses zero. The sixth power keeps them thin: v = 0 gives full
        // vein colour, v = 0.5 under 2%.
        return Mix(base, vein, std::pow(1.0 - std::abs(v), 6.0));
    });
}

QImage Wood(int n)
{
    return Draw([&](int x, int y) {
        // 6 + n must stay a whole number of rings for the top and bottom edges to join; the
        // turbulence shifts them by up to 24 pixels.
        const double ring = std::sin((y + Turbulence(x, y, 400 + n) * 24.0) * 6.28318 / kSize * (6 + n));
        return Mix(qRgb(150 - n * 15, 95 - n * 10, 50), qRgb(205 - n * 10, 150 - n * 10, 90), ring * 0.5 + 0.5);
    });
}

QImage Fabric(int n)
{
    const QRgb warp = n == 1 ? qRgb(40, 70, 140) : qRgb(140, 40, 50), weft = qRgb(220, 215, 200);
    return Draw([&](int x, int y) {
        const bool over = ((x / 4) + (y / 4)) % 2 == 0;
        // The shade runs along the thread on top: its four pixels give sines of about 0, 0.71, 1
        // and 0.71, so each thread looks rounded.
        const double shade = 0.75 + 0.25 * std::sin((over ? y : x) % 4 * 0.785);
        const QRgb c = over ? warp : weft;
        return qRgb(int(qRed(c) * shade), int(qGreen(c) * shade), int(qBlue(c) * shade));
    });
}

// Courses of bricks 24 x 12 with mortar joints, every other course shifted by half a brick.
QImage Brick()
{
    return Draw([](int x, int y) {
        // The shift wraps, so a brick cut by the right edge goes on at the left: at y = 14, x = 90
        // falls in course 1 with shifted = 6, in brick 0.
        const int course = y / 12, shifted = (x + (course % 2) * 12) % kSize;
        if (y % 12 == 11 || shifted % 24 == 23)
            return qRgb(205, 200, 190);
        // A course holds four bricks, so steps of 8 give each brick its own starting seed, and the
        // two halves of a cut brick share one.
        const double t = Turbulence(x, y, 500 + course * 8 + shifted / 24);
        return Mix(qRgb(150, 60, 40), qRgb(190, 95, 65), t);
    });
}

QImage Cork()
{
    return Draw([](int x, int y) {
        const double grain = Hash(x, y, 600);
        QRgb c = Mix(qRgb(165, 120, 75), qRgb(205, 165, 115), Turbulence(x, y, 601));
        if (grain > 0.88)
            c = Mix(c, qRgb(90, 60, 35), 0.6);
        return c;
    });
}

QImage Paper()
{
    return Draw([](int x, int y) {
        const double fibre = Noise(x, y, 48, 700) * 0.6 + Hash(x, y, 701) * 0.4;
        return Mix(qRgb(232, 226, 210), qRgb(250, 247, 238), fibre);
    });
}

QImage Canvas()
{
    return Draw([](int x, int y) {
        // One thread every 3 pixels in both directions, 32 across the picture.
        const double thread = 0.5 + 0.25 * std::sin(x * 6.28318 / 3) + 0.25 * std::sin(y * 6.28318 / 3);
        return Mix(qRgb(190, 175, 140), qRgb(228, 216, 185), thread * 0.7 + Hash(x, y, 800) * 0.3);
    });
}

// Square tiles of 16 with grout lines, each tile its own shade of `base`.
QImage Mosaic(int n, QRgb base)
{
    return Draw([=](int x, int y) {
        if (x % 16 == 15 || y % 16 == 15)
            return qRgb(235, 235, 230);
        // Hashing the tile's index instead of the pixel gives the whole tile one shade, at most
        // halfway to near-white.
        const double shade = Hash(x / 16, y / 16, 900 + n);
        return Mix(base, qRgb(250, 250, 250), shade * 0.5);
    });
}

// mkpath also makes missing parents, as for Assorted/Mosaic, and QImage picks the file format from
// the suffix in `name`.
bool Save(const QDir& root, const QString& folder, const QString& name, const QImage& image)
{
    if (!root.mkpath(folder) || !image.save(root.filePath(folder + QLatin1Char('/') + name))) {
        std::fprintf(stderr, "cannot write %s/%s\n", qPrintable(folder), qPrintable(name));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelto_texture_tiles OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // `&=` still calls Save after a failure, so one bad file doesn't stop the others; the exit
    // code tells at the end whether all were written.
    bool ok = true;
    for (int n = 1; n <= 13; ++n)
        ok &= Save(root, QStringLiteral("Granite"), QStringLiteral("%1.bmp").arg(n), Granite(n));
    for (int n = 13; n <= 17; ++n)
        ok &= Save(root, QStringLiteral("Stone"), QStringLiteral("%1.jpg").arg(n), Stone(n));
    for (int n = 18; n <= 24; ++n)
        ok &= Save(root, QStringLiteral("Marble"), QStringLiteral("%1.bmp").arg(n), Marble(n));
    for (int n = 1; n <= 3; ++n)
        ok &= Save(root, QStringLiteral("Wood"), QStringLiteral("Wood %1.png").arg(n), Wood(n));
    for (int n = 1; n <= 2; ++n)
        ok &= Save(root, QStringLiteral("Fabric"), QStringLiteral("Fabric %1.png").arg(n), Fabric(n));
    ok &= Save(root, QStringLiteral("Assorted"), QStringLiteral("Brick.png"), Brick());
    ok &= Save(root, QStringLiteral("Assorted"), QStringLiteral("Canvas.png"), Canvas());
    ok &= Save(root, QStringLiteral("Assorted"), QStringLiteral("Cork.png"), Cork());
    ok &= Save(root, QStringLiteral("Assorted"), QStringLiteral("Paper.png"), Paper());
    ok &= Save(root, QStringLiteral("Assorted/Mosaic"), QStringLiteral("Blue Tiles.png"), Mosaic(1, qRgb(40, 90, 160)));
    ok &= Save(root, QStringLiteral("Assorted/Mosaic"), QStringLiteral("Green Tiles.png"), Mosaic(2, qRgb(50, 130, 80)));
    return ok ? 0 : 1;
}
