// Metafile pictures on the page: placed by a click of the metafile tool, drawn through the
// player at their natural size, and broken into page objects.
#include "images/CImageObject.h"
#include "platform/gdi/EmfWriter.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Metafile.h"
#include "platform/mfc/VirtualKey.h"
#include "view/DocumentPageFixture.h"

#include <QFile>

namespace {

class MetafilePage : public DocumentPage {
public:
    CPoint Client(int x, int y) { return m_view->PageToClient(CRect(x, y, x, y)).TopLeft(); }
    CDiagramObject* At(int index)
    {
        POSITION pos = m_view->m_objects.FindIndex(index);
        return pos ? static_cast<CDiagramObject*>(m_view->m_objects.GetAt(pos)) : nullptr;
    }
    // A 100 x 50 pixel drawing: a red square on the left, a blue ellipse on the right.
    QString Drawing(const char* name = "drawing.emf")
    {
        Emf::EmfWriter w;
        w.SetMapMode(Emf::MM_ANISOTROPIC);
        w.SetWindowExt(100, 50);
        w.SetViewportExt(100, 50);
        w.CreateBrush(Emf::kBrushSolid, 0x0000FF);
        w.SelectObject(1);
        w.SelectObject(Emf::kStockObject | Emf::NULL_PEN);
        w.AddBox(Emf::EMR_RECTANGLE, {0, 0, 50, 50});
        w.CreateBrush(Emf::kBrushSolid, 0xFF0000);
        w.SelectObject(2);
        w.AddBox(Emf::EMR_ELLIPSE, {50, 0, 100, 50});
        const std::vector<uint8_t> bytes = w.Finish({0, 0, 99, 49}, {0, 0, 2646, 1323});
        const QString path = m_dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    }
};

} // namespace

TEST_F(MetafilePage, TheMetafileToolPlacesThePendingFileAtTheClick)
{
    const QString path = Drawing();
    m_view->m_strPendingFile = CString(path);
    m_view->m_nToolMode = 11;
    m_view->OnLButtonDown(MK_LBUTTON, Client(40, 60));
    ASSERT_EQ(m_view->m_objects.GetCount(), 1);
    auto* image = dynamic_cast<CImageObject*>(At(0));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->m_nImageType, 2);
    EXPECT_EQ(image->m_rcBounds, CRect(40, 60, 240, 210));
    EXPECT_EQ(image->m_strTextureFile.ToQString(), path);
    EXPECT_EQ(image->m_nLayer, m_view->m_nCurrentLayer);
    EXPECT_EQ(m_view->m_nToolMode, 0);
    // Nothing pending: nothing placed and the tool stays.
    m_view->m_strPendingFile = CString();
    m_view->m_nToolMode = 11;
    m_view->OnLButtonDown(MK_LBUTTON, Client(40, 60));
    EXPECT_EQ(m_view->m_objects.GetCount(), 1);
    EXPECT_EQ(m_view->m_nToolMode, 11);
    // Only metafile names are placed.
    m_view->InsertMetafileAt(CString(m_dir.filePath("picture.png")), 0, 0);
    m_view->InsertMetafileAt(CString(Drawing("LOUD.WMF")), 0, 0);
    EXPECT_EQ(m_view->m_objects.GetCount(), 2);
}

TEST_F(MetafilePage, AMetafilePictureHasItsFramesSizeAndDrawsThroughThePlayer)
{
    CImageObject image{CString(Drawing())};
    EXPECT_EQ(image.m_nImageType, 2);
    EXPECT_EQ(image.m_rcBounds, CRect(0, 0, 100, 50));
    ASSERT_TRUE(image.m_pImage);
    EXPECT_EQ(image.m_pImage->GetType(), Gdiplus::ImageTypeMetafile);
    image.PlaceAt(CRect(0, 0, 200, 100));
    Gdiplus::Bitmap canvas(200, 100);
    {
        Gdiplus::Graphics g(&canvas);
        image.DrawToGraphics(&g);
    }
    const struct {
        int x, y;
        Gdiplus::ARGB colour;
    } probes[] = {{50, 50, 0xFFFF0000}, {150, 50, 0xFF0000FF}, {105, 5, 0}};
    for (const auto& p : probes) {
        Gdiplus::Color c;
        canvas.GetPixel(p.x, p.y, &c);
        EXPECT_EQ(c.GetValue(), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(MetafilePage, BreakingAMetafileAddsItsShapesAndKeepsThePicture)
{
    m_view->InsertMetafileAt(CString(Drawing()), 0, 0);
    m_view->m_pCurrent = At(0);
    m_view->OnBreakMetafile();
    ASSERT_EQ(m_view->m_objects.GetCount(), 3);
    EXPECT_TRUE(dynamic_cast<CImageObject*>(At(0)));
    EXPECT_EQ(At(1)->m_rcBounds, CRect(0, 0, 50, 50));   // the square
    EXPECT_EQ(At(2)->m_rcBounds, CRect(50, 0, 100, 50));  // the ellipse
    EXPECT_EQ(At(1)->m_clrFill, 0x0000FFu);
    // A bitmap picture breaks into nothing.
    static_cast<CImageObject*>(At(0))->m_nImageType = 1;
    m_view->OnBreakMetafile();
    EXPECT_EQ(m_view->m_objects.GetCount(), 3);
}
