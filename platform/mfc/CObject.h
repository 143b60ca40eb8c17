#pragma once
// Root of the objects kept in the framework's collections: only a virtual destructor, so
// an owner can delete through a base pointer. No run-time class information, no serialisation.
class CObject {
public:
    virtual ~CObject() = default;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
