#pragma once
// The last few results of a costly pure computation, by an exact key of raw words: a page
// paints many shapes whose brushes share colours and blends, and their ramps are the same.
#include <QHashFunctions>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace Gdiplus {

// The words of a key: floats and doubles by bit pattern, so that only identical inputs share a
// result.
class CacheKey {
public:
    void Add(uint32_t v) { m_words.push_back(v); }
    void Add(float v) { m_words.push_back(std::bit_cast<uint32_t>(v)); }
    void Add(double v)
    {
        const auto bits = std::bit_cast<uint64_t>(v);
        m_words.push_back(uint32_t(bits));
        m_words.push_back(uint32_t(bits >> 32));
    }
    template <typename T>
    void AddAll(const std::vector<T>& values)
    {
        Add(uint32_t(values.size()));
        for (const T& v : values)
            Add(v);
    }
    // Empties the key, keeping its room, so that a key reused for lookups allocates nothing.
    void Clear() { m_words.clear(); }
    const std::vector<uint32_t>& Words() const { return m_words; }
    size_t Bytes() const { return m_words.size() * sizeof(uint32_t); }
    bool operator==(const CacheKey&) const = default;

private:
    std::vector<uint32_t> m_words;
};

// A key's hash for tables, `seed` giving independent ones.
inline size_t HashOf(const CacheKey& key, size_t seed = 0)
{
    return qHashBits(key.Words().data(), key.Bytes(), seed);
}

template <typename Value, int Size = 8>
class RecentCache {
public:
    // The stored value for `key`, or `make()` stored over the oldest entry.
    template <typename Make>
    const Value& Get(const CacheKey& key, Make&& make)
    {
        for (int i = 0; i < m_used; ++i)
            if (m_entries[size_t(i)].key == key)
                return m_entries[size_t(i)].value;
        Entry& e = m_entries[size_t(m_next)];
        e.key = key;
        e.value = make();
        m_next = (m_next + 1) % Size;
        if (m_used < Size)
            ++m_used;
        return e.value;
    }

private:
    struct Entry {
        CacheKey key;
        Value value{};
    };
    std::array<Entry, Size> m_entries{};
    int m_next = 0;
    int m_used = 0;
};

} // namespace Gdiplus
