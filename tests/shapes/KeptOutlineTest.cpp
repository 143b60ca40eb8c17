// A common shape whose outline effects are on keeps its finished outline between paints: a
// change to any effect's settings after a paint must show exactly as on a shape built afresh
// in that state, and what the paint stores back (the outline, the corner points and the
// parameters the builders correct) must be what a single paint of a fresh shape stores, so a
// save after a repaint writes what it writes after the first paint.
#include "shapes/CDrawObject.h"

#include "platform/gdi/CDC.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 200;
constexpr int32_t kLastCommonKind = 53;

CDrawObject CommonShape(int32_t kind, int32_t category = 1, int32_t group = 4)
{
    CDrawObject s(group, category, kind, 1.0f, 0, RGB(0x20, 0x30, 0x40), TRUE, RGB(0x80, 0xA0, 0xC0), 40, 50, 140, 120);
    s.ApplyKindDefaults();
    s.m_clrFill2 = RGB(0xF0, 0xE0, 0x40);
    return s;
}

QImage Paint(CDrawObject& shape)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    shape.Draw(&dc);
    dc.EndPainting();
    return image;
}

using Edit = std::function<void(CDrawObject&)>;

void Envelope(CDrawObject& s, int32_t mode, float bulge)
{
    s.m_nEnvelopeMode = mode;
    const CRect& b = s.m_rcBounds;
    const float l = float(b.left), t = float(b.top), r = float(b.right), btm = float(b.bottom);
    const float mx = (l + r) / 2.0f, my = (t + btm) / 2.0f;
    const Gdiplus::PointF h[8] = {{l, t}, {mx, t - bulge}, {r, t}, {r, my}, {r, btm}, {mx, btm}, {l, btm}, {l + bulge, my}};
    for (int i = 0; i < 8; ++i)
        s.m_ptEnvelope[i] = h[i];
}

void Perspective(CDrawObject& s, float skew)
{
    s.m_nPerspective = 1;
    const CRect& b = s.m_rcBounds;
    const Gdiplus::PointF p[4] = {{float(b.left) + skew, float(b.top)},
                                  {float(b.right) - skew, float(b.top)},
                                  {float(b.left), float(b.bottom)},
                                  {float(b.right), float(b.bottom)}};
    for (int i = 0; i < 4; ++i)
        s.m_ptPerspective[i] = p[i];
}

// An effect switched on before the first paint, and a change to its settings after it.
struct EffectChange {
    const char* name;
    Edit on;
    Edit change;
};

