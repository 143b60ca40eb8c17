#pragma once
// "Symbols": the character map. A list of symbol faces, a grid of the chosen face's
// characters, a large sample of the chosen one, Add and Remove for faces and Save, which
// appends the sample's outline as a numbered record to a symbol library file. The caller
// reads the face and the left-clicked cell on OK (code = column + 16 row + 33).
#include "libraries/CSampleCharacterButton.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

#include <cstdint>
#include <memory>

class CXCharGrid;
class QLineEdit;
class QListWidget;
class QPushButton;

class CXCharMap : public CDialog {
public:
    static constexpr int IDD = 523;
    enum ControlId { kPlaceholder = 1349, kSample = 1008, kSymbolSets = 1095, kAdd = 1432, kRemove = 1431,
                     kSave = 1794, kIndex = 1133 };
    // The faces of the built-in symbol set, which a stored count of 5 stands for.
    static constexpr int32_t kBuiltInSets = 5;

    explicit CXCharMap(QWidget* parent = nullptr);
    ~CXCharMap() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Reads the faces from the settings: "SYMBOLSET" (default 5) and "SYMBOLSET_1".. of it.
    // A count of 5 is the built-in set unless all five keys hold a face.
    void LoadSymbolSets();
    // Writes the list's faces (nothing when it is empty).
    void SaveSymbolSets();
    void OnSymbolSetChanged();
    void OnCellClicked(int row, int column);
    void OnAddFont();
    void OnRemoveFont();
    // Appends the sample's outline, freshly built, as record `m_nIndex` of the run's library
    // file (asked for at the first Save of a run). Nothing is saved on Cancel, for a sample
    // without an outline or one too large for a record; a file that cannot be written is
    // reported.
    void OnSaveSymbol();
    // The faces the list shows with the built-in set.
    static const CStringArray& BuiltInSymbolSets();

    QListWidget* SymbolSetList() const { return m_lstSymbolSets; }
    CXCharGrid* Grid() const { return m_pGrid.get(); }
    QLineEdit* IndexEdit() const { return m_pIndex; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* RemoveButton() const { return m_pRemove; }
    QPushButton* SaveButton() const { return m_pSave; }

    CSampleCharacterButton m_btnSample;
    CString m_strSymbolFile;
    CString m_strFontName;
    int32_t m_nSymbolSets = 5;
    CStringArray m_astrSymbolSets;
    std::unique_ptr<CXCharGrid> m_pGrid;
    int32_t m_nLeftRow = -1, m_nLeftCol = -1, m_nRightRow = -1, m_nRightCol = -1;
    QListWidget* m_lstSymbolSets;
    int32_t m_nIndex = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QWidget* m_pPlaceholder;
    QLineEdit* m_pIndex;
    QPushButton* m_pAdd;
    QPushButton* m_pRemove;
    QPushButton* m_pSave;
};
