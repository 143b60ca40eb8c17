// The country and world maps that the map pages arm ship in the program folder: every named
// item finds its file there, and the file reads through the SVG import into objects.
#include "core/AppFolder.h"
#include "curves/CCurveObject.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"
#include "libraries/LibraryItemChoice.h"
#include "libraries/ShapeLibraryNames.h"
#include "tests/formats/ImportBuilding.h"
#include "view/CZeltoView.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(LibraryMapFiles, EveryNamedMapItemArmsAShippedMapThatBuildsObjects)
{
    QTemporaryDir user;
    const QString program = QDir(QStringLiteral(ZELTO_RESOURCE_DATA)).absolutePath();
    InitAppFolders(program, user.path());
    CZeltoView view;
    int32_t year = 0;
    CString mapFile;
    const std::function<int32_t()> clock;
    LibraryChoiceState state{year, mapFile, clock};
    int maps = 0;
    for (int32_t page : {73, 74, 75, 76, 77, 78, 80}) {
        CStringArray names;
        CString title;
        ASSERT_TRUE(LoadShapeLibraryNames(15, page, names, title)) << page;
        for (int32_t i = 0; i < int32_t(names.GetSize()); ++i) {
            const std::string where = std::to_string(page) + "/" + names.GetAt(i).ToQString().toStdString();
            view.m_strPendingFile = CString();
            ChooseLibraryItem(view, 15, page, i, names, state);
            const QString path = view.m_strPendingFile.ToQString();
            ASSERT_EQ(view.m_nToolMode, 9) << where;
            // The empty name arms ".svg", which is not shipped and so places nothing.
            if (names.GetAt(i).IsEmpty()) {
                EXPECT_FALSE(QFileInfo(path).exists()) << where;
                continue;
            }
            ASSERT_TRUE(QFileInfo(path).isFile()) << where << " " << path.toStdString();
            EXPECT_TRUE(path.startsWith(program)) << where;
            CSvgDocument document;
            ASSERT_TRUE(ImportSvgDocument(&document, CString(path))) << where;
            FakePageView pageView;
            BuildSvgDocument(document, pageView);
            EXPECT_GT(pageView.m_objects.GetCount(), 0) << where;
            // Countries are closed, filled outlines.
            for (POSITION pos = pageView.m_objects.GetHeadPosition(); pos;)
                if (auto* curve = dynamic_cast<CCurveObject*>(pageView.m_objects.GetNext(pos))) {
                    EXPECT_TRUE(curve->m_bClosed) << where;
                }
            ClearImportedObjects(pageView);
            ++maps;
        }
    }
    EXPECT_EQ(maps, 94);
    InitAppFolders();
}
