/*
 * Builds the path of one scatter stamp from constant tables. A caller looks a style up with
 * FindScatterFigure and passes the entry to AddScatterFigure for each sample; that builds each
 * part in a path of its own through AddPart, turns it by the sample number where the part asks for
 * it, and appends it to the caller's path. Table coordinates are multiples of the stamp size,
 * measured from the sample with y downwards, and Place or Polar turns them into page positions.
 * The only state kept between calls is the glyph cache.
 */
#include "curves/brushes/ScatterFigures.h"

#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/RecentCache.h"
#include "platform/gdiplus/StringFormat.h"

#include <cmath>
#include <iterator>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace scatter {

namespace {

constexpr float k3 = 1.0f / 3.0f;
constexpr float k12 = 1.0f / 12.0f;

constexpr PointF kOrigin[] = {{0.0f, 0.0f}};
constexpr PointF kDiagonalDots[] = {{0.0f, 0.0f}, {0.1f, 0.1f}, {0.2f, 0.2f}, {-0.1f, -0.1f}, {-0.2f, -0.2f}};
constexpr PointF kColumnDots[] = {{0.0f, 0.0f}, {0.0f, 0.1f}, {0.0f, 0.2f}, {0.0f, -0.1f}, {0.0f, -0.2f}};

// Beziers are stored in independent groups of four, so the second curve repeats the first one's
// end point. The last point equals the first, which brings the outline back to its start even in a
// part that is not marked closed.
constexpr PointF kLeaf[] = {{-0.5f, 0.5f}, {-0.5f, 0.0f}, {0.0f, -0.5f}, {0.5f, -0.5f},
                            {0.5f, -0.5f}, {0.5f, 0.0f},  {0.0f, 0.5f},  {-0.5f, 0.5f}};
constexpr PointF kWave[] = {{0.0f, 0.5f},  {-0.25f, 0.25f}, {0.15f, -0.25f}, {0.0f, -0.5f},
                            {0.0f, -0.5f}, {0.25f, -0.25f}, {-0.15f, 0.25f}, {0.0f, 0.5f}};
constexpr PointF kLoop[] = {{-0.5f, 0.5f}, {0.0f, 0.5f},  {-0.5f, -0.5f}, {0.5f, -0.5f},
                            {0.5f, -0.5f}, {0.0f, -0.5f}, {0.5f, 0.5f},   {-0.5f, 0.5f}};

// Half the trunk's width of 0.125 left of the sample, so the trunk is centred. At a stamp size of
// 80 it runs from x = -5 to 5 and from y = 20 to 80, lower than half the stamp size.
constexpr PointF kTrunk[] = {{-1.0f / 16.0f, 0.25f}};
constexpr PointF kCrown[] = {{0.0f, -0.5f},   {-0.125f, -0.4f}, {-0.05f, -0.4f}, {-0.25f, -0.2f}, {-0.1f, -0.2f},
                             {-0.375f, 0.0f}, {-0.2f, 0.0f},    {-0.5f, 0.2f},   {0.5f, 0.2f},    {0.2f, 0.0f},
                             {0.375f, 0.0f},  {0.1f, -0.2f},    {0.25f, -0.2f},  {0.05f, -0.4f},  {0.125f, -0.4f}};

// Petals as polar points (radius, degrees off the petal's own angle).
constexpr PointF kPetal8[] = {{0.0f, 0.0f}, {0.35f, -20.0f}, {0.5f, 0.0f}, {0.35f, 20.0f}};
constexpr PointF kPetal12[] = {{0.0f, 0.0f}, {0.425f, -13.0f}, {0.5f, 0.0f}, {0.425f, 13.0f}};
constexpr PointF kPetalOuter6[] = {{0.0f, 0.0f}, {0.325f, -28.0f}, {0.5f, 0.0f}, {0.325f, 28.0f}};
constexpr PointF kPetalInner12[] = {{0.0f, 0.0f}, {0.15f, -12.0f}, {0.25f, 0.0f}, {0.15f, 12.0f}};
constexpr PointF kPetalLong[] = {{0.0f, 0.0f},    {0.09f, -5.0f}, {0.3f, -20.52f}, {0.425f, -5.0f}, {0.5f, 0.0f},
                                 {0.5f, 0.0f},    {0.425f, 5.0f}, {0.3f, 20.52f},  {0.09f, 5.0f}};
// Both rings of this flower begin at radius 0.075 instead of 0, so their petals start a little
// away from the centre.
constexpr PointF kPetalDoubleOuter[] = {{0.075f, 0.0f}, {0.425f, -19.125f}, {0.5f, 0.0f}, {0.425f, 19.125f}};
constexpr PointF kPetalDoubleInner[] = {{0.075f, 0.0f}, {0.25f, -19.125f}, {0.3f, 0.0f}, {0.25f, 19.125f}};

constexpr PointF kLeafA[] = {{-k3, -0.5f}, {0.0f, -0.25f}, {-0.25f, 0.0f}, {-0.5f, -0.25f}};
constexpr PointF kLeafB[] = {{0.25f, -0.5f}, {0.5f, -k3}, {0.25f, 0.0f}, {0.0f, -1.0f / 6.0f}};
constexpr PointF kLeafC[] = {{-0.5f, 0.0f}, {0.0f, 1.0f / 6.0f}, {-0.25f, 0.5f}, {-0.5f, 0.5f}};
constexpr PointF kLeafD[] = {{0.125f, 0.0f}, {0.375f, 0.0f}, {0.5f, 1.0f / 6.0f}, {0.25f, 0.5f}, {0.0f, 1.0f / 6.0f}};

// The wing of the bow: a spline, then the Bezier back to its start.
constexpr PointF kWing[] = {{0.0f, 0.0f},     {0.1f, -0.12f}, {0.25f, -0.1176f}, {0.4375f, 0.06f}, {0.5f, 0.6f},
                            {0.5f, 0.6f},     {0.5f, -0.1176f}, {0.1f, 0.0f},    {0.0f, 0.0f}};
// Centred on x = 0.5, the line about which a mirrored part is reflected. The wing and its mirror
// image meet there, so the whole bow lies to the right of the sample, not around it.
constexpr PointF kSpike[] = {{0.5f, 0.6f},  {0.4f, -0.3f},  {0.45f, -0.42f}, {0.5f, -0.6f},
                             {0.5f, -0.6f}, {0.55f, -0.42f}, {0.6f, -0.3f},  {0.5f, 0.6f}};

constexpr PointF kBladeLeft[] = {{-k3, -0.5f}, {0.0f, -0.5f},  {0.0f, -0.25f}, {0.0f, 0.5f},
                                 {0.0f, 0.5f}, {0.0f, 0.25f},  {-k12, -0.25f}, {-k3, -0.5f}};
constexpr PointF kBladeRight[] = {{k3, -0.6f}, {0.0f, -0.6f}, {0.0f, 0.3f}, {0.0f, 0.6f},
                                  {0.0f, 0.6f}, {0.0f, 0.3f}, {k12, -0.3f}, {k3, -0.6f}};

// The six blades are larger than the stamp size: kTuft4 starts 1.8 sizes above the sample and the
// blades end 1.0 below it. Anything that estimates the area of a stamp has to allow for that.
constexpr PointF kTuft1[] = {{-2 * k3, -0.5f}, {-5 * k12, -0.5f}, {-k3, -0.125f}, {-k3, 1.0f},
                             {-5 * k12, 1.0f}, {-5 * k12, 0.625f}, {-0.5f, -0.125f}, {-2 * k3, -0.5f}};
constexpr PointF kTuft2[] = {{-0.5f, -1.0f},     {-0.25f, -1.0f},    {-1.0f / 6.0f, -0.5f}, {-1.0f / 6.0f, 1.0f},
                             {-0.358333f, 1.0f}, {-0.358333f, 0.5f}, {-0.358333f, -0.5f},   {-0.5f, -1.0f}};
constexpr PointF kTuft3[] = {{-k12, -1.5f},          {-0.25f, -1.5f},        {-0.25f, -0.875f},       {-0.25f, 1.0f},
                             {-1.0f / 24.0f, 1.0f}, {-1.0f / 24.0f, 0.375f}, {-1.0f / 24.0f, -0.875f}, {-k12, -1.5f}};
constexpr PointF kTuft4[] = {{k12, -1.8f},         {0.0f, -1.8f},        {0.0f, 0.3f},         {0.0f, 1.0f},
                             {1.0f / 6.0f, 1.0f}, {1.0f / 6.0f, 0.3f}, {1.0f / 6.0f, -1.1f}, {k12, -1.8f}};
constexpr PointF kTuft5[] = {{k3, -1.0f}, {1.0f / 6.0f, -1.0f}, {1.0f / 6.0f, 0.5f}, {1.0f / 6.0f, 1.0f},
                             {k3, 1.0f},  {0.375f, 0.5f},       {0.375f, -0.5f},     {k3, -1.0f}};
constexpr PointF kTuft6[] = {{7 * k12, -0.5f}, {k3, -0.5f},        {k3, 0.625f},        {k3, 1.0f},
                             {5 * k12, 1.0f},  {5 * k12, 0.625f}, {5 * k12, -0.125f}, {7 * k12, -0.5f}};

// The count comes from the array type, so it cannot drift from the table. N has to be a multiple
// of four, since AddPart passes over an incomplete last group. The part keeps only a pointer, so
// the array must have static storage.
template <size_t N>
constexpr FigurePart Beziers(const PointF (&p)[N], bool closed = false, int32_t turnEvery = 0, float turnStep = 0.0f)
{
    return {.kind = PartKind::Beziers, .points = p, .count = int32_t(N), .closed = closed, .turnEvery = turnEvery,
            .turnStep = turnStep};
}

// AddPart copies the points into a buffer of 16, so a longer table would write past it; kCrown,
// with 15, is the longest. The turning centre is in multiples of the stamp size, like the points.
template <size_t N>
constexpr FigurePart ClosedSpline(const PointF (&p)[N], int32_t turnEvery = 0, float turnStep = 0.0f,
                                  PointF centre = {})
{
    return {.kind = PartKind::Spline, .points = p, .count = int32_t(N), .closed = true, .turnEvery = turnEvery,
            .turnStep = turnStep, .turnCentre = centre};
}

template <size_t N>
constexpr FigurePart PetalRing(const PointF (&p)[N], int32_t petals, float theta0, float step)
{
    return {.kind = PartKind::Petals, .points = p, .count = int32_t(N), .closed = true, .petals = petals,
            .theta0 = theta0, .thetaStep = step};
}

// Takes a bare pointer, so the count given must match the table by hand.
constexpr FigurePart Circles(const PointF* at, int32_t count, float diameter)
{
    return {.kind = PartKind::Circle, .points = at, .count = count, .closed = true, .size = diameter};
}

constexpr FigurePart kDot[] = {Circles(kOrigin, 1, 1.0f)};
constexpr FigurePart kDiagonal[] = {Circles(kDiagonalDots, 5, 0.1f)};
constexpr FigurePart kColumn[] = {Circles(kColumnDots, 5, 0.1f)};
// The height follows the full brush width while the width follows the stamp: with a stamp of 10
// and a brush of 40 the leaf is 10 wide and 40 high before it is turned. Styles 3 and 20 share
// this entry.
constexpr FigurePart kLeafFigure[] = {{.kind = PartKind::Beziers, .points = kLeaf, .count = 8, .closed = true,
                                       .turnEvery = 3, .turnStep = 120.0f, .heightUnshrunk = true}};
constexpr FigurePart kWaveFigure[] = {Beziers(kWave, false, 3, 120.0f)};
constexpr FigurePart kLoopFigure[] = {Beziers(kLoop, false, 3, 120.0f)};
constexpr FigurePart kGlyph124[] = {{.kind = PartKind::Glyph, .glyph = 124}};
constexpr FigurePart kGlyph171[] = {{.kind = PartKind::Glyph, .glyph = 171}};
constexpr FigurePart kFirTree[] = {
    {.kind = PartKind::Rectangle, .points = kTrunk, .count = 1, .closed = true, .size = 0.125f, .size2 = 0.75f},
    ClosedSpline(kCrown),
};
constexpr FigurePart kFlower8[] = {PetalRing(kPetal8, 8, 0.0f, 45.0f), Circles(kOrigin, 1, 0.25f)};
constexpr FigurePart kFlower12[] = {
    PetalRing(kPetal12, 12, 0.0f, 30.0f),
    {.kind = PartKind::Ellipse, .closed = true, .size = 0.5f, .size2 = 0.4f},
};
constexpr FigurePart kFlower6[] = {PetalRing(kPetalOuter6, 6, 0.0f, 60.0f), PetalRing(kPetalInner12, 12, 0.0f, 30.0f),
                                   Circles(kOrigin, 1, 1.0f / 7.0f)};
// Five turns of 60 degrees give 0, 60, 120, 180 and 240, and then start again at 0; 300 does not
// occur.
constexpr FigurePart kBubbles[] = {
    {.kind = PartKind::Bubbles, .closed = true, .turnEvery = 5, .turnStep = 60.0f}};
constexpr FigurePart kFlowerLong[] = {PetalRing(kPetalLong, 8, 0.0f, 45.0f)};
// The inner ring starts at 22.5 degrees, half of the 45 degree step, which puts its petals between
// the outer ones.
constexpr FigurePart kFlowerDouble[] = {PetalRing(kPetalDoubleOuter, 8, 0.0f, 45.0f),
                                        PetalRing(kPetalDoubleInner, 8, 22.5f, 45.0f)};
// Each leaf turns about the centre of its own quarter. Two repeat after 4 samples and two after 3,
// so the whole arrangement repeats after 12. Sample 5 turns the first leaf by 1 * 90 and the
// second by 2 * 120 degrees.
constexpr FigurePart kFourLeaves[] = {
    ClosedSpline(kLeafA, 4, 90.0f, {-0.25f, -0.25f}),
    ClosedSpline(kLeafB, 3, 120.0f, {0.25f, -0.25f}),
    ClosedSpline(kLeafC, 3, 120.0f, {-0.25f, 0.25f}),
    ClosedSpline(kLeafD, 4, 90.0f, {0.25f, 0.25f}),
};
constexpr FigurePart kBow[] = {
    {.kind = PartKind::SplineBezier, .points = kWing, .count = 9, .closed = true},
    {.kind = PartKind::SplineBezier, .points = kWing, .count = 9, .closed = true, .mirrored = true},
    Beziers(kSpike),
};
constexpr FigurePart kGrass[] = {Beziers(kBladeLeft), Beziers(kBladeRight)};
constexpr FigurePart kTuft[] = {Beziers(kTuft1), Beziers(kTuft2), Beziers(kTuft3),
                                Beziers(kTuft4), Beziers(kTuft5), Beziers(kTuft6)};

// Style, parts, first sample. Only style 4 starts at sample 1 and leaves sample 0 without a stamp.
// The lookup goes by the style number, not by the position in the table.
constexpr ScatterFigure kFigures[] = {
    {1, kDot, 0},         {2, kDiagonal, 0},      {3, kLeafFigure, 0}, {4, kWaveFigure, 1},
    {5, kLoopFigure, 0},  {6, kGlyph124, 0},      {7, kGlyph171, 0},   {8, kColumn, 0},
    {9, kFirTree, 0},     {10, kFlower8, 0},      {11, kFlower12, 0},  {12, kFlower6, 0},
    {13, kBubbles, 0},    {14, kFlowerLong, 0},   {15, kFlowerDouble, 0}, {16, kFourLeaves, 0},
    {17, kBow, 0},        {18, kGrass, 0},        {19, kTuft, 0},      {20, kLeafFigure, 0},
};
static_assert(std::size(kFigures) == 20);

constexpr float kDegrees = 3.14159f / 180.0f;

struct Frame {
    PointF at;
    float w;
    float w0;
};

// Mirroring comes before scaling. With the sample at (100, 50) and a size of 40, the point (0.25,
// -0.5) lands on (110, 30), and mirrored on (130, 30). With heightUnshrunk and a brush width of
// 80, y becomes 10.
PointF Place(const Frame& f, const FigurePart& part, const PointF& p)
{
    const float x = part.mirrored ? 1.0f - p.X : p.X;
    return PointF(f.at.X + x * f.w, f.at.Y + p.Y * (part.heightUnshrunk ? f.w0 : f.w));
}

// Positive angles run clockwise because y points down. The mirrored and heightUnshrunk flags have
// no effect on points placed here.
PointF Polar(const Frame& f, float r, float degrees)
{
    const float theta = degrees * kDegrees;
    return PointF(f.at.X + r * f.w * std::cos(theta), f.at.Y + r * f.w * std::sin(theta));
}

void AddCircle(GraphicsPath& path, const PointF& centre, float diameter)
{
    path.AddEllipse(centre.X - diameter / 2.0f, centre.Y - diameter / 2.0f, diameter, diameter);
}

// The glyph laid out about the origin, kept for its size: many stamps of one size share it.
const GraphicsPath& GlyphPath(int32_t code, float w)
{
    static Gdiplus::RecentCache<GraphicsPath, 16> cache;
    Gdiplus::CacheKey key;
    // Code and size are all the layout depends on. The position stays out of the key, which is why
    // the path is built about the origin and the caller moves its own copy.
    key.Add(uint32_t(code));
    key.Add(w);
    return cache.Get(key, [&] {
        static const Gdiplus::FontFamily wingdings(u"Wingdings");
        GraphicsPath glyph;
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        const char16_t text[2] = {char16_t(code), 0};
        // The em size is 5 units less than the box: a stamp of 40 sets the glyph at 35 in a 40 by
        // 40 box centred on the origin.
        glyph.AddString(text, 1, &wingdings, Gdiplus::FontStyleRegular, w - 5.0f,
                        Gdiplus::RectF(-w / 2.0f, -w / 2.0f, w, w), &format);
        return glyph;
    });
}

void AddPart(GraphicsPath& path, const Frame& f, const FigurePart& part)
{
    // Ellipse, bubble and glyph parts carry no points; a null pointer with a count of 0 makes a
    // valid empty span.
    const std::span<const PointF> p(part.points, size_t(part.count));
    PointF buffer[16];
    switch (part.kind) {
    case PartKind::Circle:
        for (const PointF& c : p)
            AddCircle(path, Place(f, part, c), part.size * f.w);
        break;
    case PartKind::Ellipse:
        path.AddEllipse(f.at.X - part.size * f.w / 2.0f, f.at.Y - part.size2 * f.w / 2.0f, part.size * f.w,
                        part.size2 * f.w);
        break;
    case PartKind::Rectangle: {
        const PointF corner = Place(f, part, p[0]);
        path.AddRectangle(Gdiplus::RectF(corner.X, corner.Y, part.size * f.w, part.size2 * f.w));
        break;
    }
    case PartKind::Beziers:
        path.StartFigure();
        for (size_t i = 0; i + 3 < p.size(); i += 4)
            path.AddBezier(Place(f, part, p[i]), Place(f, part, p[i + 1]), Place(f, part, p[i + 2]),
                           Place(f, part, p[i + 3]));
        if (part.closed)
            path.CloseFigure();
        break;
    case PartKind::Spline:
    case PartKind::SplineBezier: {
        // The last four points are kept back for the closing Bezier. Of the wing's 9 points the
        // spline takes 0 to 4 and the Bezier 5 to 8; point 5 repeats point 4, so no straight piece
        // appears between them.
        const size_t spline = part.kind == PartKind::Spline ? p.size() : p.size() - 4;
        for (size_t i = 0; i < spline; ++i)
            buffer[i] = Place(f, part, p[i]);
        path.StartFigure();
        if (part.kind == PartKind::Spline) {
            path.AddClosedCurve(buffer, Gdiplus::INT(spline));
            break;
        }
        path.AddCurve(buffer, Gdiplus::INT(spline));
        path.AddBezier(Place(f, part, p[spline]), Place(f, part, p[spline + 1]), Place(f, part, p[spline + 2]),
                       Place(f, part, p[spline + 3]));
        path.CloseFigure();
        break;
    }
    case PartKind::Petals:
        for (int32_t k = 0; k < part.petals; ++k) {
            // The table's angles are added to the petal's own. In the flower of eight, petal 2
            // stands at 90 degrees, so its point (0.35, -20) goes to 70 degrees at 0.35 of the
            // stamp size.
            const float theta = part.theta0 + float(k) * part.thetaStep;
            for (size_t i = 0; i < p.size(); ++i)
                buffer[i] = Polar(f, p[i].X, theta + p[i].Y);
            path.AddClosedCurve(buffer, Gdiplus::INT(p.size()));
        }
        break;
    case PartKind::Bubbles:
        // Diameters fall from the full stamp size to 0 while the tops climb by a twelfth of the
        // brush width. With a stamp of 60 and a brush of 120, t = 3 gives a circle 30 wide whose
        // top is 60 above the sample.
        for (int32_t t = 0; t <= 6; ++t) {
            const float d = float(6 - t) / 6.0f;
            path.AddEllipse(f.at.X - d * f.w / 2.0f, f.at.Y - (0.25f + float(t) / 12.0f) * f.w0, d * f.w, d * f.w);
        }
        break;
    case PartKind::Glyph: {
        // This has to be a copy: moving the cached path itself would shift it for later stamps of
        // the same size.
        GraphicsPath glyph = GlyphPath(part.glyph, f.w);
        Gdiplus::Matrix move;
        move.Translate(f.at.X, f.at.Y);
        glyph.Transform(&move);
        path.AddPath(&glyph, FALSE);
        break;
    }
    }
}

} // namespace

