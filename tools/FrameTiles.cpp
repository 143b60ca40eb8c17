// Tool: draws the 30 frame-material tiles of the Add Frame command into a folder as
// <resource id>.png (1921 to 1950).
//   zelto_frame_tiles OUTPUT-FOLDER
// A tile is square; its row i is ring i of the frame counted from the outside, so a row is the
// moulding's cross-section at that depth and the columns run along the side. Each material is
// a profile (how light falls across the moulding) over a pattern along it, in its colours.
// Pure green is kept out of every tile: the frame dialog shows green as transparent.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <cstdio>

namespace {

enum class Profile { Flat, Bead, Cove, Ramp, Steps, Double };
enum class Pattern { None, Grain, Stripes, Checker, Dots, Rope, Beads, Wave };

struct Material {
    int size;
    QRgb base;
    QRgb accent;
    Profile profile;
    Pattern pattern;
};

// In dialog order: woods, golds and metals, painted and patterned mouldings.
constexpr Material kMaterials[30] = {
    {24, 0x8B5A2B, 0x5C3A1A, Profile::Bead, Pattern::Grain},    {30, 0xA0703C, 0x6B4420, Profile::Cove, Pattern::Grain},
    {16, 0x6B3E1E, 0x3E2410, Profile::Flat, Pattern::Grain},    {40, 0xC8955A, 0x8A5F30, Profile::Double, Pattern::Grain},
    {20, 0x4A2C17, 0x2A180C, Profile::Ramp, Pattern::Grain},    {36, 0xD4AF37, 0x8C6D1F, Profile::Bead, Pattern::None},
    {28, 0xE6C35C, 0x9E7F2A, Profile::Steps, Pattern::Beads},   {44, 0xC9A13B, 0x7A5E1C, Profile::Double, Pattern::Rope},
    {18, 0xB8B8C0, 0x6E6E78, Profile::Bead, Pattern::None},     {26, 0xA8A9AD, 0x5A5B60, Profile::Cove, Pattern::Stripes},
    {12, 0x303034, 0x101012, Profile::Ramp, Pattern::None},     {50, 0xCD7F32, 0x7A4A1C, Profile::Double, Pattern::Beads},
    {22, 0xF2EFE6, 0xB9B3A3, Profile::Bead, Pattern::None},     {32, 0x1F3A5F, 0x0E1C30, Profile::Steps, Pattern::None},
    {14, 0x8E1B1B, 0x4F0D0D, Profile::Cove, Pattern::None},     {38, 0x2E4A2E, 0x182818, Profile::Double, Pattern::Wave},
    {9, 0x202020, 0x606060, Profile::Flat, Pattern::Checker},   {20, 0xE0E0E0, 0x404040, Profile::Flat, Pattern::Checker},
    {24, 0xF5DEB3, 0xA0522D, Profile::Flat, Pattern::Stripes},  {30, 0xC0392B, 0xF4F1EA, Profile::Flat, Pattern::Stripes},
    {16, 0x2C3E50, 0xECF0F1, Profile::Bead, Pattern::Dots},     {28, 0x8E44AD, 0xD7BDE2, Profile::Cove, Pattern::Dots},
    {34, 0xB5835A, 0x6E4B2E, Profile::Bead, Pattern::Rope},     {42, 0xD9C9A3, 0x8C7A55, Profile::Double, Pattern::Rope},
    {10, 0x000080, 0xFFD700, Profile::Flat, Pattern::Stripes},  {46, 0x7B3F00, 0xE3B778, Profile::Steps, Pattern::Wave},
    {18, 0x5D6D7E, 0xAEB6BF, Profile::Ramp, Pattern::Wave},     {36, 0xE8D5B7, 0xB08D57, Profile::Cove, Pattern::Beads},
    {26, 0x3B2F2F, 0xA67B5B, Profile::Double, Pattern::Checker}, {48, 0xF0E68C, 0xB8860B, Profile::Bead, Pattern::Grain},
};

// How much light the moulding takes at depth u (0 outside edge, 1 inside edge): 0.55 to 1.25.
double Light(Profile profile, double u)
{
    constexpr double kPi = 3.14159265358979;
    switch (profile) {
    case Profile::Flat: return 1.0;
    case Profile::Bead: return 0.6 + 0.65 * std::sin(kPi * u);
    case Profile::Cove: return 1.25 - 0.65 * std::sin(kPi * u);
    case Profile::Ramp: return 1.2 - 0.6 * u;
    case Profile::Steps: return u < 0.33 ? 1.2 : u < 0.66 ? 0.8 : 1.05;
    case Profile::Double: return 0.6 + 0.6 * std::fabs(std::sin(2 * kPi * u));
    }
    return 1.0;
}

// How far the pattern pulls the colour toward the accent at column v, depth u: 0 to 1.
double Accent(Pattern pattern, int column, int row, int size)
{
    constexpr double kPi = 3.14159265358979;
    const double v = double(column) / size, u = double(row) / size;
    switch (pattern) {
    case Pattern::None: return 0;
    case Pattern::Grain: return 0.5 + 0.5 * std::sin(2 * kPi * (3 * u + 0.35 * std::sin(2 * kPi * v)));
    case Pattern::Stripes: return ((column + row) / std::max(2, size / 6)) % 2 ? 1.0 : 0.0;
    case Pattern::Checker: return ((column / std::max(1, size / 3)) + (row / std::max(1, size / 3))) % 2 ? 1.0 : 0.0;
    case Pattern::Dots: {
        const double dx = std::fmod(v * 4, 1.0) - 0.5, dy = u - 0.5;
        return dx * dx + dy * dy < 0.06 ? 1.0 : 0.0;
    }
    case Pattern::Rope: return 0.5 + 0.5 * std::sin(2 * kPi * (2 * v + u));
    case Pattern::Beads: {
        const double dx = std::fmod(v * 3, 1.0) - 0.5, dy = u - 0.5;
        return std::max(0.0, 1.0 - 4 * (dx * dx + dy * dy));
    }
    case Pattern::Wave: return 0.5 + 0.5 * std::sin(2 * kPi * (u * 2 + 0.25 * std::sin(2 * kPi * v)));
    }
    return 0;
}

int Channel(QRgb base, QRgb accent, int shift, double mix, double light)
{
    const double b = (base >> shift) & 0xFF, a = (accent >> shift) & 0xFF;
    return std::clamp(int(std::lround((b + (a - b) * mix) * light)), 0, 255);
}

QImage Tile(const Material& m)
{
    QImage tile(m.size, m.size, QImage::Format_RGB888);
    for (int row = 0; row < m.size; ++row) {
        const double light = Light(m.profile, m.size > 1 ? double(row) / (m.size - 1) : 0);
        for (int column = 0; column < m.size; ++column) {
            const double mix = 0.6 * Accent(m.pattern, column, row, m.size);
            int r = Channel(m.base, m.accent, 16, mix, light), g = Channel(m.base, m.accent, 8, mix, light),
                b = Channel(m.base, m.accent, 0, mix, light);
            if (r == 0 && g == 255 && b == 0)
                g = 254;
            tile.setPixel(column, row, qRgb(r, g, b));
        }
    }
    return tile;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelto_frame_tiles OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (int i = 0; i < 30; ++i) {
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(1921 + i));
        if (!Tile(kMaterials[i]).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
