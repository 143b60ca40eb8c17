// Writes the starter template library: small documents of shapes, labels and flows, one folder
// per type (test-only tool; the previews come from zelto_document_render --preview).
//   zelto_starter_templates FOLDER
//       FOLDER/BPMN/Order Process.qzp, FOLDER/BPMN/Approval.qzp, FOLDER/Flowchart/Decision Flow.qzp
#include "connectors/CConnector.h"
#include "document/CZeltoDoc.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

namespace {

// Common shapes by their kind in the basic-shape category.
enum ShapeKind { kRectangle = 1, kRoundRect = 2, kCircle = 3, kRaceTrack = 6, kRhombus = 7, kDocument = 28 };
constexpr int kSequenceFlow = 158; // a straight flow with its arrowhead

// The box is given by its top left corner and size; BuildPage turns it into edges. `label` must
// point to a string, since its first character is read for every node, and an empty one means the
// shape gets no text.
struct Node {
    int kind;
    int x, y, w, h;
    const char* label;
    COLORREF fill;
    float line;
};

// Both ends are positions in the node array of the same template and are used unchecked, so
// inserting or reordering nodes means renumbering the links.
struct Link {
    int from, to;
};

// The spans only refer to the constant arrays below, which last for the whole run.
struct StarterTemplate {
    const char* folder;
    const char* name;
    std::span<const Node> nodes;
    std::span<const Link> links;
};

constexpr COLORREF kEvent = RGB(220, 240, 220);
constexpr COLORREF kTask = RGB(220, 232, 250);
constexpr COLORREF kGate = RGB(252, 240, 200);

constexpr Node kOrderNodes[] = {
    {kCircle, 20, 170, 50, 50, "", kEvent, 2.0f},
    {kRoundRect, 110, 145, 140, 100, "Receive Order", kTask, 2.0f},
    {kRhombus, 290, 145, 110, 100, "In stock?", kGate, 2.0f},
    {kRoundRect, 450, 40, 140, 90, "Ship Order", kTask, 2.0f},
    {kRoundRect, 450, 260, 140, 90, "Order Stock", kTask, 2.0f},
    {kCircle, 660, 160, 50, 50, "", kEvent, 5.0f},
};
// After the rhombus (2) the flow splits: straight to "Ship Order" (3), or through "Order Stock"
// (4), which leads back to 3 before the closing circle (5).
constexpr Link kOrderLinks[] = {{0, 1}, {1, 2}, {2, 3}, {3, 5}, {2, 4}, {4, 3}};

constexpr Node kApprovalNodes[] = {
    {kCircle, 20, 220, 50, 50, "", kEvent, 2.0f},
    {kRoundRect, 100, 195, 130, 100, "Submit Request", kTask, 2.0f},
    {kRoundRect, 260, 195, 130, 100, "Review", kTask, 2.0f},
    {kRhombus, 420, 195, 110, 100, "Approved?", kGate, 2.0f},
    {kRoundRect, 570, 80, 130, 90, "Notify Approval", kTask, 2.0f},
    {kRoundRect, 570, 320, 130, 90, "Notify Rejection", kTask, 2.0f},
    {kCircle, 730, 220, 50, 50, "", kEvent, 5.0f},
};
constexpr Link kApprovalLinks[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 6}, {5, 6}};

constexpr Node kDecisionNodes[] = {
    {kRaceTrack, 60, 40, 180, 70, "Start", kEvent, 2.0f},
    {kRectangle, 60, 160, 180, 90, "Gather Data", kTask, 2.0f},
    {kRhombus, 70, 300, 160, 120, "Complete?", kGate, 2.0f},
    {kDocument, 60, 470, 180, 100, "Write Report", kTask, 2.0f},
    {kRaceTrack, 60, 620, 180, 70, "End", kEvent, 2.0f},
};
constexpr Link kDecisionLinks[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};

constexpr StarterTemplate kTemplates[] = {
    {"BPMN", "Order Process", kOrderNodes, kOrderLinks},
    {"BPMN", "Approval", kApprovalNodes, kApprovalLinks},
    {"Flowchart", "Decision Flow", kDecisionNodes, kDecisionLinks},
};

