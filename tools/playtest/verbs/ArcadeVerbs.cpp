#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"

#include <cmath>
#include <numbers>
#include <string>

// The arcade games played by eye: each verb watches what the screen shows for its cue and taps, as a
// player would. None of them asks a game's rules for anything.

namespace quorin {

namespace {

constexpr double kPatience = 20;
/// A tap on the play area, clear of the frame's buttons.
const Vec2 kPlayArea{320, 760};

Ref<Node> FindOne(std::string_view name) {
    const std::vector<Ref<Node>> shown = Sight::FindShown(name);
    return shown.empty() ? Ref<Node>() : shown.front();
}

float Degrees(Vec2 way) {
    return std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
}

/// The enemy standing one level above the archer: whatever stands in the tower but the archer and his
/// arrows.
Ref<Node> FindEnemy() {
    const Ref<Node> actors = FindOne("Tower/Actors");
    if (!actors)
        return {};
    for (const Ref<Node>& actor : actors->GetChildren()) {
        const std::string& name = actor->GetName();
        if (actor->IsActive() && name.starts_with("ArcherGame_") && name != "ArcherGame_Player" &&
            name != "ArcherGame_Arrow" && name != "ArcherGame_Crit" && name != "ArcherGame_Coin_Prefab")
            return actor;
    }
    return {};
}

void Shoot(GameDriver& game, const std::string& target, double late) {
    // From the enemy's feet, in its own drawing.
    const float height = target == "head" ? 56.0f : target == "body" ? 20.0f : 260.0f;
    if (target != "head" && target != "body" && target != "miss")
        throw PlayFailure("shoot takes head, body or miss");
    const bool aimed = game.WaitFor(
        [&] {
            const Ref<Node> line = FindOne("Aim/Line");
            const Ref<Node> enemy = FindEnemy();
            if (!line || !enemy)
                return false;
            const Vec2 origin = line->ToWorld({0, 0});
            const float pointing = Degrees(line->ToWorld({-100, 0}) - origin);
            const float wanted = Degrees(enemy->ToWorld({0, height}) - origin);
            float apart = std::fmod(std::abs(pointing - wanted), 360.0f);
            apart = std::min(apart, 360 - apart);
            return apart < 0.8f;
        },
        kPatience);
    if (!aimed)
        throw PlayFailure("the aim never pointed at the " + target);
    game.Wait(late);
    game.Tap(kPlayArea);
}

const Verb
    kShoot("shoot TARGET",
           "Waits for the archer's aim, follows the line until it points at the enemy's head or body, or "
           "high over it for a miss, and taps.",
           [](GameDriver& game, const Arguments& arguments) { Shoot(game, arguments.Word(0), 0); });

const Verb kShootLate("shoot TARGET late S",
                      "The same as a newcomer plays it: the tap comes S seconds after the line points there.",
                      [](GameDriver& game, const Arguments& arguments) {
                          Shoot(game, arguments.Word(0), arguments.SecondsAfter(1, "late"));
                      });

} // namespace

} // namespace quorin
