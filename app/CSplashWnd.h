#pragma once
// The splash window shown while start-up runs: a picture of our own, centred on the screen,
// closing itself after three seconds without holding up start-up or its own painting.
#include <QImage>
#include <QWidget>

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    CSplashWnd();
    ~CSplashWnd() override;

    // Builds and shows the window; false when the picture cannot be made.
    bool CreateSplashWindow();
    // The picture (501 x 281) and the program's icon drawn at `size` pixels.
    static QImage Picture();
    static QImage ProgramIcon(int size);

    static constexpr int kShowMs = 3000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_bitmap;
};

extern CSplashWnd* g_pSplashWnd;
extern int g_bSplashEnabled;
// Shows the splash unless splashes are off or one is showing.
void ShowSplashScreen();