const ScatterFigure* FindScatterFigure(int32_t style)
{
    // The result points into the constant table, so it stays valid and is not the caller's to
    // free.
    for (const ScatterFigure& figure : kFigures)
        if (figure.style == style)
            return &figure;
    return nullptr;
}

void AddScatterFigure(GraphicsPath& out, const ScatterFigure& figure, PointF at, float w, float w0, uint32_t index)
{
    if (index < uint32_t(figure.firstSample))
        return;
    const Frame frame{at, w, w0};
    for (const FigurePart& part : figure.parts) {
        // The turn applies to a whole path, so the part is built apart; turning `out` directly
        // would also move the stamps already in it.
        GraphicsPath piece;
        AddPart(piece, frame, part);
        if (part.turnEvery > 0) {
            // The remainder is taken before multiplying, so the angle stays small however high the
            // sample number. Sample 7 with three steps of 120 degrees has remainder 1 and turns by
            // 120.
            const float angle = float(index % uint32_t(part.turnEvery)) * part.turnStep;
            Gdiplus::Matrix turn;
            turn.RotateAt(angle, PointF(at.X + part.turnCentre.X * w, at.Y + part.turnCentre.Y * w));
            piece.Transform(&turn);
        }
        out.AddPath(&piece, FALSE);
    }
}

} // namespace scatter
