// The game's executable with one more flag, --screen, for the layout check and its gallery: the screens
// that no tap reaches in a short headless run. Everything else is the game's own host.
//
//   --screen credits | comic        that screen instead of the title
//   --screen victory:LIVES          (with --battle) the battle is won at --screen-at with LIVES lives left
//   --screen defeat                 (with --battle) the lives run out at --screen-at; a wave must be running
//   --screen-at SECONDS             game time of the battle's end (default 4)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/GameManager.h"
#include "frontend/BeginAnimation.h"
#include "frontend/Information.h"
#include "frontend/WelcomeScene.h"
#include "host/HostMain.h"

namespace {

std::string screen;
double endAt = 4.0;
int livesLeft = 0;
int schedulerTarget = 0;

engine::Scene* screenScene() {
    if (screen == "credits") return Information::createScene();
    if (screen == "comic") return BeginAnimation::createScene();
    return nullptr;
}

// Ends the running battle: won with `livesLeft` lives, or lost.
void endBattle() {
    auto* battle = dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
    if (!battle || !battle->getMap()) {
        std::fprintf(stderr, "ostrakal_screens: no battle is running at %.2f s\n", endAt);
        return;
    }
    GameManager* gm = GameManager::getInstance();
    if (screen == "defeat") {
        gm->setFunds(gm->getGold(), 0);
        return;
    }
    gm->setFunds(gm->getGold(), livesLeft);
    battle->getMap()->victory();
}

// The loading scene has handed over: its sheets are in the frame cache.
bool titleIsRunning() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return false;
    for (engine::Node* child : running->getChildren())
        if (dynamic_cast<WelcomeScene*>(child)) return true;
    return false;
}

// Runs once per frame until its moment: the screen replaces the title as soon as the title runs, and a
// battle's end comes at its game time.
void watch(float) {
    engine::Director* director = engine::Director::getInstance();
    const bool page = screen == "credits" || screen == "comic";
    if (page && !titleIsRunning()) return;
    if (!page && director->getElapsedTime() < endAt) return;
    if (page) {
        if (engine::Scene* next = screenScene()) director->replaceScene(next);
    } else {
        endBattle();
    }
    director->getScheduler()->unscheduleUpdate(&schedulerTarget);
}

bool parseScreen(const std::string& spec) {
    if (spec == "credits" || spec == "comic" || spec == "defeat") {
        screen = spec;
        return true;
    }
    if (spec.rfind("victory:", 0) == 0) {
        screen = "victory";
        livesLeft = std::atoi(spec.c_str() + 8);
        return livesLeft > 0;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--screen" || arg == "--screen-at") && i + 1 < argc) {
            const std::string value = argv[++i];
            const bool ok = arg == "--screen" ? parseScreen(value) : (endAt = std::atof(value.c_str())) > 0;
            if (!ok) {
                std::fprintf(stderr, "ostrakal_screens: bad %s %s\n", arg.c_str(), value.c_str());
                return 2;
            }
            continue;
        }
        args.push_back(argv[i]);
    }
    // The watch is on the director's scheduler from the first frame; the game's own host does the rest.
    if (!screen.empty())
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(&schedulerTarget, watch, false);
    return host::runMain(static_cast<int>(args.size()), args.data());
}
