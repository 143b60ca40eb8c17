#include "platform/mfc/Guid.h"

#include <QUuid>

namespace {

RPC_STATUS RandomUuid(UUID* uuid)
{
    const QUuid q = QUuid::createUuid();
    uuid->Data1 = q.data1;
    uuid->Data2 = q.data2;
    uuid->Data3 = q.data3;
    for (int i = 0; i < 8; ++i)
        uuid->Data4[i] = q.data4[i];
    return RPC_S_OK;
}

UuidGenerator& Generator()
{
    static UuidGenerator generator;
    return generator;
}

}

RPC_STATUS UuidCreate(UUID* uuid)
{
    UUID scratch;
    UUID* target = uuid ? uuid : &scratch;
    const UuidGenerator& generator = Generator();
    return generator ? generator(target) : RandomUuid(target);
}

void SetUuidGenerator(UuidGenerator generator)
{
    Generator() = std::move(generator);
}
