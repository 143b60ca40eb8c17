#pragma once
// Damage done to a fixture's bytes by the mutation tests, from a small generator of our own
// so that every run tries the same variants.
#include <QByteArray>

#include <cstdint>

struct Lcg {
    uint32_t state;
    uint32_t Next() { return state = state * 1664525u + 1013904223u; }
    int Below(int n) { return n > 0 ? int((Next() >> 8) % uint32_t(n)) : 0; }
};

// The mutations every reader must survive.
enum class CommonMutation { FlipBytes, CutShort, RepeatPiece, LongNumber };

inline void ApplyMutation(CommonMutation kind, QByteArray& s, Lcg& rng)
{
    switch (kind) {
    case CommonMutation::FlipBytes:
        for (int k = 0; k < 4 && !s.isEmpty(); ++k)
            s[rng.Below(int(s.size()))] = char(rng.Below(256));
        break;
    case CommonMutation::CutShort: s.truncate(rng.Below(int(s.size()) + 1)); break;
    case CommonMutation::RepeatPiece: {
        const int at = rng.Below(int(s.size()));
        const QByteArray piece = s.mid(at, 1 + rng.Below(40));
        s.insert(at, piece.repeated(1 + rng.Below(200)));
        break;
    }
    case CommonMutation::LongNumber: s.insert(rng.Below(int(s.size())), QByteArray(5000, '9')); break;
    }
}
