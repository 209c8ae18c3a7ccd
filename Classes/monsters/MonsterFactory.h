#pragma once
// Makes the monster of a wave entry's type code. Codes whose kinds are not built yet (bosses and the
// monsters with behaviour of their own) and unknown codes make nothing.
#include "monsters/MonsterPath.h"

class BaseMonster;

class MonsterFactory {
public:
    // The new monster, already walking its first leg, or null (logged) when the code makes nothing or the
    // path cannot be walked. The caller adds it to the map and to the live monster list.
    static BaseMonster* createByCode(int waveCode, const MonsterPath& path);
    // Whether a code makes a monster at all.
    static bool isSpawnable(int waveCode);
};
