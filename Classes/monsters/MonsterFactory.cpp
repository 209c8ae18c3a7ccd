/*
 * Turns a wave entry's type code into a monster by searching one constant table that pairs codes
 * with maker functions. Two template makers give the createMonster functions a common signature,
 * so ordinary kinds and bosses share the table and the call. Both public functions use the same
 * search, so a code counts as spawnable exactly when it has a maker.
 */
#include "monsters/MonsterFactory.h"

#include "engine/base/Log.h"
#include "monsters/Blazefang.h"
#include "monsters/Boss_Canibal.h"
#include "monsters/Boss_Efreeti.h"
#include "monsters/Broodguard.h"
#include "monsters/Canibal.h"
#include "monsters/Elite.h"
#include "monsters/Executioner.h"
#include "monsters/Fallen.h"
#include "monsters/Gorilla.h"
#include "monsters/Hunter.h"
#include "monsters/Immortal.h"
#include "monsters/Munra.h"
#include "monsters/Myrmidon.h"
#include "monsters/Nightscale.h"
#include "monsters/Priest.h"
#include "monsters/Quetzal.h"
#include "monsters/Raider.h"
#include "monsters/Scorpion.h"
#include "monsters/Shaman.h"
#include "monsters/Shield.h"
#include "monsters/Thug.h"
#include "monsters/Tremor.h"
#include "monsters/WaspHornet.h"
#include "monsters/WaspQueen.h"
#include "monsters/WingRider.h"
#include "monsters/Wolf.h"

namespace {

using Maker = BaseMonster* (*)(const MonsterPath&, const MonsterRoutes&);

// Drops the route table so that a createMonster taking the path alone fits the Maker signature.
template <class T> BaseMonster* make(const MonsterPath& path, const MonsterRoutes&) {
    return T::createMonster(path);
}

// The bosses take the whole route table for their minions.
template <class T> BaseMonster* makeBoss(const MonsterPath& path, const MonsterRoutes& routes) {
    return T::createMonster(path, routes);
}

struct SpawnRow {
    int waveCode;
    Maker maker;
};

// The search compares codes, so the order of rows is free, but the codes must differ: of two equal
// ones the first row would win. A new kind needs its row here even when the roster already has
// one, or its code makes nothing.
constexpr SpawnRow kSpawnTable[] = {
    {Thug::kWaveCode, make<Thug>},
    {Raider::kWaveCode, make<Raider>},
    {Wolf::kWaveCode, make<Wolf>},
    {Immortal::kWaveCode, make<Immortal>},
    {Fallen::kWaveCode, make<Fallen>},
    {WaspHornet::kWaveCode, make<WaspHornet>},
    {WaspQueen::kWaveCode, make<WaspQueen>},
    {Scorpion::kWaveCode, make<Scorpion>},
    {Tremor::kWaveCode, make<Tremor>},
    {Munra::kWaveCode, make<Munra>},
    {Executioner::kWaveCode, make<Executioner>},
    {Canibal::kWaveCode, make<Canibal>},
    {Gorilla::kWaveCode, make<Gorilla>},
    {Hunter::kWaveCode, make<Hunter>},
    {Priest::kWaveCode, make<Priest>},
    {Shaman::kWaveCode, make<Shaman>},
    {Shield::kWaveCode, make<Shield>},
    {WingRider::kWaveCode, make<WingRider>},
    {Blazefang::kWaveCode, make<Blazefang>},
    {Broodguard::kWaveCode, make<Broodguard>},
    {Elite::kWaveCode, make<Elite>},
    {Myrmidon::kWaveCode, make<Myrmidon>},
    {Nightscale::kWaveCode, make<Nightscale>},
    {Quetzal::kWaveCode, make<Quetzal>},
    {Boss_Efreeti::kWaveCode, makeBoss<Boss_Efreeti>},
    {Boss_Canibal::kWaveCode, makeBoss<Boss_Canibal>},
};

// Code 1, for example, fails against Thug's 0 and matches Raider's row. The pointer refers to the
// static table, so it stays valid and nobody frees it.
const SpawnRow* findRow(int waveCode) {
    for (const SpawnRow& row : kSpawnTable)
        if (row.waveCode == waveCode) return &row;
    return nullptr;
}

} // namespace

bool MonsterFactory::isSpawnable(int waveCode) {
    return findRow(waveCode) != nullptr;
}

BaseMonster* MonsterFactory::createByCode(int waveCode, const MonsterPath& path, const MonsterRoutes& routes) {
    const SpawnRow* row = findRow(waveCode);
    // The maker is called through the row, so this check must come first. The caller has to be
    // ready for null.
    if (!row) {
        engine::Log::debug("monster code %d is unknown; nothing is made", waveCode);
        return nullptr;
    }
    return row->maker(path, routes);
}
