#include "app/CZeltoApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(CZeltoApp::kAppName));
    CZeltoApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    const int result = QApplication::exec();
    return result == 0 ? app.ExitInstance() : result;
}
