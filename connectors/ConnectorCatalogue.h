#pragma once
// The connector types: which exist, their family and the library name they are offered under,
// and the type lists the routing, placement, hit-test and drag rules read.
#include <cstdint>
#include <initializer_list>
#include <span>

// One type or a closed range of types.
struct TypeSpan {
    int16_t from;
    int16_t to;
    constexpr TypeSpan(int v) : from(int16_t(v)), to(int16_t(v)) {}
    constexpr TypeSpan(int a, int b) : from(int16_t(a)), to(int16_t(b)) {}
};

constexpr bool InSpans(std::span<const TypeSpan> spans, int32_t type)
{
    for (const TypeSpan& s : spans)
        if (type >= s.from && type <= s.to)
            return true;
    return false;
}

constexpr bool IsOneOf(int32_t v, std::initializer_list<int32_t> values)
{
    for (int32_t x : values)
        if (v == x)
            return true;
    return false;
}

enum class ConnectorFamily : uint8_t {
    General,
    Dimension,
    Bpmn,
    Relation,
    EntityRelationship,
    Orm,
    MarkerLeader,
};

// One row of the catalogue: a range of types, their family, the number of route points a new
// route gets (0: all given points; -1: by (type - 251) mod 3, giving 4, 4, 2) and the library
// name (empty: not offered).
struct ConnectorTypeInfo {
    int16_t nFirst;
    int16_t nLast;
    ConnectorFamily family;
    int8_t nRoutePoints;
    const char* pszName;
};

// The catalogue rows in type order.
std::span<const ConnectorTypeInfo> ConnectorCatalogue();
// The row of `type`; null for a type that does not exist (outside 102..292 and the gaps
// 141..150, 175..179, 204, 205, 237..250).
const ConnectorTypeInfo* FindConnectorType(int32_t type);
inline bool IsConnectorType(int32_t type) { return FindConnectorType(type) != nullptr; }
// Dimension lines never attach to objects.
constexpr bool IsDimensionType(int32_t type) { return type >= 120 && type <= 140; }
