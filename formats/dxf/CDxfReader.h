#pragma once
// Reads an ASCII DXF drawing into import elements, every position already mapped onto the
// page: HEADER gives the extents and one fit scale, TABLES the layer records, BLOCKS the
// block definitions (kept as elements of their own), ENTITIES the drawing, with each block
// reference expanded into placed copies. It makes no page objects itself.
#include "formats/CElement.h"
#include "formats/ImportReport.h"
#include "formats/dxf/DxfEntityProps.h"
#include "platform/mfc/WinTypes.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CString;
class DxfPairReader;

// One record of the LAYER table.
struct DxfLayer {
    QString szName;                              // matched exactly against an entity's layer
    int32_t nFlags = 5;
    int32_t nColor = 1;                          // colour of entities drawn BYLAYER
    QString szLinetype = QStringLiteral("SOLID");
    // Hundredths of a millimetre; R12 files carry none, so a layer without one draws at the
    // default 0.25 mm, as later files write for their default layers.
    int32_t nLineWeight = 25;
    int32_t nPlot = 1;
};

class CDxfReader {
public:
    // Files larger than this are not read.
    static constexpr qint64 kMaxFileBytes = qint64(512) << 20;
    // Block references multiply what a file holds: the drawing list stops growing here.
    static constexpr size_t kMaxDrawingElements = 1000000;
    // Blocks placed inside blocks are followed this deep, and this many times in one file.
    static constexpr size_t kMaxBlockDepth = 16;
    static constexpr size_t kMaxReferencesFollowed = 4000000;

    // The page transform from the document's page size and horizontal page offset.
    CDxfReader();
    CDxfReader(int32_t pageWidth, int32_t pageHeight, int32_t originX);

    // Reads the whole file; FALSE when it is not a regular file of bounded size, cannot be
    // opened or is a binary DXF (then both lists stay empty and m_report says why). A file
    // that ends without "EOF" ends the reading where it stops.
    BOOL Read(const CString& path);
    BOOL ReadBytes(const QByteArray& data);

    // The page transform: X = X0 + s (x - xmin), Y = H - s (y - ymin); lengths times s.
    float X(float x) const;
    float Y(float y) const;
    float Length(float v) const;

    // The first layer record named exactly `name`, or null.
    const DxfLayer* FindLayer(const QString& name) const;
    // Whether the file had a LAYER table with at least one record.
    bool HasLayerTable() const { return !m_layers.empty(); }

    // Appends "layer", "stroke", "stroke-width" and, where the linetype gives one, "linestyle".
    void AddStyleAttributes(CElement& element, const DxfEntityProps& props) const;

    // Where a block reference puts its block: a block position p (page units) goes to
    // (ix, iy) + R(rotation) (sx, sy) (p - base), turned counterclockwise as the drawing sees it.
    struct BlockPlacement {
        float ix = 0, iy = 0, sx = 1.0f, sy = 1.0f;
        float degrees = 0;   // the reference's rotation, counterclockwise in the drawing
    };
    // Rewrites a copied block element's positions, sizes and turns for its insertion;
    // positions are page positions already.
    static void PlaceBlockElement(CElement& element, const BlockPlacement& placement);

    using EntityReader = std::unique_ptr<CElement> (CDxfReader::*)(DxfPairReader& pairs);
    // The reader of an entity name, null for entities the import does not read.
    static EntityReader FindEntityReader(std::string_view name);

    // The entity readers: each starts on the entity's "0" pair, reads its groups and ends on
    // the pair that ended it (the next "0" pair, or the end of the file).
    std::unique_ptr<CElement> ReadLineEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadPolylineEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadArcEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadCircleEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadEllipseEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadSplineEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadSolidEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadTraceEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadPointEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadXlineEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadMlineEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadLeaderEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadTextEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadAttribEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadAttdefEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadMtextEntity(DxfPairReader& pairs);
    std::unique_ptr<CElement> ReadHatchEntity(DxfPairReader& pairs);
    // Gives nothing for a dimension of type 32, whose block copies go to the drawing list.
    std::unique_ptr<CElement> ReadDimensionEntity(DxfPairReader& pairs);