const std::vector<EffectChange>& EffectChanges()
{
    static const std::vector<EffectChange> table = {
        {"rotation angle", [](CDrawObject& s) { s.m_nRotation = 30; s.m_ptRotateCenter = s.m_rcBounds.CenterPoint(); },
         [](CDrawObject& s) { s.m_nRotation = 55; }},
        {"rotation centre", [](CDrawObject& s) { s.m_nRotation = 30; s.m_ptRotateCenter = s.m_rcBounds.CenterPoint(); },
         [](CDrawObject& s) { s.m_ptRotateCenter.x += 12; }},
        {"flip direction", [](CDrawObject& s) { s.m_bFlipH = TRUE; },
         [](CDrawObject& s) { s.m_bFlipH = FALSE; s.m_bFlipV = TRUE; }},
        {"envelope handle", [](CDrawObject& s) { Envelope(s, 2, 15.0f); },
         [](CDrawObject& s) { s.m_ptEnvelope[1].Y -= 9.0f; }},
        {"envelope mode", [](CDrawObject& s) { Envelope(s, 1, 15.0f); }, [](CDrawObject& s) { s.m_nEnvelopeMode = 4; }},
        {"perspective corner", [](CDrawObject& s) { Perspective(s, 10.0f); },
         [](CDrawObject& s) { s.m_ptPerspective[0].X += 8.0f; }},
        {"copy count", [](CDrawObject& s) { s.m_nCopyPreset = 1; s.m_nCopyCount = 1; s.m_nCopyGap = 3; },
         [](CDrawObject& s) { s.m_nCopyCount = 2; }},
        {"copy mirror", [](CDrawObject& s) { s.m_nCopyPreset = 2; s.m_nCopyCount = 2; s.m_nCopyGap = 2; },
         [](CDrawObject& s) { s.m_nCopyMirror = 2; }},
        {"pivot copies",
         [](CDrawObject& s) { s.m_nCopyPreset = 0; s.m_nCopyTotalAngle = 360; s.m_nCopyAngleStep = 120; },
         [](CDrawObject& s) { s.m_nCopyPivot = 3; s.m_nCopyPivotX = 5; }},
        {"spiral copies",
         [](CDrawObject& s) {
             s.m_nCopyPreset = 6;
             s.m_nCopyTotalAngle = 180;
             s.m_nCopyAngleStep = 60;
             s.m_nCopyShift = 2;
         },
         [](CDrawObject& s) { s.m_fCopyScale = 2.0f; s.m_nCopyGrowMode = 2; }},
        {"distortion amount", [](CDrawObject& s) { s.m_nDistortion = 1; s.m_nDistortionParam1 = 20; },
         [](CDrawObject& s) { s.m_nDistortionParam1 = 35; }},
        {"twist", [](CDrawObject& s) { s.m_nDistortion = 3; s.m_nDistortionParam1 = 20; },
         [](CDrawObject& s) { s.m_fDistortionParam4 = 0.5f; s.m_nDistortionParam2 = 7; }},
        {"zigzag", [](CDrawObject& s) { s.m_nDistortion = 5; s.m_nDistortionParam1 = 6; s.m_nDistortionParam2 = 4; },
         [](CDrawObject& s) { s.m_nDistortionParam3 = 3; s.m_fDistortionParam5 = 2.0f; }},
        {"3D depth", [](CDrawObject& s) { s.m_n3DMode = 2; s.m_n3DPreset = 5; },
         [](CDrawObject& s) { s.m_f3DDepth = 9.0f; }},
        {"repeat steps", [](CDrawObject& s) { s.m_fRepeatStep = 0.1f; s.m_nRepeatCount = 2; s.m_nRepeatOffsetX = 6; },
         [](CDrawObject& s) { s.m_nRepeatCount = 3; s.m_nRepeatOffsetY = -4; }},
        {"bounds under effects", [](CDrawObject& s) { s.m_nRotation = 20; s.m_ptRotateCenter = s.m_rcBounds.CenterPoint(); },
         [](CDrawObject& s) { s.m_rcBounds.right -= 17; }},
        {"grouped rotation", [](CDrawObject& s) { s.m_nRotation = 20; s.m_ptRotateCenter = s.m_rcBounds.CenterPoint(); },
         [](CDrawObject& s) { s.m_bGrouped = TRUE; s.m_rcGroup = CRect(30, 40, 170, 150); }},
        {"polygon corners", [](CDrawObject& s) { s.m_nRotation = 10; s.m_ptRotateCenter = s.m_rcBounds.CenterPoint(); },
         [](CDrawObject& s) { s.m_nPolygonPoints += 2; }},
        {"fill rule", [](CDrawObject& s) { s.m_bFlipV = TRUE; }, [](CDrawObject& s) { s.m_nFillMode = 1 - s.m_nFillMode; }},
        {"unfilled", [](CDrawObject& s) { s.m_bFlipV = TRUE; }, [](CDrawObject& s) { s.m_bFilled = FALSE; }},
    };
    return table;
}

std::string Name(int32_t kind, const char* what) { return "kind " + std::to_string(kind) + " " + what; }

// The catalogue families whose outlines are kept too, each with all its kinds, in the group
// that paints them. The families whose painters draw parts over the outline go through the
// effects that move, copy or drop those parts rather than every effect: the others only warp
// the outline further, as they do on the common kinds.
struct CatalogueFamily {
    const char* name;
    int32_t nCategory;
    int32_t nLastKind;
    int32_t nGroup = 4;
    bool bEveryEffect = true;
};
constexpr CatalogueFamily kKeptCatalogue[] = {
    {"block arrowhead", 2, 28},
    {"star shape", 3, 28},
    {"banner", 4, 20},
    {"swirl", 5, 28},
    {"shield", 59, 18},
    {"plant", 6, 29, 4, false},
    {"building", 9, 16, 4, false},
    {"symbol", 10, 30, 4, false},
    {"cause and effect", 31, 51, 4, false},
    {"callout", 72, 51, 4, false},
    {"direction map", 68, 28, 15, false},
    {"3D geometry", 49, 22, 8, false},
    {"electromagnetism", 52, 26, 8, false},
    {"electric circuit", 53, 31, 8, false},
    {"optics", 54, 21, 8, false},
    {"molecule", 55, 22, 8, false},
    {"laboratory equipment 2", 57, 30, 8, false},
    {"laboratory equipment 1", 58, 45, 8, false},
    {"mechanics", 121, 46, 8, false},
};
constexpr const char* kPartEffects[] = {"rotation angle", "flip direction", "copy count",
                                        "repeat steps",   "fill rule",      "unfilled"};