// A flow leaves the side of its source that faces its target and enters the facing side of the
// target: left and right when they lie more apart across than down, else top and bottom.
std::pair<CPoint, CPoint> FlowEnds(const CRect& a, const CRect& b)
{
    const CPoint ca((a.left + a.right) / 2, (a.top + a.bottom) / 2);
    const CPoint cb((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    // A tie counts as across. In the order template, 2 to 3 has centres (345, 195) and (520, 85),
    // 175 across and 110 up, so it runs from (400, 195) to (450, 85). 4 to 3 has equal x, so it
    // leaves the top at (520, 260) and enters the bottom at (520, 130).
    if (std::abs(cb.x - ca.x) >= std::abs(cb.y - ca.y))
        return cb.x >= ca.x ? std::pair{CPoint(a.right, ca.y), CPoint(b.left, cb.y)}
                            : std::pair{CPoint(a.left, ca.y), CPoint(b.right, cb.y)};
    return cb.y >= ca.y ? std::pair{CPoint(ca.x, a.bottom), CPoint(cb.x, b.top)}
                        : std::pair{CPoint(ca.x, a.top), CPoint(cb.x, b.bottom)};
}

// Stamps the object with the page's index and current layer before listing it, so shapes, labels
// and flows all land on the same layer.
void Append(CZeltoView& page, CDiagramObject* o)
{
    o->m_nPage = page.m_nPageIndex;
    o->m_nLayer = page.m_nCurrentLayer;
    page.m_objects.AddTail(o);
}

// One page: each node as a shape with its label above it, then the flows between them.
void BuildPage(CZeltoView& page, const StarterTemplate& t)
{
    // Holds one entry per node and no labels, so a link's index finds its shape. That is why the
    // shape is pushed before an empty label skips the rest of the loop.
    std::vector<CDiagramObject*> shapes;
    for (const Node& n : t.nodes) {
        auto* shape = new CDrawObject(4, 1, n.kind, n.line, 0, RGB(40, 60, 90), TRUE, n.fill, n.x, n.y, n.x + n.w,
                                      n.y + n.h);
        Append(page, shape);
        shapes.push_back(shape);
        if (*n.label == '\0')
            continue;
        auto* label = new CTextObject;
        // A band 28 high around the middle of the shape, inset by 6 at each side: "Receive Order"
        // at 110, 145, sized 140 x 100, gets 116..244 by 181..209.
        label->m_rcBounds = CRect(n.x + 6, n.y + n.h / 2 - 14, n.x + n.w - 6, n.y + n.h / 2 + 14);
        label->m_strText = CString(QString::fromLatin1(n.label));
        label->m_nAlign = 1;
        label->m_nFontSize = 14;
        Append(page, label);
    }
    // Flows wait until every shape exists, because a link needs both of its shapes and may point
    // back to an earlier node, as {4, 3} does.
    for (const Link& l : t.links) {
        const auto [from, to] = FlowEnds(shapes[size_t(l.from)]->m_rcBounds, shapes[size_t(l.to)]->m_rcBounds);
        CPoint ends[2] = {from, to};
        Append(page, new CConnector(ends, 2, 0, kSequenceFlow, shapes[size_t(l.from)], shapes[size_t(l.to)]));
    }
}

bool WriteTemplate(const QDir& root, const StarterTemplate& t, QTextStream& err)
{
    CZeltoDoc doc;
    CZeltoView& page = *doc.GetPage(0);
    // The page belongs to the local `doc`, so the global view pointer is borrowed for building
    // only and put back before this function returns; otherwise it would point at a destroyed
    // page.
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = &page;
    page.m_strPageName = CString(QStringLiteral("Page 1"));
    BuildPage(page, t);
    g_pActiveView = previous;
    const QString folder = root.filePath(QString::fromLatin1(t.folder));
    const QString path = QDir(folder).filePath(QString::fromLatin1(t.name) + QStringLiteral(".qzp"));
    // mkpath also succeeds for a folder that already exists, so both BPMN templates can share one.
    // If it fails, no write is tried.
    if (!QDir().mkpath(folder) || !doc.WriteDocumentFile(CString(path))) {
        err << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform when constructed. A platform set
    // by the caller is kept; an unset or empty one becomes "offscreen", so no display is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: zelto_starter_templates FOLDER\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Stops at the first template that fails with exit code 1, leaving those already written in
    // place; a wrong argument count gives 2.
    for (const StarterTemplate& t : kTemplates)
        if (!WriteTemplate(root, t, err))
            return 1;
    return 0;
}
