#include "images/ImageKind.h"

#include "images/CImageObject.h"
#include "view/CommandTests.h"

namespace {
ObjectFacts ImageFacts(const CDiagramObject& object)
{
    ObjectFacts facts;
    if (const auto* image = dynamic_cast<const CImageObject*>(&object)) {
        facts.bHasPicture = image->m_pImage != nullptr;
        facts.nImageType = image->m_nImageType;
    }
    return facts;
}
}

void RegisterImageKind() { SetObjectFactsReader(OBJ_IMAGE, &ImageFacts); }
