#pragma once
// What every DXF entity may carry besides its geometry: layer, linetype, colour and the
// groups that have no effect on the import.
#include <QString>

#include <cstdint>

class DxfPairReader;

struct DxfEntityProps {
    QString szLayer;
    QString szLinetype = QStringLiteral("BYLAYER");
    int32_t nColor = 256;
    float fLinetypeScale = 1.0f;
    int32_t nVisibility = 0;
    int32_t nGroup92 = 0;

    void Reset() { *this = DxfEntityProps(); }
    // Takes the current pair when it is a common group; any other group has no effect.
    void ReadGroup(const DxfPairReader& pair);
};

// The page objects' dash style of a DXF linetype name (compared without regard to case).
int32_t DxfLinetypeToDashStyle(const QString& name);
