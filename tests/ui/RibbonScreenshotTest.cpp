#include "app/RibbonLayout.h"
#include "platform/ui/CRibbonAppMenu.h"
#include "platform/ui/CRibbonBar.h"
#include "platform/ui/CRibbonKeyTips.h"
#include "resources/CommandIds.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSet>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Distinct colours of an image, capped: a blank or failed grab has one or two.
int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 64; y += 3)
        for (int x = 0; x < image.width() && colours.size() < 64; x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class ZeltoRibbonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar.reset(BuildRibbon(nullptr));
        QObject::connect(bar.get(), &CRibbonBar::CommandTriggered, [this](UINT id) { fired.push_back(id); });
        bar->resize(bar->sizeHint());
        bar->show();
        QApplication::processEvents();
    }
    std::unique_ptr<CRibbonBar> bar;
    std::vector<UINT> fired;
};
}

// Saves one picture per category for a look by eye: /tmp/zelto-ribbon-<n>-<category>.png.
TEST_F(ZeltoRibbonTest, ScreenshotOfEveryCategory)
{
    for (int i = 0; i < bar->CategoryCount(); ++i) {
        bar->SetActiveCategory(i);
        QApplication::processEvents();
        const QImage image = bar->grab().toImage();
        const QString path = QStringLiteral("/tmp/zelto-ribbon-%1-%2.png").arg(i + 1).arg(bar->CategoryLabel(i));
        ASSERT_TRUE(image.save(path)) << path.toStdString();
        EXPECT_GT(ColourCount(image), 8) << path.toStdString();
    }
    // Two drop-downs: a gallery with its entries, and a menu with nested lists.
    bar->SetActiveCategory(2);
    QApplication::processEvents();
    for (const auto& [id, name] : {std::pair<UINT, const char*>{IDC_DRAWHARDSHADOW, "shadow-gallery"},
                                   std::pair<UINT, const char*>{IDC_SOLIDFILL, "fill-colours"}}) {
        auto* button = qobject_cast<QToolButton*>(bar->ControlWidget(id));
        ASSERT_NE(button, nullptr);
        button->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
        QApplication::processEvents();
        EXPECT_TRUE(button->menu()->grab().toImage().save(QStringLiteral("/tmp/zelto-ribbon-0-%1.png").arg(name)));
        button->menu()->close();
    }
    // Key tips over the first category, then the minimised ribbon.
    bar->SetActiveCategory(0);
    bar->ShowKeyTips();
    bar->KeyTips()->Type(QLatin1Char('H'));
    QApplication::processEvents();
    EXPECT_TRUE(bar->grab().toImage().save(QStringLiteral("/tmp/zelto-ribbon-0-keytips.png")));
    bar->HideKeyTips();
    bar->SetMinimized(true);
    bar->resize(bar->width(), bar->sizeHint().height());
    QApplication::processEvents();
    EXPECT_TRUE(bar->grab().toImage().save(QStringLiteral("/tmp/zelto-ribbon-0-minimised.png")));
    bar->SetMinimized(false);

    bar->SetRecentDocuments({QStringLiteral("/home/user/Plan.qzp"), QStringLiteral("/home/user/Flow chart.qzp")});
    bar->AppButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(bar->AppMenu()->grab().toImage().save(QStringLiteral("/tmp/zelto-ribbon-0-application-menu.png")));
    bar->AppMenu()->hide();
}

TEST_F(ZeltoRibbonTest, ThemeImagesAreFoundForTheCommonCommands)
{
    for (UINT id : {ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_UNDO, IDC_ZOOMIN, IDC_GROUPOBJECTS, ID_HELP})
        EXPECT_FALSE(bar->Actions(id).front()->icon().isNull()) << id;
}

TEST_F(ZeltoRibbonTest, ControlsOfTheLayoutEmitTheirIdentifiers)
{
    struct Case {
        UINT id;
        int occurrence;
    };
    // Home and Design both carry Selection; Table and Chart both carry Add Row.
    const Case cases[] = {{IDC_DESELECTION, 0}, {IDC_DESELECTION, 1}, {ID_EDIT_PASTE, 0}, {IDC_TABLE_APPENDROW, 0},
                          {IDC_TABLE_APPENDROW, 1}, {IDC_CLOSECURVEPATH, 0}, {ID_HELP, 0}, {IDC_EDITARROWSTYLE, 0}};
    for (const Case& c : cases) {
        fired.clear();
        auto* button = qobject_cast<QToolButton*>(bar->ControlWidget(c.id, c.occurrence));
        ASSERT_NE(button, nullptr) << c.id;
        button->click();
        EXPECT_EQ(fired, std::vector<UINT>{c.id});
    }
    // The arrowhead gallery has no items and runs at once; the others drop down a grid.
    EXPECT_EQ(bar->GallerySelection(IDC_EDITARROWSTYLE), std::nullopt);
    EXPECT_EQ(bar->GalleryItemCount(IDC_DRAWHARDSHADOW), 11);
    EXPECT_EQ(bar->GalleryItemCount(IDC_DIRECTSTYLE), 30);
    EXPECT_EQ(bar->GallerySelection(IDC_3DEFFECT), -1);
    // The map entries that share a number with menu buttons reach the same command.
    fired.clear();
    for (QAction* action : bar->Actions(IDC_AFRICA))
        action->trigger();
    EXPECT_EQ(fired, (std::vector<UINT>{IDC_AFRICA, IDC_AFRICA}));
}

TEST_F(ZeltoRibbonTest, KeyTipsOfEveryCategoryAreUnambiguous)
{
    for (int i = 0; i < bar->CategoryCount(); ++i) {
        bar->ShowKeyTips();
        QStringList top = bar->KeyTips()->ShownTips();
        ASSERT_TRUE(top.contains(QStringLiteral("F")));
        ASSERT_TRUE(top.contains(QStringLiteral("S")));
        // Tips follow the order application button, quick access, tabs, tab row.
        const QString tabTip = top[1 + 9 + i];
        for (QChar c : tabTip)
            bar->KeyTips()->Type(c);
        ASSERT_EQ(bar->ActiveCategory(), i);
        const QStringList tips = bar->KeyTips()->ShownTips();
        ASSERT_FALSE(tips.isEmpty()) << i;
        for (int a = 0; a < tips.size(); ++a)
            for (int b = 0; b < tips.size(); ++b)
                if (a != b) {
                    EXPECT_FALSE(tips[b].startsWith(tips[a])) << tips[a].toStdString() << " " << tips[b].toStdString();
                }
        bar->HideKeyTips();
    }
}
