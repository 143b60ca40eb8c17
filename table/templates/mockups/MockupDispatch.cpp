// The mock-up dispatch: the platform of the kind paints its shapes, then its texts on top.
#include "table/CTableObject.h"

namespace {

using Pass = void (CTableObject::*)(Gdiplus::Graphics*);

// One span of table kinds, both ends included, with the two passes that paint it.
struct PlatformRange {
    int32_t first, last;
    Pass shapes, texts;
};

// The ranges don't overlap, so their order doesn't matter. Kinds 1159 and 1160 fall between the
// last two and paint nothing.
constexpr PlatformRange kPlatforms[] = {
    {1031, 1080, &CTableObject::DrawAppleMockupShapes, &CTableObject::DrawAppleMockupTexts},
    {1081, 1110, &CTableObject::DrawAndroidMockupShapes, &CTableObject::DrawAndroidMockupTexts},
    {1111, 1158, &CTableObject::DrawWindowsMockupShapes, &CTableObject::DrawWindowsMockupTexts},
    {1161, 1190, &CTableObject::DrawWebMockupShapes, &CTableObject::DrawWebMockupTexts},
};

} // namespace

void CTableObject::DrawWireFrame(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    // Both passes run on the same graphics, so swapping the two calls would let shapes cover the
    // texts.
    for (const PlatformRange& p : kPlatforms)
        if (m_nTableKind >= p.first && m_nTableKind <= p.last) {
            (this->*p.shapes)(pGraphics);
            (this->*p.texts)(pGraphics);
            return;
        }
}
