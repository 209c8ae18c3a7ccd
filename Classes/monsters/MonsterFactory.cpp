#include "monsters/MonsterFactory.h"

#include "engine/base/Log.h"
#include "monsters/Blazefang.h"
#include "monsters/Broodguard.h"
#include "monsters/Canibal.h"
#include "monsters/Elite.h"
#include "monsters/Executioner.h"
#include "monsters/Gorilla.h"
#include "monsters/Hunter.h"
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
#include "monsters/WingRider.h"
#include "monsters/Wolf.h"

namespace {

// The two bosses' codes; they come with their own kinds later.
constexpr int kGenieBoss = 100;
constexpr int kApeBoss = 101;

using Maker = BaseMonster* (*)(const MonsterPath&);

template <class T> BaseMonster* make(const MonsterPath& path) {
    return T::createMonster(path);
}

struct SpawnRow {
    int waveCode;
    Maker maker;
};

constexpr SpawnRow kSpawnTable[] = {
    {Thug::kWaveCode, make<Thug>},
    {Raider::kWaveCode, make<Raider>},
    {Wolf::kWaveCode, make<Wolf>},
    {Scorpion::kWaveCode, make<Scorpion>},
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
};

const SpawnRow* findRow(int waveCode) {
    for (const SpawnRow& row : kSpawnTable)
        if (row.waveCode == waveCode) return &row;
    return nullptr;
}

} // namespace

bool MonsterFactory::isSpawnable(int waveCode) {
    return findRow(waveCode) != nullptr;
}

BaseMonster* MonsterFactory::createByCode(int waveCode, const MonsterPath& path) {
    const SpawnRow* row = findRow(waveCode);
    if (!row) {
        const MonsterStats* stats = MonsterRoster::find(waveCode);
        const char* kind = "unknown";
        if (stats)
            kind = stats->stem();
        else if (waveCode == kGenieBoss || waveCode == kApeBoss)
            kind = "boss";
        engine::Log::debug("monster code %d (%s) spawns nothing", waveCode, kind);
        return nullptr;
    }
    return row->maker(path);
}
