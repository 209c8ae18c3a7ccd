/*
 * Supplies the data from which hero animations are built; nothing here loads or plays anything. A
 * row's name is the hero's name plus an action, with Horse added at the end for the mounted form.
 * The formats write a literal 0 before a two-digit number, so 8 gives 008 and 14 gives 014, but
 * 100 would give four digits; ranges therefore have to stay below 100. A closing frame is spelled
 * out in full apart from the format, so a changed folder must be changed in both. The compiler
 * checks none of these strings.
 */
#pragma once
// The hero rows of the animation catalogue, one table per hero set. Frame numbers have three digits; the
// idle, run, attack and death rows close on the row's own frame 000 or 001, the skill rows do not.
#include "frame/AnimationRow.h"

namespace hero_animations {

// The idle row yields frames 000 to 008 and then 000 again, ten in all, while the skill row yields
// its fifteen frames and nothing after them. Horse files are called 1_ whatever the action, so
// only the folder tells them apart. The horse run and death stop at 010 where the standard ones go
// on to 013 and 014, so a range cannot be copied from one form to the other.
constexpr AnimationRow kKestrun[] = {
    {"Kestrun_idle", FrameOrder::Closing, "kestrun/standard/idle/idle_0%02d.png", 0, 8, kFrameDelay,
     "kestrun/standard/idle/idle_000.png"},
    {"Kestrun_run", FrameOrder::Closing, "kestrun/standard/run/walk_0%02d.png", 0, 13, kFrameDelay,
     "kestrun/standard/run/walk_000.png"},
    {"Kestrun_attack", FrameOrder::Closing, "kestrun/standard/attack/attack_0%02d.png", 0, 14, kFrameDelay,
     "kestrun/standard/attack/attack_000.png"},
    {"Kestrun_death", FrameOrder::Closing, "kestrun/standard/die/die_0%02d.png", 0, 14, kFrameDelay,
     "kestrun/standard/die/die_000.png"},
    {"Kestrun_skill1", FrameOrder::Forward, "kestrun/standard/skill/skill_0%02d.png", 0, 14, kFrameDelay, nullptr},
    {"Kestrun_idleHorse", FrameOrder::Closing, "kestrun/horse/idle/1_0%02d.png", 0, 8, 0.06f,
     "kestrun/horse/idle/1_000.png"},
    {"Kestrun_runHorse", FrameOrder::Closing, "kestrun/horse/run/1_0%02d.png", 0, 10, 0.06f,
     "kestrun/horse/run/1_000.png"},
    {"Kestrun_attackHorse", FrameOrder::Closing, "kestrun/horse/attack/1_0%02d.png", 0, 14, 0.06f,
     "kestrun/horse/attack/1_000.png"},
    {"Kestrun_deathHorse", FrameOrder::Closing, "kestrun/horse/die/1_0%02d.png", 0, 10, 0.06f,
     "kestrun/horse/die/1_000.png"},
    {"Kestrun_skill1Horse", FrameOrder::Forward, "kestrun/horse/skill/1_0%02d.png", 0, 14, 0.06f, nullptr},
};

// Standard rows close on 001 but horse rows on 000: the standard idle gives 000 to 007 and then
// 001, nine frames. The skill1Effect row has no horse counterpart; it lies under the standard
// folder yet uses the 0.06 delay of the horse rows. Its folder name has a space where the file
// name has an underscore, and both spellings are part of the frame name.
constexpr AnimationRow kValdrin[] = {
    {"Valdrin_idle", FrameOrder::Closing, "valdrin/standard/idle/idle_0%02d.png", 0, 7, kFrameDelay,
     "valdrin/standard/idle/idle_001.png"},
    {"Valdrin_run", FrameOrder::Closing, "valdrin/standard/run/walk_0%02d.png", 0, 14, kFrameDelay,
     "valdrin/standard/run/walk_001.png"},
    {"Valdrin_attack", FrameOrder::Closing, "valdrin/standard/attack/attack_0%02d.png", 0, 13, kFrameDelay,
     "valdrin/standard/attack/attack_001.png"},
    {"Valdrin_death", FrameOrder::Closing, "valdrin/standard/die/die_0%02d.png", 0, 14, kFrameDelay,
     "valdrin/standard/die/die_001.png"},
    {"Valdrin_skill1", FrameOrder::Forward, "valdrin/standard/skill/skill_0%02d.png", 0, 15, kFrameDelay, nullptr},
    {"Valdrin_idleHorse", FrameOrder::Closing, "valdrin/horse/idle/1_0%02d.png", 0, 7, 0.06f,
     "valdrin/horse/idle/1_000.png"},
    {"Valdrin_runHorse", FrameOrder::Closing, "valdrin/horse/run/1_0%02d.png", 0, 10, 0.06f,
     "valdrin/horse/run/1_000.png"},
    {"Valdrin_attackHorse", FrameOrder::Closing, "valdrin/horse/attack/1_0%02d.png", 0, 13, 0.06f,
     "valdrin/horse/attack/1_000.png"},
    {"Valdrin_deathHorse", FrameOrder::Closing, "valdrin/horse/die/1_0%02d.png", 0, 11, 0.06f,
     "valdrin/horse/die/1_000.png"},
    {"Valdrin_skill1Horse", FrameOrder::Forward, "valdrin/horse/skill/1_0%02d.png", 0, 14, 0.06f, nullptr},
    {"Valdrin_skill1Effect", FrameOrder::Forward, "valdrin/standard/skill effect/skill_effect_0%02d.png", 0, 13, 0.06f,
     nullptr},
};

// Both forms use the same range for each action here; they differ in delay, 0.04 against 0.06, and
// in the closing frame, 001 against 000. Either run row gives 000 to 013 and one closing frame,
// fifteen in all.
constexpr AnimationRow kDravick[] = {
    {"Dravick_idle", FrameOrder::Closing, "dravick/standard/idle/idle_0%02d.png", 0, 8, kFrameDelay,
     "dravick/standard/idle/idle_001.png"},
    {"Dravick_run", FrameOrder::Closing, "dravick/standard/run/walk_0%02d.png", 0, 13, kFrameDelay,
     "dravick/standard/run/walk_001.png"},
    {"Dravick_attack", FrameOrder::Closing, "dravick/standard/attack/attack_0%02d.png", 0, 13, kFrameDelay,
     "dravick/standard/attack/attack_001.png"},
    {"Dravick_death", FrameOrder::Closing, "dravick/standard/die/die_0%02d.png", 0, 13, kFrameDelay,
     "dravick/standard/die/die_001.png"},
    {"Dravick_skill1", FrameOrder::Forward, "dravick/standard/skill/skill_0%02d.png", 0, 14, kFrameDelay, nullptr},
    {"Dravick_idleHorse", FrameOrder::Closing, "dravick/horse/idle/1_0%02d.png", 0, 8, 0.06f,
     "dravick/horse/idle/1_000.png"},
    {"Dravick_runHorse", FrameOrder::Closing, "dravick/horse/run/1_0%02d.png", 0, 13, 0.06f,
     "dravick/horse/run/1_000.png"},
    {"Dravick_attackHorse", FrameOrder::Closing, "dravick/horse/attack/1_0%02d.png", 0, 13, 0.06f,
     "dravick/horse/attack/1_000.png"},
    {"Dravick_deathHorse", FrameOrder::Closing, "dravick/horse/die/1_0%02d.png", 0, 13, 0.06f,
     "dravick/horse/die/1_000.png"},
    {"Dravick_skill1Horse", FrameOrder::Forward, "dravick/horse/skill/1_0%02d.png", 0, 14, 0.06f, nullptr},
};

// The paths carry no hero folder, so this table and kFeyrand both produce names such as
// standard/idle/1_000.png, and the path alone does not say whose frame it is. Both forms share one
// delay and both close on 001: the idle row gives 000 to 009 and then 001, eleven frames.
constexpr AnimationRow kOrrisen[] = {
    {"Orrisen_idle", FrameOrder::Closing, "standard/idle/1_0%02d.png", 0, 9, kFrameDelay, "standard/idle/1_001.png"},
    {"Orrisen_run", FrameOrder::Closing, "standard/run/1_0%02d.png", 0, 9, kFrameDelay, "standard/run/1_001.png"},
    {"Orrisen_attack", FrameOrder::Closing, "standard/attack/1_0%02d.png", 0, 14, kFrameDelay,
     "standard/attack/1_001.png"},
    {"Orrisen_death", FrameOrder::Closing, "standard/die/1_0%02d.png", 0, 9, kFrameDelay, "standard/die/1_001.png"},
    {"Orrisen_skill1", FrameOrder::Forward, "standard/skill/1_0%02d.png", 0, 14, kFrameDelay, nullptr},
    {"Orrisen_idleHorse", FrameOrder::Closing, "horse/idle/1_0%02d.png", 0, 9, kFrameDelay, "horse/idle/1_001.png"},
    {"Orrisen_runHorse", FrameOrder::Closing, "horse/run/1_0%02d.png", 0, 9, kFrameDelay, "horse/run/1_001.png"},
    {"Orrisen_attackHorse", FrameOrder::Closing, "horse/attack/1_0%02d.png", 0, 14, kFrameDelay,
     "horse/attack/1_001.png"},
    {"Orrisen_deathHorse", FrameOrder::Closing, "horse/die/1_0%02d.png", 0, 9, kFrameDelay, "horse/die/1_001.png"},
    {"Orrisen_skill1Horse", FrameOrder::Forward, "horse/skill/1_0%02d.png", 0, 14, kFrameDelay, nullptr},
};

// The skill is split into three rows of ten frames for each form, and the skill1 names come from
// kFeyrandSkill below, which reuses the frames of the troop_in rows. Only the first of the three
// names contains the word troop, though all three paths do. Horse goes at the very end, as in
// Feyrand_skill_troop_inHorse.
constexpr AnimationRow kFeyrand[] = {
    {"Feyrand_idle", FrameOrder::Closing, "standard/idle/1_0%02d.png", 0, 7, kFrameDelay, "standard/idle/1_000.png"},
    {"Feyrand_run", FrameOrder::Closing, "standard/run/1_0%02d.png", 0, 7, kFrameDelay, "standard/run/1_000.png"},
    {"Feyrand_attack", FrameOrder::Closing, "standard/attack/1_0%02d.png", 0, 10, kFrameDelay,
     "standard/attack/1_000.png"},
    {"Feyrand_death", FrameOrder::Closing, "standard/die/1_0%02d.png", 0, 7, kFrameDelay, "standard/die/1_000.png"},
    {"Feyrand_skill_troop_in", FrameOrder::Forward, "standard/skill/troop/in/1_0%02d.png", 0, 9, kFrameDelay, nullptr},
    {"Feyrand_skill_walk", FrameOrder::Forward, "standard/skill/troop/walk/1_0%02d.png", 0, 9, kFrameDelay, nullptr},
    {"Feyrand_skill_out", FrameOrder::Forward, "standard/skill/troop/out/1_0%02d.png", 0, 9, kFrameDelay, nullptr},
    {"Feyrand_idleHorse", FrameOrder::Closing, "horse/idle/1_0%02d.png", 0, 7, kFrameDelay, "horse/idle/1_000.png"},
    {"Feyrand_runHorse", FrameOrder::Closing, "horse/run/1_0%02d.png", 0, 7, kFrameDelay, "horse/run/1_000.png"},
    {"Feyrand_attackHorse", FrameOrder::Closing, "horse/attack/1_0%02d.png", 0, 10, kFrameDelay,
     "horse/attack/1_000.png"},
    {"Feyrand_deathHorse", FrameOrder::Closing, "horse/die/1_0%02d.png", 0, 7, kFrameDelay, "horse/die/1_000.png"},
    {"Feyrand_skill_troop_inHorse", FrameOrder::Forward, "horse/skill/troop/in/1_0%02d.png", 0, 9, kFrameDelay,
     nullptr},
    {"Feyrand_skill_walkHorse", FrameOrder::Forward, "horse/skill/troop/walk/1_0%02d.png", 0, 9, kFrameDelay, nullptr},
    {"Feyrand_skill_outHorse", FrameOrder::Forward, "horse/skill/troop/out/1_0%02d.png", 0, 9, kFrameDelay, nullptr},
};

// The skill the hero plays: the troop call-in, so the skill has frames of its own like every other hero's.
constexpr AnimationRow kFeyrandSkill[] = {
    {"Feyrand_skill1", FrameOrder::Forward, "standard/skill/troop/in/1_0%02d.png", 0, 9, kFrameDelay, nullptr},
    {"Feyrand_skill1Horse", FrameOrder::Forward, "horse/skill/troop/in/1_0%02d.png", 0, 9, kFrameDelay, nullptr},
};

} // namespace hero_animations
