#include "platform/mfc/Guid.h"

#include <QRandomGenerator>

#include <array>
#include <random>

namespace {

// Every object gets an identifier, so a document of many thousands asks for as many: one
// generator per thread, seeded once from the system's source, instead of a kernel call each.
std::mt19937_64& ThreadGenerator()
{
    thread_local std::mt19937_64 generator = [] {
        std::array<uint32_t, 16> words{};
        QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
        std::seed_seq seed(words.begin(), words.end());
        return std::mt19937_64(seed);
    }();
    return generator;
}

// A random (version 4) GUID.
RPC_STATUS RandomUuid(UUID* uuid)
{
    std::mt19937_64& random = ThreadGenerator();
    const uint64_t high = random(), low = random();
    uuid->Data1 = DWORD(high >> 32);
    uuid->Data2 = WORD(high >> 16);
    uuid->Data3 = WORD((high & 0x0FFF) | 0x4000);
    for (int i = 0; i < 8; ++i)
        uuid->Data4[i] = BYTE(low >> (56 - 8 * i));
    uuid->Data4[0] = BYTE((uuid->Data4[0] & 0x3F) | 0x80);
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