// The libraries' groups that paint families of group 4 as group 4 does.
constexpr CatalogueFamily kLibraryGroups[] = {
    {"plant library", 6, 29, 10},
    {"library building", 9, 16, 5},
    {"library symbol", 10, 30, 5},
};

void PrintTo(const CatalogueFamily& f, std::ostream* os) { *os << f.name; }

std::string Name(const CatalogueFamily& f, int32_t kind, const char* what)
{
    return std::string(f.name) + " " + Name(kind, what);
}

// Changes to what the catalogue builders read after a paint: their parameters, including
// ones they correct or store back, and the rectangle.
const std::vector<EffectChange>& ParameterChanges()
{
    static const std::vector<EffectChange> table = {
        {"first ratio", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_fAdjust1 = s.m_fAdjust1 * 0.5f + 0.05f; }},
        {"second ratio", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_fAdjust2 = s.m_fAdjust2 * 0.5f + 0.1f; }},
        {"ratios out of range", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_fAdjust1 = 7.0f; s.m_fAdjust2 = -3.0f; }},
        {"angle step", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_nShapeAngle = 40; }},
        {"angle step cleared", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_nShapeAngle = 0; }},
        {"point count", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_nPointCount = 3; }},
        {"shape rectangle", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_rcBounds.bottom -= 23; s.m_rcShape = s.m_rcBounds; }},
        // The swirls' stroked bands are as wide as the line.
        {"line width", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_fLineWidth = 4.5f; }},
        // The banners' folds and rolls are shaded from the fill and lose their folds to a shadow.
        {"fill colour and style", [](CDrawObject&) {},
         [](CDrawObject& s) { s.m_clrFill = RGB(0x30, 0xC0, 0x60); s.m_nGradientStyle = 3; }},
        {"drop shadow", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_nEffect = EFFECT_DROP_SHADOW; }},
        // Star kind 5's halves and 24's pies take other brushes by fill type; the rays start
        // at the start angle.
        {"fill type", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_nFillType = s.m_nFillType == 1 ? 2 : 1; }},
        {"start angle", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_nStartAngle = 35; }},
        {"anchor", [](CDrawObject& s) { s.m_ptAnchor = CPoint(20, 190); }, [](CDrawObject& s) { s.m_ptAnchor = CPoint(185, 30); }},
    };
    return table;
}

// What a paint leaves stored on the shape that a save writes or a hit test reads.
struct Stored {
    std::vector<Gdiplus::PointF> points;
    std::vector<BYTE> types;
    Gdiplus::PointF corners[4];
    int32_t nStartAngle, nShapeAngle;
    float fAdjust1, fAdjust2;
    int32_t nPointCount;
    int32_t nPerspective;
    bool operator==(const Stored&) const = default;
};

Stored StoredOf(const CDrawObject& s)
{
    Stored st{s.m_path.Points(), s.m_path.Types(), {}, s.m_nStartAngle, s.m_nShapeAngle, s.m_fAdjust1, s.m_fAdjust2,
              s.m_nPointCount, s.m_nPerspective};
    for (int i = 0; i < 4; ++i)
        st.corners[i] = s.m_ptCorners[i];
    return st;
}

// The shape as it stands, without kept outlines: it builds on every paint. It takes the
// stored outline and corners too, which a paint that builds nothing leaves as they were and
// which some fills read (the gradient's rectangle of a shape under effects).
CDrawObject Rebuilding(const CDrawObject& shape)
{
    CDrawObject copy(shape);
    copy.m_path = shape.m_path;
    for (int i = 0; i < 4; ++i)
        copy.m_ptCorners[i] = shape.m_ptCorners[i];
    return copy;
}

class KeptOutlineTest : public ::testing::Test {
protected:
    FakePageView m_view;
};

