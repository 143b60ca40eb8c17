#pragma once
// The About box: "About Zelto", the program's picture, "Zelto 5.0" and a Close button.
#include <QDialog>

class QLabel;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* m_pVersion = nullptr;
};
