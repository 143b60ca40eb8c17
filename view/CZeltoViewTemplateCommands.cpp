// The template commands of the page view that share menus with other families: the arrowhead
// mode of the marketing and organisation charts, the picture of an organisation box and the
// text alignment of the templates, each one modification step, whose raised undo index marks
// the page changed.
#include "view/CZeltoView.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "table/CTableObject.h"

namespace {

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

CTableObject* TemplateOf(CZeltoView& view, int32_t first, int32_t last)
{
    CTableObject* t = view.CurrentTable();
    return t && InRange(t->m_nTableKind, first, last) ? t : nullptr;
}

struct AlignCommand {
    UINT id;
    int32_t columnAlign, textAlign;
};
// Left, centred (text left), right.
static constexpr AlignCommand kAlignCommands[] = {{33347, 0, 0}, {33348, 1, 0}, {33349, 2, 2}};

} // namespace

CTableObject* CZeltoView::ArrowheadTemplate() { return TemplateOf(*this, 753, 917); }

void CZeltoView::SetTemplateArrowheads(const std::function<int32_t(int32_t)>& mode)
{
    CTableObject* t = ArrowheadTemplate();
    if (!t)
        return;
    ModifyTable(*t, [&mode](CTableObject& x) { x.m_nTemplateStyle = mode(x.m_nTemplateStyle); });
}

void CZeltoView::OnApplyArrowhead()
{
    SetTemplateArrowheads([](int32_t style) { return style + 1; });
}

void CZeltoView::OnTemplateClearArrowhead()
{
    SetTemplateArrowheads([](int32_t) { return 0; });
}

void CZeltoView::OnApplyPicture()
{
    CTableObject* t = TemplateOf(*this, 903, 911);
    if (!t)
        return;
    CFileDialog dialog(TRUE, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                       CString("Bitmap image|*.bmp|JPEG image|*.jpg|GIF image|*.gif|PNG image|*.png|"));
    dialog.m_ofn.nFilterIndex = 1;
    if (dialog.DoModal() != IDOK)
        return;
    const QString path = dialog.GetPathName().ToQString();
    // The next paint loads the new picture.
    ModifyTable(*t, [&path](CTableObject& x) {
        x.SetCellText(0, 0, path);
        x.FreeCachedBitmap();
        x.m_strPhotoCachePath.clear();
    });
}

void CZeltoView::OnTemplateAlign(int32_t columnAlign, int32_t textAlign)
{
    CTableObject* t = TemplateOf(*this, 37, 920);
    if (!t || !t->HasArrays())
        return;
    ModifyTable(*t, [=](CTableObject& x) {
        x.m_pColumns[0].nAlign = columnAlign;
        x.m_nTextAlign = textAlign;
    });
}

void CZeltoView::OnTemplateAlignCommand(UINT id)
{
    for (const AlignCommand& c : kAlignCommands)
        if (c.id == id)
            OnTemplateAlign(c.columnAlign, c.textAlign);
}