TEST_F(KeptOutlineTest, AChangedEffectSettingShowsAsOnAFreshShape)
{
    for (int32_t kind = 1; kind <= kLastCommonKind; ++kind)
        for (const EffectChange& e : EffectChanges()) {
            CDrawObject painted = CommonShape(kind);
            e.on(painted);
            const QImage first = Paint(painted);
            EXPECT_TRUE(Paint(painted) == first) << Name(kind, e.name) << " painted twice";
            e.change(painted);
            CDrawObject fresh(painted);
            EXPECT_TRUE(Paint(painted) == Paint(fresh)) << Name(kind, e.name);
        }
}

TEST_F(KeptOutlineTest, ARepaintStoresWhatTheFirstPaintStored)
{
    // Plain, and under each effect: the stored outline, corners and corrected parameters.
    std::vector<EffectChange> cases = {{"plain", [](CDrawObject&) {}, [](CDrawObject&) {}}};
    cases.insert(cases.end(), EffectChanges().begin(), EffectChanges().end());
    for (int32_t kind = 1; kind <= kLastCommonKind; ++kind)
        for (const EffectChange& e : cases) {
            CDrawObject once = CommonShape(kind);
            e.on(once);
            e.change(once);
            CDrawObject repainted(once);
            Paint(once);
            Paint(repainted);
            Paint(repainted);
            EXPECT_TRUE(StoredOf(repainted) == StoredOf(once)) << Name(kind, e.name);
        }
}

TEST_F(KeptOutlineTest, AnOutlineKeptIsFoundAgainUntilAnInputChanges)
{
    // The key of an unchanged shape finds the outline kept under it, also through copies of
    // the key; any input changed misses.
    std::vector<EffectChange> cases = EffectChanges();
    cases.push_back({"line width", [](CDrawObject&) {}, [](CDrawObject& s) { s.m_fLineWidth += 0.5f; }});
    for (const EffectChange& e : cases) {
        CDrawObject shape = CommonShape(7);
        e.on(shape);
        shape.m_rcShape = shape.m_rcBounds;
        const Gdiplus::RectF r = shape.ShapeRectF();
        Gdiplus::GraphicsPath outline;
        outline.AddEllipse(r);
        KeptOutline kept;
        const KeptOutline::Key key = shape.KeptOutlineKey(&CDrawObject::BuildCommonShapePath, r, true);
        kept.Keep(key, outline, outline, shape.m_ptCorners);
        const KeptOutline::Built found = kept.Find(shape.KeptOutlineKey(&CDrawObject::BuildCommonShapePath, r, true));
        ASSERT_NE(found.pPath, nullptr) << e.name;
        EXPECT_EQ(found.pPath->Points(), outline.Points()) << e.name;
        EXPECT_EQ(kept.Find(shape.KeptOutlineKey(&CDrawObject::BuildCommonShapePath, r, false)).pPath, nullptr);
        e.change(shape);
        EXPECT_EQ(kept.Find(shape.KeptOutlineKey(&CDrawObject::BuildCommonShapePath, r, true)).pPath, nullptr)
            << e.name;
    }
}

TEST_F(KeptOutlineTest, AnOutlineFinishedOverOtherFiguresIsNotKept)
{
    // A path that already holds figures gives an outline that is more than the kind's: the
    // next paint must not find it under the kind's key.
    CDrawObject shape = CommonShape(1);
    shape.m_rcShape = shape.m_rcBounds;
    Gdiplus::GraphicsPath other;
    other.AddEllipse(Gdiplus::RectF(5.0f, 5.0f, 30.0f, 20.0f));
    shape.FinishCommonOutline(&other, &CDrawObject::BuildCommonShape1To5Path, shape.ShapeRectF(), false, false);
    CDrawObject rebuilt = Rebuilding(shape);
    EXPECT_TRUE(Paint(shape) == Paint(rebuilt));
    EXPECT_TRUE(StoredOf(shape) == StoredOf(rebuilt));
}

TEST_F(KeptOutlineTest, ParametersResetAfterAPaintAreCorrectedAgain)
{
    // Builders correct out-of-range parameters in place; a shape whose parameters are put
    // back out of range after a paint gets the same corrections as a fresh one.
    for (int32_t kind = 1; kind <= kLastCommonKind; ++kind) {
        CDrawObject painted = CommonShape(kind);
        Paint(painted);
        painted.m_fAdjust1 = 0.0f;
        painted.m_fAdjust2 = 0.0f;
        painted.m_nShapeAngle = 0;
        painted.m_nStartAngle = 0;
        CDrawObject fresh(painted);
        EXPECT_TRUE(Paint(painted) == Paint(fresh)) << Name(kind, "reset parameters");
        EXPECT_TRUE(StoredOf(painted) == StoredOf(fresh)) << Name(kind, "reset parameters stored");
    }
}

