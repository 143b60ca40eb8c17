#pragma once
// A document page holding image objects over synthetic pictures, with the image commands
// run through the page view's command map as the ribbon runs them.
#include "images/CImageObject.h"
#include "images/PixelFixtures.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDialog.h"
#include "view/CZeltoView.h"
#include "view/DocumentPageFixture.h"

#include <QImage>

#include <functional>

// Four quadrants of distinct colours, so that turns, flips and effects show.
inline QImage Quadrants(int w, int h)
{
    QImage pixels(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.setPixel(x, y, x < w / 2 ? (y < h / 2 ? 0xFF2040C0 : 0xFF40C020) : (y < h / 2 ? 0xFFC02040 : 0xFF808080));
    return pixels;
}

class ImagePage : public DocumentPage {
public:
    void TearDown() override
    {
        SetDialogRunner({});
        DocumentPage::TearDown();
    }
    // An image of `pixels` at (100, 80), one pixel per page unit, selected and current.
    CImageObject* AddImage(const QImage& pixels = Quadrants(40, 30))
    {
        CImageObject* image = ImageOf(pixels).release();
        image->PlaceAt(CRect(100, 80, 100 + pixels.width(), 80 + pixels.height()));
        image->m_strExtension = CString("jpg");
        image->m_bSelected = TRUE;
        m_view->m_objects.AddTail(image);
        m_view->m_pCurrent = image;
        return image;
    }
    CImageObject* AddPng()
    {
        CImageObject* image = AddImage();
        image->m_bPngGif = TRUE;
        image->m_strExtension = CString("png");
        return image;
    }
    void Run(UINT id) { m_view->OnCmdMsg(id, CmdMsgKind::Execute, nullptr); }
    // The command with `steps` acting on its dialog, which then ends with OK or Cancel.
    template <class Dialog>
    void RunWithDialog(UINT id, const std::function<void(Dialog&)>& steps, bool ok = true)
    {
        SetDialogRunner([&](CDialog& d) {
            auto& dialog = static_cast<Dialog&>(d);
            steps(dialog);
            ok ? dialog.OnOK() : dialog.OnCancel();
        });
        Run(id);
        SetDialogRunner({});
    }
    BOOL Enabled(UINT id)
    {
        CCmdUI ui(id);
        m_view->OnCmdMsg(id, CmdMsgKind::Update, &ui);
        return ui.m_bEnableSet && ui.m_bEnabled;
    }
    int Steps() const { return m_view->GetUndoIndex(); }
    const UndoStep& LastStep() const { return m_view->GetUndoStep(m_view->GetUndoIndex() - 1); }
    QImage Pixels(const CImageObject& image) const { return image.m_pImage->GetNativeImage()->convertToFormat(QImage::Format_ARGB32); }
};
