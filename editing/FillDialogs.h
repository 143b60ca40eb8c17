#pragma once
// What the fill commands give the fill dialogs and take back from them. Each dialog plugs in
// through one runner; a command whose runner is missing does nothing, as when cancelled.
#include "core/GradientStops.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>
#include <functional>

// The "Custom Fill Selection" dialog of gradient presets (CDirectSampleDlg).
struct CustomFillRequest {
    COLORREF clrFill = 0;
    COLORREF clrFill2 = 0;
    int32_t nFillType = 0;
    int32_t nGradientStyle = 0;
    int32_t nGradientAngle = 0;
    float fOffsetX = 0.0f;   // the object's gradient offsets
    float fOffsetY = 0.0f;
    float fOffsetX10 = 0.0f; // the same times 10, as the dialog shows them
    float fOffsetY10 = 0.0f;
    GradientStops stops;     // the dialog's current stop block
};

// The "Fill Pattern Selection" dialog (CFillOPatternSelDlg).
struct PatternFillRequest {
    int32_t nPattern = 0;
    COLORREF clrFront = 0;   // the object's second fill colour
    COLORREF clrBack = 0;    // its fill colour
    COLORREF clrLine2 = 0;
    int32_t nTileW = 0;
    int32_t nTileH = 0;
    BOOL bTransform = FALSE; // "Transform fill with object"
    int32_t nRotate = 0;     // "Rotate:"
    BOOL bMirror = FALSE;    // "Mirror fill"
    int32_t nOffset = 0;     // row or column offset
    int32_t nOffsetDir = 0;  // 1 rows, else columns
    int32_t nSkew = 0;       // "Skew:"
    BOOL bSymbolSize = TRUE; // "Fill with symbol orignal size"
    CString strSymbolFile;
    int32_t nSymbol = 0;
};

// The "Texture/Icon Selection" dialog (CFillSelectionDlg).
struct TextureFillRequest {
    int32_t nMode = 2;       // 2: textures
    CString strFile;         // preselected on entry, chosen on OK
};

struct FillDialogRunners {
    std::function<bool(CustomFillRequest&)> customFill;
    std::function<bool(PatternFillRequest&)> patternFill;
    std::function<bool(TextureFillRequest&)> textureFill;
};

// Installs the dialogs' runners (true means OK); returns the ones installed before.
FillDialogRunners SetFillDialogRunners(FillDialogRunners runners);
const FillDialogRunners& GetFillDialogRunners();
