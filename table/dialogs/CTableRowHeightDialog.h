#pragma once
// "Table Row Height Setting": each row's height; unless column headings are hidden the
// heading row comes first as "Column Subheading".
#include "table/dialogs/CTableSizeListDlg.h"

class CTableRowHeightDialog : public CTableSizeListDlg {
public:
    static constexpr int IDD = 542;
    static constexpr int kCapacity = 500;

    explicit CTableRowHeightDialog(QWidget* parent = nullptr);

    BOOL m_bNoColumnHeadings = FALSE;

protected:
    bool HasHeadingItem() const override { return !m_bNoColumnHeadings; }
    QString HeadingCaption() const override { return QStringLiteral("Column Subheading"); }
};
