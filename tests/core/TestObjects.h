#pragma once
// A concrete page object for the base-class tests: built as every derived class is (base
// constructor, then a new identifier), drawing nothing.
#include "core/CDiagramObject.h"
#include "core/ObjectId.h"

class TestObject : public CDiagramObject {
public:
    explicit TestObject(int32_t nKind = OBJ_SHAPE)
    {
        m_strId = NewGuidString();
        m_nKind = nKind;
    }
    TestObject(const TestObject& src) : CDiagramObject(src) { m_strId = NewGuidString(); }

    void Draw(CDC*) override { ++m_nDraws; }

    int m_nDraws = 0;
};
