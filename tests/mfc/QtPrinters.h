#pragma once
// Readable failure output for Qt and MFC strings.
#include "platform/mfc/CString.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const CString& s, std::ostream* os) { PrintTo(s.ToQString(), os); }
