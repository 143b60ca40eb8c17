// Copy Picture puts the selected objects on the clipboard as a picture; Clear Selection only
// leaves the tool.
#include "images/CImageObject.h"
#include "platform/gdi/EnhMetaFile.h"
#include "platform/gdiplus/Metafile.h"
#include "platform/mfc/Clipboard.h"
#include "shapes/CDrawObject.h"
#include "view/DocumentPageFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <memory>

namespace {

class CopyPicture : public DocumentPage {
public:
    void SetUp() override
    {
        DocumentPage::SetUp();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        DocumentPage::TearDown();
    }
    CDrawObject* AddShape(const CRect& r, COLORREF fill)
    {
        auto* s = new CDrawObject(4, 1, 1, 1.0f, 0, fill, TRUE, fill, r.left, r.top, r.right, r.bottom);
        s->m_nFillType = 1;
        s->m_bSelected = TRUE;
        m_view->AppendObject(s);
        return s;
    }
    static bool HoldsAnything()
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && !data->formats().isEmpty();
    }
};

TEST_F(CopyPicture, TwoSelectedShapesArePicturedWithoutHandles)
{
    AddShape(CRect(100, 100, 140, 130), RGB(255, 0, 0));
    AddShape(CRect(200, 150, 260, 190), RGB(0, 0, 255));
    auto* unselected = AddShape(CRect(150, 120, 170, 140), RGB(0, 255, 0));
    unselected->m_bSelected = FALSE;
    m_view->SendCommand(324);
    EXPECT_FALSE(m_view->m_bOutputRender);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage picture = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_ARGB32);
    // The box around both, 2 units of room on each side.
    EXPECT_EQ(picture.size(), QSize(164, 94));
    EXPECT_EQ(QColor(picture.pixel(22, 17)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(132, 72)), QColor(Qt::blue));
    // The unselected shape between them is left out, and so are the handles at the corners.
    EXPECT_EQ(qAlpha(picture.pixel(62, 37)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(163, 93)), 0);

    // The metafile beside it: our reader finds both shapes' solid brushes and fills, and
    // played back it shows them where the bitmap does.
    ASSERT_TRUE(data->hasFormat(kEmfMimeType));
    const QByteArray bytes = data->data(kEmfMimeType);
    auto emf = Emf::EnhMetaFile::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_NE(emf, nullptr);
    std::vector<COLORREF> brushes;
    int fills = 0;
    emf->ForEachRecord([&](const Emf::EmfRecord& r) {
        if (r.Type() == Emf::EMR_CREATEBRUSHINDIRECT)
            brushes.push_back(r.U32(16));
        if (r.Type() == Emf::EMR_FILLPATH || r.Type() == Emf::EMR_STROKEANDFILLPATH)
            ++fills;
        return true;
    });
    EXPECT_GE(fills, 2);
    EXPECT_NE(std::find(brushes.begin(), brushes.end(), RGB(255, 0, 0)), brushes.end());
    EXPECT_NE(std::find(brushes.begin(), brushes.end(), RGB(0, 0, 255)), brushes.end());
    EXPECT_EQ(std::find(brushes.begin(), brushes.end(), RGB(0, 255, 0)), brushes.end());
    Gdiplus::Metafile metafile(bytes);
    ASSERT_TRUE(metafile.IsValid());
    EXPECT_EQ(metafile.GetWidth(), 164u);
    EXPECT_EQ(metafile.GetHeight(), 94u);
    std::unique_ptr<Gdiplus::Image> played(metafile.GetThumbnailImage(164, 94));
    ASSERT_NE(played->GetNativeImage(), nullptr);
    const QImage& shown = *played->GetNativeImage();
    EXPECT_EQ(QColor(shown.pixel(22, 17)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(132, 72)), QColor(Qt::blue));
    EXPECT_EQ(qAlpha(shown.pixel(62, 37)), 0);
}

TEST_F(CopyPicture, NothingSelectedOrAnEmptyFrameCurrentCopiesNothing)
{
    AddShape(CRect(10, 10, 50, 50), RGB(255, 0, 0))->m_bSelected = FALSE;
    m_view->SendCommand(325);
    EXPECT_FALSE(HoldsAnything());

    auto* frame = new CImageObject();
    frame->m_rcBounds = CRect(60, 60, 160, 140);
    frame->m_bSelected = TRUE;
    m_view->AppendObject(frame);
    m_view->SendCommand(324);
    EXPECT_FALSE(HoldsAnything());
}

TEST_F(CopyPicture, ClearSelectionLeavesEveryFlagAndEndsTheTool)
{
    CDrawObject* a = AddShape(CRect(10, 10, 50, 50), RGB(255, 0, 0));
    CDrawObject* b = AddShape(CRect(60, 10, 90, 50), RGB(255, 0, 0));
    b->m_bSelected = FALSE;
    m_view->m_nToolMode = 3;
    m_view->SendCommand(953);
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_FALSE(b->m_bSelected);
    EXPECT_EQ(m_view->m_pCurrent, b);
    EXPECT_EQ(m_view->m_nToolMode, 0);
}

} // namespace
