// Included inside class CDrawObject: painters that the drawing pipeline calls by their final
// names and whose own steps (later common kinds, the catalogue families) have not been
// written yet: each paints nothing until then.
