#pragma once
// DXF text for the tests, written as pairs separated by "|": "0|LINE|10|5" is the group 0
// with the value LINE, then group 10 with 5. Lines end in CRLF unless asked otherwise.
#include "formats/CElement.h"
#include "formats/dxf/CDxfReader.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

inline QByteArray DxfText(const char* pairs, const char* lineEnd = "\r\n")
{
    QByteArray s(pairs);
    s.replace('|', lineEnd);
    return s + lineEnd;
}

// A drawing of only an ENTITIES section.
inline QByteArray DxfEntities(const char* pairs, const char* lineEnd = "\r\n")
{
    return DxfText((QByteArray("0|SECTION|2|ENTITIES|") + pairs + "|0|ENDSEC|0|EOF").constData(), lineEnd);
}

// The expected attributes of an element: each name's first value; a null value means the
// element must not carry that name, and a value "~12.5" a number within 0.001 of 12.5.
using DxfExpected = std::vector<std::pair<const char*, const char*>>;

inline void ExpectDxfAttributes(const CElement& e, const DxfExpected& expected, const char* what)
{
    for (const auto& [name, value] : expected) {
        const CAttribute* a = nullptr;
        for (const CAttribute& candidate : e.m_attributes)
            if (candidate.m_strName == QLatin1String(name)) {
                a = &candidate;
                break;
            }
        if (!value) {
            EXPECT_EQ(a, nullptr) << what << ": " << name;
            continue;
        }
        ASSERT_NE(a, nullptr) << what << ": " << name;
        if (value[0] == '~')
            EXPECT_NEAR(a->m_value.toDouble(), QByteArray(value + 1).toDouble(), 1e-3) << what << ": " << name;
        else
            EXPECT_EQ(a->m_value.toStdString(), value) << what << ": " << name;
    }
}
