#include "libraries/ShapeLibraryPage.h"

namespace {
constexpr int32_t kAny = ShapeLibraryPage::kAnyPage;

// Group, page id, caption, pictures, strips; in the order of the library's groups.
constexpr ShapeLibraryPage kPages[] = {
    {2, 0, u"Dimension", 21, {1428}},
    {2, 1, u"Connector", 16, {1364}},
    {3, kAny, u"Curve", 12, {1363}},
    {4, 1, u"Common Shape", 30, {1362}},
    {4, 2, u"Block Arrowhead", 30, {1366}},
    {4, 3, u"Star Shape", 28, {1365}},
    {4, 4, u"Banner", 12, {1367}},
    {4, 5, u"Swirl", 30, {1109}},
    {4, 6, u"Plant", 28, {1369}},
    {4, 10, u"Symbol", 30, {1370}},
    {4, 31, u"Cause and Effect", 15, {1379}},
    {4, 59, u"Shield", 16, {1423}},
    {4, 72, u"Callout", 18, {1585}},
    {5, 10, nullptr, 12, {1363}},
    {6, 11, u"Wall and Window", 35, {1401}},
    {6, 12, u"Furniture", 31, {1402}},
    {6, 13, u"Kitchen and Bathroom", 33, {1403}},
    {6, 15, u"Office Layout", 40, {1404}},
    {6, 16, u"Electrical", 31, {1405}},
    {6, 17, u"Building Core", 28, {1406}},
    {6, 18, u"Plant", 20, {1407}},
    {7, 61, u"Network-Computers", 18, {1430}},
    {7, 62, u"Network-Hub and Switchers", 15, {1431}},
    {7, 63, u"Network-Accessory", 13, {1432}},
    {8, 48, u"2D Geometry", 15, {1652}},
    {8, 49, u"3D Geometry", 22, {1422}},
    {8, 50, u"Math Curve", 30, {1653}},
    {8, 52, u"ElectroMagnetism", 30, {1663}},
    {8, 53, u"Electric Circuit", 33, {1664}},
    {8, 54, u"Optics", 26, {1662}},
    {8, 55, u"Molecule", 42, {1655}},
    {8, 56, u"Chemical Formula", 36, {1657}},
    {8, 57, u"Laboratory Equipment", 30, {1660}},
    {8, 58, u"Laboratory Equipment", 45, {1656}},
    {8, 121, u"Mechanics", 51, {1661}},
    {8, 122, u"Math Symbol", 45, {1650}},
    {8, 123, u"Greek Alphabet", 51, {1654}},
    {8, 124, u"3D Structure", 27, {1659}},
    {8, 126, u"Biology", 20, {1665}},
    {9, 19, u"Flowchart", 35, {391}},
    {9, 20, u"SDL Diagram", 27, {1411}},
    {9, 21, u"Data Flow", 22, {1412}},
    {9, 28, u"Audit Diagram", 35, {1420}},
    {9, 29, u"Organization Chart", 16, {1372}},
    {9, 30, u"MindMap", 20, {1040}},
    {9, 32, u"EPC Diagram", 20, {1426}},
    {9, 33, u"FTA Diagram", 16, {1425}},
    {9, 34, u"TQM Diagram", 29, {1424}},
    {9, 35, u"VSM Diagram", 45, {1427}},
    {9, 36, u"Common Shape", 18, {1583}},
    {9, 37, u"Common Shape", 24, {1601}},
    {9, 38, u"Circular Chart", 18, {1421}},
    {9, 39, u"Marketing Chart", 20, {1589}},
    {9, 40, u"Marketing Chart", 20, {1590}},
    {9, 41, u"Marketing Chart", 9, {1591}},
    {9, 42, u"Marketing Chart", 10, {1592}},
    {9, 43, u"Marketing Chart", 13, {1593}},
    {9, 44, u"Marketing Chart", 10, {1594}},
    {9, 45, u"Marketing Chart", 3, {1595}},
    {10, 6, nullptr, 12, {1363}},
    {11, 0, u"2D Chart", 22, {1399}},
    {11, 1, u"3D Chart", 25, {1400}},
    {12, 22, u"BPMN-Activities", 30, {1414}},
    {12, 23, u"BPMN-Shapes", 25, {1415}},
    {12, 24, u"BPMN-Events", 51, {1416}},
    {12, 25, u"BPMN-connectors", 24, {1419}},
    {12, 26, u"BPMN-Getways", 8, {1418}},
    {12, 27, u"BPMN", 138, {1414, 1415, 1416, 1418, 1419}},
    {12, 84, u"Chen ERD", 22, {1612}},
    {12, 85, u"Martin ERD", 18, {1614}},
    {12, 86, u"Express-G", 20, {1616}},
    {12, 87, u"Entity Relationship Diagram", 21, {1613}},
    {12, 88, u"Object Relationship Diagram", 12, {1615}},
    {12, 89, u"ORM", 25, {1617}},
    {12, 90, u"Requirement Diagram", 41, {1637}},
    {12, 91, u"UML Class Diagram", 36, {1618}},
    {12, 92, u"UML Object Diagram", 23, {1619}},
    {12, 93, u"UML Component Diagram", 29, {1620}},
    {12, 94, u"UML Deployment Diagram", 26, {1621}},
    {12, 95, u"UML Use Case Diagram", 21, {1622}},
    {12, 96, u"UML Activity Diagram", 33, {1623}},
    {12, 97, u"UML State Machine Diagram", 26, {1624}},
    {12, 98, u"UML Communication Diagram", 23, {1626}},
    {12, 99, u"UML Sequence Diagram", 21, {1625}},
    {12, 100, u"UML Composite Structure Diagram", 36, {1627}},
    {12, 101, u"UML Interaction Overview Diagram", 14, {1628}},
    {12, 102, u"UML Timing Diagram", 10, {1629}},
    {12, 103, u"UML Package Diagram", 24, {1630}},
    {12, 104, u"UML Profile Diagram", 23, {1634}},
    {12, 105, u"SysML Requirement Diagram", 36, {1636}},
    {12, 106, u"SysML Use Case Diagram", 21, {1622}},
    {12, 107, u"SysML Activity Diagram", 33, {1623}},
    {12, 108, u"SysML State Machine Diagram", 26, {1624}},
    {12, 109, u"SysML Sequence Diagram", 21, {1625}},
    {12, 110, u"SysML Block Definition Diagram", 51, {1633}},
    {12, 111, u"SysML Internal Block Diagram", 36, {1631}},
    {12, 112, u"SysML Parametic Diagram", 39, {1635}},
    {12, 113, u"SysML Package Diagram", 24, {1630}},
    {13, kAny, u"Table", 23, {1473}},
    {14, 0, nullptr, 20, {1540}},
    {14, 1, nullptr, 21, {1481}},
    {14, 2, nullptr, 12, {1541}},
    {15, 67, u"3D Direction Map", 44, {1436}},
    {15, 68, u"3D Direction Map", 28, {1600}},
    {15, 73, u"Asia", 29, {1587}},
    {15, 74, u"Africa", 5, {1588}},
    {15, 75, u"North America", 5, {1598}},
    {15, 76, u"South America", 7, {1429}},
    {15, 77, u"Oceania", 2, {1586}},
    {15, 78, u"Eroup", 44, {1437}},
    {15, 79, u"World map", 9, {1435}},
    {15, 80, u"World map", 3, {1599}},
    {17, kAny, u"Calendar", 15, {1479}},
    {18, 81, nullptr, 12, {1363}},
    {18, 82, u"QFD", 36, {1607}},
    {18, 83, u"Decision Tree", 10, {1608}},
    {18, 118, u"Gantt Chart", 3, {1645}},
    {18, 119, u"Timeline", 24, {1648}},
    {18, 120, u"PertChart", 18, {1649}},
    {19, 114, u"Apple", 48, {1641}},
    {19, 115, u"Android", 30, {1642}},
    {19, 116, u"Windows Dialog", 48, {1643}},
    {19, 117, u"Windows Dialog", 48, {1644}},
};

constexpr int32_t kCurveStrips[] = {kCurveStrip};

constexpr int StripCount(const ShapeLibraryPage& page)
{
    int n = 0;
    while (n < ShapeLibraryPage::kMaxStrips && page.anStrips[n] != 0)
        ++n;
    return n;
}

// Every page's pictures are the sum of its strips' pictures, checked where the strips are
// drawn; here only that every row names at least one strip.
constexpr bool EveryPageHasAStrip()
{
    for (const ShapeLibraryPage& page : kPages)
        if (StripCount(page) == 0 || page.nItems <= 0)
            return false;
    return true;
}
static_assert(EveryPageHasAStrip());
}

std::span<const ShapeLibraryPage> ShapeLibraryPages() { return kPages; }

const ShapeLibraryPage* FindShapeLibraryPage(int32_t group, int32_t page)
{
    for (const ShapeLibraryPage& row : kPages)
        if (row.nGroup == group && (row.nPage == page || row.nPage == kAny))
            return &row;
    return nullptr;
}

std::span<const int32_t> ShapeLibraryStrips(int32_t group, int32_t page)
{
    const ShapeLibraryPage* row = FindShapeLibraryPage(group, page);
    if (!row)
        return kCurveStrips;
    return std::span<const int32_t>(row->anStrips, size_t(StripCount(*row)));
}
