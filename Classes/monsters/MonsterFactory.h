#pragma once
// Makes the monster of a wave entry's type code; unknown codes make nothing.
#include "monsters/MonsterPath.h"

class BaseMonster;

class MonsterFactory {
public:
    // The new monster, already walking its first leg, or null (logged) when the code makes nothing or the
    // path cannot be walked. The caller adds it to the map and to the live monster list.
    // A boss takes a copy of the map's route table for its minions.
    static BaseMonster* createByCode(int waveCode, const MonsterPath& path, const MonsterRoutes& routes = {});
    // Whether a code makes a monster at all.
    static bool isSpawnable(int waveCode);
};
