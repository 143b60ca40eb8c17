#include "platform/gdi/CGdiObject.h"

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (m_hObject || !object)
        return FALSE;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return TRUE;
}

BOOL CGdiObject::CreateStockObject(int index)
{
    if (m_hObject)
        return FALSE;
    m_hObject = GetStockObject(index);
    return m_hObject != nullptr;
}

BOOL CGdiObject::Adopt(GdiObject* object)
{
    if (m_hObject) {
        ::DeleteObject(object);
        return FALSE;
    }
    m_hObject = object;
    return TRUE;
}