    CElementList m_elements;        // the drawing list, in the order made
    CElementList m_blockElements;   // the elements of every block definition, in file order
    int32_t m_nPageWidth = 800;
    int32_t m_nPageHeight = 1100;
    int32_t m_nOriginX = 0;
    float m_fScale = 1.0f;
    float m_fExtMaxX = 0, m_fExtMaxY = 0;
    float m_fExtMinX = 0, m_fExtMinY = 0;
    std::vector<DxfLayer> m_layers; // every record of the LAYER table, in file order
    int32_t m_nLayers = 0;
    // The header's extents fit the page (they were found, and neither empty nor inverted).
    bool m_bHeaderExtents = false;
    ImportReport m_report;          // why a file was refused, what the reading left out
    // The elements the drawing list takes (kMaxDrawingElements unless a test lowers it).
    size_t m_nMaxDrawingElements = kMaxDrawingElements;

private:
    // One reading of the whole file under the page transform in force.
    void ReadDrawing(const QByteArray& data);
    // When the header gives no usable extents and the drawing does not lie on the page, or
    // the header's extents do not hold the drawing: the drawing's own extents fit the page,
    // and what was read moves to that transform.
    void FitToDrawing();
    void ReadHeaderSection(DxfPairReader& pairs);
    // Reads a section's pairs up to "ENDSEC", running `read` on each "0" pair named `record`.
    void ReadSectionRecords(DxfPairReader& pairs, std::string_view record, void (CDxfReader::*read)(DxfPairReader&));
    void ReadTablesSection(DxfPairReader& pairs);
    void ReadTable(DxfPairReader& pairs);
    void ReadLayerRecord(DxfPairReader& pairs);
    void ReadBlocksSection(DxfPairReader& pairs);
    void ReadBlock(DxfPairReader& pairs);
    void ReadEntitiesSection(DxfPairReader& pairs);
    void ReadInsertEntity(DxfPairReader& pairs);
    void ReadShapeEntity(DxfPairReader& pairs);
    // Appends placed copies of every element of block `name` defined so far.
    void ExpandBlock(const QString& name, const BlockPlacement& placement, const DxfEntityProps* style);
    // A block reference's name and placement, read up to the pair that ends it.
    QString ReadBlockReference(DxfPairReader& pairs, BlockPlacement& placement);
    // One level of a reference inside a block: its placement and the base point of the block
    // it lies in, where the copies it places are measured from one level up.
    struct PlacementStep {
        BlockPlacement placement;
        float baseX = 0, baseY = 0;
    };
    // Appends copies of block `name` placed through every step, the innermost last, following
    // the references inside it; `chain` holds the blocks being expanded.
    void ExpandNested(const QString& name, std::vector<PlacementStep>& steps, std::vector<QString>& chain,
                      const DxfEntityProps* style);
    // Places a copied element made only of points ("line", "polyline", "spline", "solid",
    // "hatch", "trace", "dimension") through every level at once; false for other elements.
    static bool PlacePointsThroughSteps(CElement& e, const std::vector<PlacementStep>& steps);
    // References followed in one file at the most, however deep they nest.
    size_t m_nReferencesFollowed = 0;
    // The common tail of TEXT, ATTRIB and ATTDEF.
    std::unique_ptr<CElement> ReadTextLike(DxfPairReader& pairs, const char* tag, int32_t kind);
    // Appends to the drawing list while it has room; past it the cut is noted.
    void AddDrawingElement(std::unique_ptr<CElement> element);
    void NoteDrawingFull();
    void AddBlockElement(std::unique_ptr<CElement> element, const QString& block, float bx, float by, float bz,
                         int32_t flags);

    // The style texts of the last entity, with what they were made from.
    struct StyleTexts {
        bool valid = false;
        QString layer, linetype;
        int32_t color = 0;
        QString stroke, width, linestyle;
    };
    mutable StyleTexts m_lastStyle;
    // Positions are not held to the import's range while the first reading measures them.
    bool m_bMeasuring = false;
    QHash<QString, int32_t> m_layerIndex;              // first record of each name
    QHash<QString, std::vector<int32_t>> m_blockIndex; // block name -> its elements, file order
};
