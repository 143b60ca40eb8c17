#pragma once
// "Torn Edge": which sides of a picture are torn and how deep.
#include "platform/mfc/CDialog.h"

class CSpinButtonCtrl;
class QLineEdit;
class QPushButton;

class CTronEdgeDlg : public CDialog {
public:
    static constexpr int IDD = 1263;
    enum ControlId { kSize = 1134, kSizeSpin = 1192 };

    // The six buttons in two rows, with the type each sets and the sides its picture tears
    // (left, top, right, bottom; a slant for the right side on a slant).
    struct TornButton {
        int id;
        int nType;
        int row;
        const char* sides;   // "ltrb" letters, "s" for the slanted right side
    };
    static constexpr TornButton kButtons[] = {
        {1623, 1, 0, "ltrb"}, {1624, 2, 0, "r"}, {1625, 4, 0, "s"},
        {1628, 3, 1, "t"},    {1627, 6, 1, "l"}, {1626, 5, 1, "b"},
    };

    explicit CTronEdgeDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnType(int type) { m_nType = type; }
    void OnSizeSpin(int pos);

    QLineEdit* SizeEdit() const { return m_pSize; }
    CSpinButtonCtrl* SizeSpin() const { return m_pSpin; }
    QPushButton* TypeButton(int id) const;

    int m_nType = 0;
    int m_nSize = 20;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CSpinButtonCtrl* m_pSpin;
    QLineEdit* m_pSize;
};
