// Each fixture is imported, drawn as the page export draws it and compared with the picture
// rsvg-convert made of the same file (committed beside it): the masks of covered pixels must
// agree within the fixture's tolerance, the share of pixels covered in one picture only
// among those covered in either. Set ZELTO_FIXTURE_OUT to a folder to keep our pictures.
#include "ExportFixturePages.h"
#include "ExportReaders.h"
#include "tools/ImportPage.h"
#include "document/PageImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QString DataPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/formats/") + name;
}

struct Fixture {
    const char* name;
    int reach;          // pixels an edge may stand off: the two smooth edges differently
    double tolerance;   // share of covered pixels that may disagree
};
// Text also differs by the font engines' hinting and spacing, and rsvg-convert draws text
// without a size at 12 where SVG asks for 16, so it is given more reach and tolerance; its
// baseline and start stand where the file puts them in both pictures.
constexpr Fixture kFixtures[] = {
    {"paths-relative", 1, 0.03},         {"transforms-nested", 1, 0.03}, {"viewbox-mm", 1, 0.03},
    {"use-clones", 1, 0.03},             {"shapes-and-styles", 1, 0.03}, {"gradients", 1, 0.03},
    {"text", 3, 0.12},                   {"inkscape-mm-relative", 1, 0.03}, {"inkscape-clones", 1, 0.03},
    {"inkscape-nested-groups", 1, 0.03}, {"inkscape-gradients", 1, 0.03},   {"inkscape-text", 3, 0.12},
    // Written by our own export (the golden pages of the export's tests).
    {"export-fixture", 3, 0.05},         {"export-tables", 3, 0.03},        {"export-charts", 3, 0.05},
};

TEST(SvgFixtureCompare, CoveredPixelsAgreeWithRsvg)
{
    const QString keep = qEnvironmentVariable("ZELTO_FIXTURE_OUT");
    for (const Fixture& f : kFixtures) {
        const QString name = QString::fromLatin1(f.name);
        CZeltoView page;
        QString why;
        ASSERT_TRUE(ImportDrawingPage(page, DataPath(name + ".svg"), &why)) << f.name << ": " << why.toStdString();
        EXPECT_FALSE(page.m_objects.IsEmpty()) << f.name;
        const CSize size = page.GetPageSize();
        const QImage ours = RenderPageArea(page, CRect(0, 0, size.cx, size.cy)).convertToFormat(QImage::Format_RGB32);
        const QImage theirs(DataPath(name + ".rsvg.png"));
        ASSERT_FALSE(theirs.isNull()) << f.name;
        ASSERT_EQ(ours.size(), theirs.size()) << f.name;
        if (!keep.isEmpty())
            ours.save(QDir(keep).filePath(name + ".png"));
        const double d = MaskDisagreement(ours, theirs.convertToFormat(QImage::Format_RGB32), f.reach);
        EXPECT_LE(d, f.tolerance) << f.name;
        std::printf("%-24s disagreement %.3f\n", f.name, d);
    }
}

struct ExportTolerance {
    const char* name;
    int reach;
    double tolerance;
};
// Each exported page as rsvg-convert draws its file, against our own drawing of the page.
// Texts stand where the page paints them; a table's cell texts are centred in their cells,
// where some designs draw them at the left, and chart labels and legends are laid out by the
// export's own rules, not the chart painter's.
constexpr ExportTolerance kExportTolerances[] = {
    {"export-fixture", 3, 0.03}, {"export-tables", 3, 0.4}, {"export-charts", 3, 0.25},
};

TEST(SvgFixtureCompare, ExportedPagesAsRsvgDrawsThemAgreeWithOurPageRender)
{
    const QString keep = qEnvironmentVariable("ZELTO_FIXTURE_OUT");
    for (const ExportFixture& f : kExportFixtures) {
        const ExportTolerance* t = nullptr;
        for (const ExportTolerance& e : kExportTolerances)
            if (std::string(e.name) == f.name)
                t = &e;
        ASSERT_NE(t, nullptr) << f.name;
        CZeltoView page;
        f.fill(page);
        const CSize size = page.GetPageSize();
        const QImage ours = RenderPageArea(page, CRect(0, 0, size.cx, size.cy)).convertToFormat(QImage::Format_RGB32);
        FreePageObjects(page);
        const QString name = QString::fromLatin1(f.name);
        const QImage theirs(DataPath(name + ".rsvg.png"));
        ASSERT_EQ(ours.size(), theirs.size()) << f.name;
        if (!keep.isEmpty())
            ours.save(QDir(keep).filePath(name + ".page.png"));
        const double d = MaskDisagreement(ours, theirs.convertToFormat(QImage::Format_RGB32), t->reach);
        EXPECT_LE(d, t->tolerance) << f.name;
        std::printf("%-24s page against rsvg %.3f\n", f.name, d);
    }
}

} // namespace