// One kept catalogue family: its kinds run apart from the other families'.
class KeptCatalogueTest : public KeptOutlineTest, public ::testing::WithParamInterface<CatalogueFamily> {};

TEST_P(KeptCatalogueTest, CatalogueShapesShowAChangeAsAFreshShapeAndStoreWhatOnePaintStores)
{
    // Every kind of the family, under each effect and after each change of a parameter: a
    // repaint shows and stores what a copy that keeps nothing shows and stores, before and
    // after the change.
    const CatalogueFamily& f = GetParam();
    std::vector<EffectChange> cases = ParameterChanges();
    for (const EffectChange& e : EffectChanges())
        if (f.bEveryEffect ||
            std::find(std::begin(kPartEffects), std::end(kPartEffects), std::string(e.name)) != std::end(kPartEffects))
            cases.push_back(e);
    for (int32_t kind = 1; kind <= f.nLastKind; ++kind)
        for (const EffectChange& e : cases) {
            CDrawObject painted = CommonShape(kind, f.nCategory, f.nGroup);
            e.on(painted);
            Paint(painted);
            // The second paint finds the outline kept, or keeps it when the first moved the
            // corners it is built from; the third finds it.
            for (const char* repaint : {" painted twice", " painted three times"}) {
                CDrawObject rebuilt = Rebuilding(painted);
                EXPECT_TRUE(Paint(painted) == Paint(rebuilt)) << Name(f, kind, e.name) << repaint;
                EXPECT_TRUE(StoredOf(painted) == StoredOf(rebuilt)) << Name(f, kind, e.name) << repaint << " stored";
            }
            e.change(painted);
            CDrawObject fresh = Rebuilding(painted);
            EXPECT_TRUE(Paint(painted) == Paint(fresh)) << Name(f, kind, e.name);
            EXPECT_TRUE(StoredOf(painted) == StoredOf(fresh)) << Name(f, kind, e.name) << " stored";
        }
}

