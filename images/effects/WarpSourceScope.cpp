#include "images/effects/WarpSourceScope.h"

#include "platform/gdiplus/Bitmap.h"

namespace {
WarpSourceScope* g_scope = nullptr;

QImage Decode(const QString& path)
{
    const Gdiplus::Bitmap bitmap(path);
    const QImage* native = bitmap.GetNativeImage();
    return native ? native->convertToFormat(QImage::Format_ARGB32) : QImage();
}
}

WarpSourceScope::WarpSourceScope() : m_previous(g_scope) { g_scope = this; }

WarpSourceScope::~WarpSourceScope() { g_scope = m_previous; }

QImage WarpSourceScope::Source(const QString& path)
{
    if (!g_scope)
        return Decode(path);
    auto it = g_scope->m_sources.constFind(path);
    if (it == g_scope->m_sources.constEnd())
        it = g_scope->m_sources.insert(path, Decode(path));
    return *it;
}

int WarpSourceScope::Decoded() { return g_scope ? int(g_scope->m_sources.size()) : 0; }
