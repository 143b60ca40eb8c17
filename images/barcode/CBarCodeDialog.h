#pragma once
// "BarCode Creation Dialog": an EAN-13 code or a QR text, the QR module size and the picture
// file to write. OK in EAN-13 mode needs exactly 13 digits.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

class CSpinButtonCtrl;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CBarCodeDialog : public CDialog {
public:
    static constexpr int IDD = 1472;
    enum ControlId { kText = 1133, kSize = 1404, kSpin = 1189, kEan13 = 1111, kQrCode = 1112, kFileName = 1403,
                     kBrowse = 1008 };

    explicit CBarCodeDialog(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override { OnClickedOk(); }
    void OnEan13() { m_nMode = 0; }
    void OnQrCode() { m_nMode = 1; }
    void OnDeltaposSize(int position);
    void OnBrowse();
    void OnClickedOk();

    QLineEdit* TextEdit() const { return m_pText; }
    QLineEdit* SizeEdit() const { return m_pSize; }
    CSpinButtonCtrl* SizeSpin() const { return m_pSpin; }
    QRadioButton* Ean13Radio() const { return m_pEan13; }
    QRadioButton* QrCodeRadio() const { return m_pQrCode; }
    QLineEdit* FileNameEdit() const { return m_pFileName; }
    QPushButton* BrowseButton() const { return m_pBrowse; }

    // Whether `text` is an EAN-13 code as typed: exactly 13 characters, each 0 to 9.
    static bool IsEan13Code(const QString& text);
    // Where a new dialog writes its picture: the temporary folder's "temp.bmp".
    static CString DefaultFileName();

    CString m_strText;
    int m_nSize = 4;
    int m_nMode = 0; // 0 EAN-13, 1 QR code
    CString m_strFileName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLineEdit* m_pText;
    QLineEdit* m_pSize;
    CSpinButtonCtrl* m_pSpin;
    QRadioButton* m_pEan13;
    QRadioButton* m_pQrCode;
    QLineEdit* m_pFileName;
    QPushButton* m_pBrowse;
};
