#pragma once
// "Cast Shadow Dialog": the direction a cast shadow falls, its darkness, proportions, colour
// and a move by whole units.
#include "app/CSampleShadowButton.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

#include <QImage>

class CColorPickerButton;
class QSlider;
class QToolButton;

class CCastShadowDlg : public CDialog {
public:
    static constexpr int IDD = 201;
    enum ControlId { kDarkness = 1117, kScaleX = 1118, kScaleY = 1119, kColour = 1809 };
    // The direction buttons along the top, left to right, and the direction each selects.
    struct Direction {
        int id;
        int direction;
    };
    static constexpr Direction kDirections[5] = {{1412, 0}, {1017, 4}, {1012, 3}, {1022, 9}, {1021, 8}};
    // The move buttons: one unit along x or y per click, without limits.
    struct Move {
        int id;
        int dx;
        int dy;
    };
    static constexpr Move kMoves[4] = {{1804, -1, 0}, {1806, 1, 0}, {1805, 0, -1}, {1807, 0, 1}};

    explicit CCastShadowDlg(QWidget* parent = nullptr);

    void OnDirection(int index);
    void OnMove(int index);
    // A slider let go: every control is read.
    void OnReleasedSlider();
    // The picture of a direction button: a figure with its shadow falling that way.
    static QImage DirectionPicture(int direction);
    // The picture of a move button: an arrow the way it moves.
    static QImage MovePicture(int index);

    QToolButton* DirectionButton(int index) const { return m_pDirections[index]; }
    QToolButton* MoveButton(int index) const { return m_pMoves[index]; }
    QSlider* Slider(int id) const;
    CColorPickerButton* Colour() const { return m_pColour; }
    // The sample button the dialog keeps; it stands for no control.
    CSampleShadowButton& Sample() { return m_sample; }

    int m_nDirection = 0;
    float m_fDarkness = 1.0f;
    float m_fScaleX = 0.5f;
    float m_fScaleY = 0.5f;
    COLORREF m_clrShadow = 0x00B4B4B4;
    int m_nMoveX = 0;
    int m_nMoveY = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QToolButton* m_pDirections[5];
    QToolButton* m_pMoves[4];
    QSlider* m_pDarkness;
    QSlider* m_pScaleX;
    QSlider* m_pScaleY;
    CColorPickerButton* m_pColour;
    CSampleShadowButton m_sample;
};
