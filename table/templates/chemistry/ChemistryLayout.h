#pragma once
// The molecule and formula templates as plain geometry: the bonds, labels and pieces a kind
// paints in the grid area, computed from the table's fields and cell texts so the drawers only
// stroke and write them. Cells are read through the bounds-checked accessors: a table with
// fewer cells than a kind reads shows the default piece for each missing one.
#include "platform/gdiplus/Graphics.h"
#include "table/CTableObject.h"

#include <QString>

#include <cstdint>
#include <vector>

struct MoleculeLabel {
    QString text;
    Gdiplus::RectF box;
};

struct MoleculeLayout {
    std::vector<Gdiplus::PointF> bonds; // pairs of end points
    std::vector<MoleculeLabel> labels;  // in cell order
    float circleRadius = 0.0f;          // the aromatic circle about the centre, 0 for none
    Gdiplus::PointF centre;
};

// The bonds and labels of a molecule kind 1231..1260; empty for a kind without a drawing.
MoleculeLayout MoleculeLayoutOf(const CTableObject& table);

// Which font a formula piece is written in: the formula font of the height, the index font of
// two thirds of it, or the caption font of the cell text size.
enum class FormulaFont : uint8_t { Big, Small, Caption };
// Centred both ways, near both ways, near and bottom, far and centred, near and centred,
// centred and top.
enum class FormulaFormat : uint8_t { C, N, NF, FC, NC, Ch };

struct FormulaPiece {
    QString text;
    FormulaFont font;
    FormulaFormat format;
    Gdiplus::RectF box;
};

// The pieces of a formula or ion kind 1311..1328 from left to right, and the captions and the
// free text of the reaction symbols; empty for other kinds.
std::vector<FormulaPiece> FormulaPiecesOf(const CTableObject& table);

// The pixel sizes of the three formula fonts: ⌊H⌋, ⌊2⌊H⌋/3⌋ and the cell text size, held to
// the largest a document keeps for the table's faces. A size below 1 means the pieces in that
// font are not drawn.
int32_t FormulaFontSize(const CTableObject& table, FormulaFont font);
