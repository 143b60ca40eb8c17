#pragma once
// "Fill Pattern Selection": one of the pattern fills with its colours, tile size, row or column
// offset, and for the symbol pattern the symbol to repeat. The dialog only records numbers.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

#include <QImage>

#include <functional>

#include <cstdint>

class CColorPickerButton;
class CPatternButton;
class CSpinButtonCtrl;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CFillOPatternSelDlg : public CDialog {
public:
    static constexpr int IDD = 497;
    enum ControlId {
        kFront1 = 1009, kFront2 = 1008, kBack = 1004, kTileWidth = 1726, kTileWidthSpin = 1189,
        kTileHeight = 1727, kTileHeightSpin = 1026, kRow = 1111, kColumn = 1112, kOffset = 1876,
        kOffsetSpin = 1190, kRotate = 1879, kRotateSpin = 1337, kSkew = 1881, kSkewSpin = 1344,
        kTransform = 1878, kMirror = 1877, kSymbolSize = 1880, kFillWithSymbol = 1332,
    };
    // Tiles smaller than one pixel would never finish painting.
    static constexpr int32_t kMinTile = 1;
    static constexpr int32_t kMaxTile = 1000;
    static constexpr int32_t kSymbolPattern = 53;

    // A sample button and the pattern it chooses; the first row holds the hatch samples.
    struct PatternChoice {
        int id;
        int32_t nPattern;
    };
    static constexpr int kColumns = 9;
    static constexpr PatternChoice kChoices[] = {
        {1334, 55}, {1335, 56}, {1336, 57}, {1338, 58}, {1339, 59}, {1340, 60}, {1341, 61}, {1342, 62}, {1343, 63},
        {1279, 0}, {1280, 1}, {1281, 2}, {1282, 3}, {1283, 4}, {1284, 5}, {1285, 6}, {1286, 7}, {1287, 8},
        {1288, 9}, {1289, 10}, {1290, 11}, {1291, 12}, {1292, 13}, {1293, 14}, {1294, 15}, {1295, 16}, {1296, 17},
        {1346, 65}, {1347, 66}, {1348, 67}, {1349, 68}, {1350, 69}, {1351, 70}, {1352, 71}, {1353, 72}, {1354, 73},
        {1306, 27}, {1307, 28}, {1308, 29}, {1309, 30}, {1310, 31}, {1311, 32}, {1312, 33}, {1313, 34}, {1314, 35},
        {1315, 36}, {1316, 37}, {1317, 38}, {1318, 39}, {1319, 40}, {1320, 41}, {1321, 42}, {1322, 43}, {1345, 54},
        {1324, 45}, {1325, 46}, {1326, 47}, {1327, 48}, {1328, 49}, {1329, 50}, {1330, 51}, {1331, 52}, {1323, 44},
        {1297, 18}, {1298, 19}, {1299, 20}, {1300, 21}, {1301, 22}, {1302, 23}, {1303, 24}, {1304, 25}, {1305, 26},
    };

    explicit CFillOPatternSelDlg(QWidget* parent = nullptr);

    // A 42 x 42 picture of pattern `pattern` on pure green, which the buttons leave out.
    static QImage PatternPicture(int32_t pattern);

    BOOL OnInitDialog() override;
    void OnPattern(int32_t pattern) { m_nPattern = pattern; }
    void OnFillWithSymbol();
    void OnRow() { m_nOffsetMode = 1; }
    void OnColumn() { m_nOffsetMode = 2; }
    void OnColourChanged();
    void UpdateHatchColours();
    void RedrawHatchSamples();

    // The sample button of control `id`, or null.
    QPushButton* SampleButton(int id) const;
    CPatternButton* HatchButton(int index) const { return m_pHatch[index]; }
    CColorPickerButton* Front1() const { return m_pFront1; }
    CColorPickerButton* Front2() const { return m_pFront2; }
    CColorPickerButton* Back() const { return m_pBack; }
    QRadioButton* RowButton() const { return m_pRow; }
    QRadioButton* ColumnButton() const { return m_pColumn; }
    QLineEdit* TileWidthEdit() const { return m_pTileWidth; }
    QLineEdit* TileHeightEdit() const { return m_pTileHeight; }
    CSpinButtonCtrl* TileWidthSpin() const { return m_pTileWidthSpin; }

    int32_t m_nPattern = 53;
    int32_t m_nTileWidth = 0;
    int32_t m_nTileHeight = 0;
    int32_t m_nOffset = 0;
    int32_t m_nSkew = 0;
    int32_t m_nOffsetMode = 0;
    int32_t m_nRotate = 0;
    BOOL m_bTransform = FALSE;
    BOOL m_bMirror = FALSE;
    BOOL m_bSymbolOriginalSize = FALSE;
    COLORREF m_clrFore2 = 0;
    COLORREF m_clrFore1 = 0;
    COLORREF m_clrBack = 0;
    CString m_strSymbolFile;
    int32_t m_nSymbol = 0;

    // Runs the symbol picker in pick-only mode; true on OK with its file and number.
    static std::function<bool(CString& file, int32_t& number)> s_pickSymbol;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CPatternButton* m_pHatch[9];
    CColorPickerButton* m_pFront1;
    CColorPickerButton* m_pFront2;
    CColorPickerButton* m_pBack;
    QLineEdit* m_pTileWidth;
    CSpinButtonCtrl* m_pTileWidthSpin;
    QLineEdit* m_pTileHeight;
    CSpinButtonCtrl* m_pTileHeightSpin;
    QRadioButton* m_pRow;
    QRadioButton* m_pColumn;
    QLineEdit* m_pOffset;
    QLineEdit* m_pRotate;
    QLineEdit* m_pSkew;
    QCheckBox* m_pTransform;
    QCheckBox* m_pMirror;
    QCheckBox* m_pSymbolSize;
};