INSTANTIATE_TEST_SUITE_P(Families, KeptCatalogueTest, ::testing::ValuesIn(kKeptCatalogue),
                         [](const ::testing::TestParamInfo<CatalogueFamily>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// The builder whose outline a kind's painters finish and keep, for the families painted with
// parts over it; null where the kind has none of its own: the sun flower is only parts, map
// kind 26 fills a star through the star painters too, and laboratory kinds 35 to 37 of the
// first page are never outlined, their fills build without the effects.
CDrawObject::OutlineBuilder KeptBuilder(int32_t category, int32_t kind)
{
    using D = CDrawObject;
    constexpr D::OutlineBuilder kLeaves[] = {&D::BuildPlantLeaf1Path, &D::BuildPlantLeaf2Path,
                                             &D::BuildPlantLeaf3Path, &D::BuildPlantLeaf4Path,
                                             &D::BuildPlantLeaf5Path, &D::BuildPlantLeaf6Path,
                                             &D::BuildPlantChristmasTreePath, &D::BuildPlantLeaf8Path,
                                             &D::BuildPlantChristmasTreePath};
    switch (category) {
    case 6: return kind == 10 ? nullptr : kind >= 21 ? kLeaves[kind - 21] : &D::BuildPlantPath;
    case 9: return &D::BuildBuildingPath;
    case 10: return &D::BuildSymbolPath;
    case 31:
    case 72: return &D::BuildCalloutPath;
    case 68: return kind == 26 ? nullptr : &D::Build3DDirectionMapPath;
    case 49: return &D::Build3DGeometryPath;
    case 52: return &D::BuildElectroMagnetismPath;
    case 53: return &D::BuildElectricCircuitPath;
    case 54: return &D::BuildOpticsPath;
    case 55: return &D::BuildMoleculePath;
    case 57: return &D::BuildLabEquipment2Path;
    case 58: return kind >= 35 && kind <= 37 ? nullptr : &D::BuildLabEquipment1Path;
    case 121: return &D::BuildMechanicsPath;
    default: return nullptr;
    }
}

TEST_F(KeptOutlineTest, CatalogueFamiliesKeepTheOutlineTheirPaintersFinish)
{
    // After one paint every kind finds the outline of its family's builder kept under the key
    // of the shape as it stands, in each group that paints the family.
    std::vector<CatalogueFamily> families(std::begin(kKeptCatalogue), std::end(kKeptCatalogue));
    families.insert(families.end(), std::begin(kLibraryGroups), std::end(kLibraryGroups));
    for (const CatalogueFamily& f : families)
        for (int32_t kind = 1; kind <= f.nLastKind; ++kind)
            if (const CDrawObject::OutlineBuilder build = KeptBuilder(f.nCategory, kind)) {
                CDrawObject shape = CommonShape(kind, f.nCategory, f.nGroup);
                Paint(shape);
                const KeptOutline::Key key = shape.KeptOutlineKey(build, shape.ShapeRectF(), false);
                EXPECT_NE(shape.KeptOutlines().Find(key).pPath, nullptr) << Name(f, kind, "kept");
            }
}

TEST_F(KeptOutlineTest, AnOutlineBuiltBetweenPaintsLeavesTheCornersAsWithoutKeeping)
{
    // A hit test builds the outline between paints and sets the corner points; builders that
    // do not set them leave the hit test's, kept or not.
    std::vector<CatalogueFamily> families(std::begin(kKeptCatalogue), std::end(kKeptCatalogue));
    families.insert(families.end(), std::begin(kLibraryGroups), std::end(kLibraryGroups));
    families.push_back({"common", 1, kLastCommonKind});
    const EffectChange plain = {"plain", [](CDrawObject&) {}, [](CDrawObject&) {}};
    const EffectChange& rotated = EffectChanges().front();
    for (const CatalogueFamily& f : families)
        for (int32_t kind = 1; kind <= f.nLastKind; ++kind)
            for (const EffectChange* e : {&plain, &rotated}) {
                CDrawObject painted = CommonShape(kind, f.nCategory, f.nGroup);
                e->on(painted);
                Paint(painted);
                Paint(painted);
                // A copy keeps no outlines: it builds on every paint.
                CDrawObject fresh(painted);
                for (CDrawObject* s : {&painted, &fresh}) {
                    Gdiplus::GraphicsPath hit;
                    s->BuildPath(&hit, Gdiplus::RectF(10.0f, 20.0f, 61.0f, 47.0f), 0.0f);
                }
                EXPECT_TRUE(Paint(painted) == Paint(fresh)) << Name(f, kind, e->name);
                EXPECT_TRUE(StoredOf(painted) == StoredOf(fresh)) << Name(f, kind, e->name) << " stored";
            }
}

TEST_F(KeptOutlineTest, APaintStoresItsOutlineWhateverWasStoredBetweenPaints)
{
    // A paint that finds its outline kept puts back the stored outline its build left, even
    // when something else stored one between paints and left the corner points alone.
    std::vector<CatalogueFamily> families(std::begin(kKeptCatalogue), std::end(kKeptCatalogue));
    families.insert(families.end(), std::begin(kLibraryGroups), std::end(kLibraryGroups));
    families.push_back({"common", 1, kLastCommonKind});
    for (const CatalogueFamily& f : families)
        for (int32_t kind = 1; kind <= f.nLastKind; ++kind) {
            CDrawObject painted = CommonShape(kind, f.nCategory, f.nGroup);
            Paint(painted);
            Paint(painted);
            painted.m_path.Reset();
            painted.m_path.AddRectangle(Gdiplus::RectF(1.0f, 2.0f, 3.0f, 4.0f));
            // A copy keeps no outlines, and starts without a stored one: it gets the same.
            CDrawObject fresh(painted);
            fresh.m_path = painted.m_path;
            EXPECT_TRUE(Paint(painted) == Paint(fresh)) << Name(f, kind, "stored outline replaced");
            EXPECT_TRUE(StoredOf(painted) == StoredOf(fresh)) << Name(f, kind, "stored outline replaced") << " stored";
        }
}

TEST_F(KeptOutlineTest, BannersSwirlsAndStarsKeepTheirOutlinesAndTheirParts)
{
    // After a paint the outline, and the paths some painters build beside it (banner folds,
    // star facets, fans and pies), are found under the key of the shape as it stands, and
    // no longer once a ratio they are built from changes.
    struct Family {
        int32_t nCategory;
        int32_t nLastKind;
        CDrawObject::OutlineBuilder build;
        std::vector<int32_t> partKinds;  // kinds with parts; no outline of their own: 21, 22
    };
    const Family families[] = {
        {4, 20, &CDrawObject::BuildBannerPath, {1, 2, 5, 6, 7, 9, 10}},
        {5, 28, &CDrawObject::BuildSwirlPath, {}},
        {3, 28, &CDrawObject::BuildStarShapePath, {5, 21, 22, 24}},
    };
    for (const Family& f : families)
        for (int32_t kind = 1; kind <= f.nLastKind; ++kind) {
            CDrawObject shape = CommonShape(kind, f.nCategory);
            Paint(shape);
            Paint(shape);
            const std::string name = "category " + std::to_string(f.nCategory) + " " + Name(kind, "");
            const bool bParts = std::find(f.partKinds.begin(), f.partKinds.end(), kind) != f.partKinds.end();
            const bool bOutline = !(f.nCategory == 3 && (kind == 21 || kind == 22));
            const Gdiplus::RectF r = shape.ShapeRectF();
            const KeptOutline& kept = shape.KeptOutlines();
            EXPECT_EQ(kept.Find(shape.KeptOutlineKey(f.build, r, false)).pPath != nullptr, bOutline) << name;
            const KeptOutline::Built parts = kept.Find(shape.KeptOutlineKey(nullptr, r, false));
            ASSERT_EQ(parts.pPath != nullptr, bParts) << name << "parts";
            if (bParts) {
                EXPECT_GT(parts.pPath->GetPointCount() + parts.pPart->GetPointCount(), 0) << name << "parts";
            }
            shape.m_fAdjust1 += 0.125f;
            EXPECT_EQ(kept.Find(shape.KeptOutlineKey(f.build, r, false)).pPath, nullptr) << name;
            EXPECT_EQ(kept.Find(shape.KeptOutlineKey(nullptr, r, false)).pPath, nullptr) << name << "parts";
        }
}

} // namespace

TEST_F(KeptOutlineTest, KeptOutlinesStayWithinTheirBudgetAndShapesPastItPaintAlike)
{
    // What one shape keeps, painted as a turned rectangle (its outline is kept).
    const size_t before = KeptOutline::BytesKept();
    size_t one = 0;
    {
        CDrawObject probe = CommonShape(1);
        probe.m_nRotation = 20;
        Paint(probe);
        one = KeptOutline::BytesKept() - before;
    }
    ASSERT_GT(one, 0u);
    EXPECT_EQ(KeptOutline::BytesKept(), before) << "a shape gives back what it kept";

    // Room for three shapes: the fourth and later paint without keeping, as they would with
    // room to spare, on every paint.
    const size_t budget = KeptOutline::SetBudget(before + 3 * one + one / 2);
    {
        std::vector<CDrawObject> shapes;
        shapes.reserve(8);
        for (int i = 0; i < 8; ++i) {
            shapes.push_back(CommonShape(1));
            shapes.back().m_nRotation = 20 + 10 * i;
        }
        std::vector<QImage> first;
        for (CDrawObject& s : shapes)
            first.push_back(Paint(s));
        EXPECT_LE(KeptOutline::BytesKept(), before + 3 * one + one / 2);
        EXPECT_GE(KeptOutline::BytesKept(), before + 3 * one) << "the first three keep theirs";
        for (size_t i = 0; i < shapes.size(); ++i)
            EXPECT_TRUE(Paint(shapes[i]) == first[i]) << "shape " << i << " painted again";
        KeptOutline::SetBudget(budget);
        for (size_t i = 0; i < shapes.size(); ++i) {
            CDrawObject fresh(shapes[i]);
            EXPECT_TRUE(Paint(fresh) == first[i]) << "shape " << i << " as a fresh one with room to keep";
        }
    }
    EXPECT_EQ(KeptOutline::BytesKept(), before);
    // Without room nothing is kept, and what a shape kept goes.
    {
        CDrawObject shape = CommonShape(2);
        shape.m_nRotation = 30;
        const QImage kept = Paint(shape);
        const size_t budget2 = KeptOutline::SetBudget(0);
        EXPECT_TRUE(Paint(shape) == kept);
        shape.m_nRotation = 31;
        Paint(shape);
        EXPECT_EQ(KeptOutline::BytesKept(), before);
        KeptOutline::SetBudget(budget2);
    }
}
