// The clipboard and delete commands of the page view.
#include "view/CZeltoView.h"

void CZeltoView::OnDelete() { DeleteSelection(); }
