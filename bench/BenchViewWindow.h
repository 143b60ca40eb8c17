#pragma once
// A 1920 x 1080 window that shows nothing, for benchmarks that drive a whole page view.
#include "view/CZeltoView.h"

class BenchViewWindow : public CPageViewWindow {
public:
    void Invalidate(const CRect*) override {}
    void UpdateNow() override {}
    CSize ClientSize() const override { return CSize(1920, 1080); }
    void ScrollStateChanged() override {}
};

// Opens `view` on an empty page of `width` x `height` units in `window`.
inline void OpenBenchView(CZeltoView& view, CPageViewWindow& window, int width, int height)
{
    view.SetPageSize(width, height);
    view.SetWindow(&window);
    view.OnInitialUpdate();
}
