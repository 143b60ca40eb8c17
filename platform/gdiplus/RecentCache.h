#pragma once
// The last few results of a costly pure computation, by an exact key of raw words: a page
// paints many shapes whose brushes share colours and blends, and their ramps are the same.
#include <QHash>
#include <QHashFunctions>

#include <algorithm>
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

// The calling thread's key for the look-ups of `Owner`, reused so that a look-up allocates
// nothing. Out of line: inlined, the compiler asks the thread's storage for its address again
// at every word added.
template <typename Owner>
[[gnu::noinline]] CacheKey& ThreadKey()
{
    thread_local CacheKey key;
    return key;
}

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

// Values by an exact key and its hash, up to `MaxBytes` of keys and values (`ValueBytes` says
// what a value holds), all dropped when one more would pass it: what a paint made, for the next
// paint that asks for the same.
template <typename Value, size_t MaxBytes, size_t (*ValueBytes)(const Value&)>
class KeyedCache {
public:
    const Value* Find(size_t hash, const CacheKey& key) const
    {
        const auto it = m_entries.constFind(hash);
        return it != m_entries.constEnd() && it->key == key ? &it->value : nullptr;
    }
    const Value& Keep(size_t hash, const CacheKey& key, Value value)
    {
        const size_t bytes = ValueBytes(value) + key.Bytes();
        if (m_bytes + bytes > MaxBytes) {
            m_entries.clear();
            m_bytes = 0;
        }
        if (const auto it = m_entries.constFind(hash); it != m_entries.constEnd())
            m_bytes -= std::min(m_bytes, ValueBytes(it->value) + it->key.Bytes());
        m_bytes += bytes;
        return m_entries.insert(hash, Entry{key, std::move(value)})->value;
    }

private:
    struct Entry {
        CacheKey key;
        Value value;
    };
    QHash<size_t, Entry> m_entries;
    size_t m_bytes = 0;
};

} // namespace Gdiplus
