#pragma once
// Our exported files as other programs and our own import draw them, and the measures by
// which their pictures are held against our own picture of the page: which pixels carry ink
// and the mean colour of an area.
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>

// A pixel is covered when it is clearly darker than the white page.
inline bool Covered(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 3 * 255 - 96; }

// Whether `image` covers a pixel within `reach` pixels of (x, y).
inline bool CoveredNear(const QImage& image, int x, int y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() && Covered(image.pixel(px, py)))
                return true;
        }
    return false;
}

// The share of pixels covered in one picture only among those covered in either: a pixel
// covered in one agrees when the other covers one within `reach` of it.
inline double MaskDisagreement(const QImage& ours, const QImage& theirs, int reach)
{
    qint64 either = 0, one = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const bool a = Covered(ours.pixel(x, y)), b = Covered(theirs.pixel(x, y));
            if (!a && !b)
                continue;
            ++either;
            if ((a && !CoveredNear(theirs, x, y, reach)) || (b && !CoveredNear(ours, x, y, reach)))
                ++one;
        }
    return either ? double(one) / double(either) : 0.0;
}

// The smallest rectangle holding every covered pixel; null when none is.
inline QRect InkBounds(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Covered(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The mean colour of the pixels of `area` (white included), and how far two such colours lie
// apart (the largest difference of one channel).
struct MeanColour {
    double r = 0, g = 0, b = 0;
};
inline MeanColour MeanColourOf(const QImage& image, const QRect& area)
{
    MeanColour m;
    qint64 n = 0;
    const QRect a = area & image.rect();
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            m.r += qRed(p);
            m.g += qGreen(p);
            m.b += qBlue(p);
            ++n;
        }
    if (n > 0) {
        m.r /= double(n);
        m.g /= double(n);
        m.b /= double(n);
    }
    return m;
}
inline double ColourDistance(const MeanColour& a, const MeanColour& b)
{
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// A program that draws a file into a PNG on white; empty `program` when it is not installed.
struct OtherReader {
    const char* name;
    QString program;
    QStringList (*arguments)(const QString& in, const QString& png);
};

inline QStringList RsvgArguments(const QString& in, const QString& png)
{
    return {QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-o"), png, in};
}

inline QStringList InkscapeArguments(const QString& in, const QString& png)
{
    return {QStringLiteral("--export-type=png"), QStringLiteral("--export-filename=") + png,
            QStringLiteral("--export-background=white"), QStringLiteral("--export-background-opacity=1"), in};
}

inline OtherReader Rsvg()
{
    return {"rsvg-convert", QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")), &RsvgArguments};
}

inline OtherReader Inkscape()
{
    return {"Inkscape", QStandardPaths::findExecutable(QStringLiteral("inkscape")), &InkscapeArguments};
}

// The reader's picture of `in` as RGB; null when it failed (`why` says how).
inline QImage DrawWith(const OtherReader& reader, const QString& in, QString* why)
{
    QTemporaryDir home;
    const QString png = home.filePath(QStringLiteral("drawn.png"));
    QProcess process;
    // A profile of its own, so that the reader neither reads nor changes the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(reader.program, reader.arguments(in, png));
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (why)
            *why = QString::fromLatin1(reader.name) + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
        return QImage();
    }
    QImage image(png);
    if (image.isNull() && why)
        *why = QString::fromLatin1(reader.name) + QStringLiteral(" wrote no picture");
    return image.convertToFormat(QImage::Format_RGB32);
}
