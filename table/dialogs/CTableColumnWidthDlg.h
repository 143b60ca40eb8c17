#pragma once
// "Column Width Settings": each column's width; with row headings the heading column comes
// first as "Row Title".
#include "table/dialogs/CTableSizeListDlg.h"

class CTableColumnWidthDlg : public CTableSizeListDlg {
public:
    static constexpr int IDD = 320;
    static constexpr int kCapacity = 100;

    explicit CTableColumnWidthDlg(QWidget* parent = nullptr);

    BOOL m_bRowHeadings = TRUE;

protected:
    bool HasHeadingItem() const override { return m_bRowHeadings; }
    QString HeadingCaption() const override { return QStringLiteral("Row Title"); }
};
