#pragma once
// A concrete page object for the base-class tests: a kind, an identifier and nothing drawn.
#include "core/CDiagramObject.h"

class TestObject : public CDiagramObject {
public:
    explicit TestObject(int32_t nKind = OBJ_SHAPE, const char* id = "{test}")
    {
        m_nKind = nKind;
        m_strId = id;
    }
    TestObject(const TestObject& src) : CDiagramObject(src) { m_strId = src.m_strId + CString("-copy"); }

    void Draw(CDC*) override { ++m_nDraws; }

    int m_nDraws = 0;
};
