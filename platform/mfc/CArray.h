#pragma once
// A growable array with the framework's calls. Out-of-range access reports failure instead of
// throwing: GetAt gives a default value, SetAt/InsertAt/RemoveAt return false and change
// nothing, ElementAt and [] outside the array give a scratch element that nothing reads.
#include <cstddef>
#include <vector>

template <class T, class ARG = const T&>
class CArray {
public:
    CArray() = default;

    int GetSize() const { return int(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetSize(); }

    // Resizes; new elements are default values. A negative size is refused.
    bool SetSize(int size, int growBy = -1)
    {
        (void)growBy;
        if (size < 0)
            return false;
        m_items.resize(size_t(size));
        return true;
    }
    void RemoveAll() { m_items.clear(); }
    void FreeExtra() { m_items.shrink_to_fit(); }

    T GetAt(int index) const { return IsValidIndex(index) ? m_items[size_t(index)] : T{}; }
    bool SetAt(int index, ARG value)
    {
        if (!IsValidIndex(index))
            return false;
        m_items[size_t(index)] = value;
        return true;
    }
    T& ElementAt(int index)
    {
        if (IsValidIndex(index))
            return m_items[size_t(index)];
        m_scratch = T{};
        return m_scratch;
    }
    T& operator[](int index) { return ElementAt(index); }
    T operator[](int index) const { return GetAt(index); }
    const T* GetData() const { return m_items.data(); }
    T* GetData() { return m_items.data(); }

    // Sets the element, growing the array when index is past the end; negative is refused.
    bool SetAtGrow(int index, ARG value)
    {
        if (index < 0)
            return false;
        if (index >= GetSize())
            m_items.resize(size_t(index) + 1);
        m_items[size_t(index)] = value;
        return true;
    }
    // Appends and returns the new element's index.
    int Add(ARG value)
    {
        m_items.push_back(value);
        return GetSize() - 1;
    }
    // Appends every element of other; returns the index of the first appended one.
    int Append(const CArray& other)
    {
        const int first = GetSize();
        const std::vector<T> copy = other.m_items; // other may be this array
        m_items.insert(m_items.end(), copy.begin(), copy.end());
        return first;
    }
    void Copy(const CArray& other)
    {
        if (&other != this)
            m_items = other.m_items;
    }
    // Inserts count copies at index; an index past the end grows the array first.
    bool InsertAt(int index, ARG value, int count = 1)
    {
        if (index < 0 || count < 0)
            return false;
        if (index > GetSize())
            m_items.resize(size_t(index));
        const T copy = value; // value may refer into this array
        m_items.insert(m_items.begin() + index, size_t(count), copy);
        return true;
    }
    // Removes count elements from index; refused unless all of them exist.
    bool RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count < 0 || index > GetSize() - count)
            return false;
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
        return true;
    }

private:
    std::vector<T> m_items;
    T m_scratch{};
};
