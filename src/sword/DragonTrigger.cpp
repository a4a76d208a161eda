/*
 * Turns the player's entry into a spoken line: the sword's length, read through PlayerController,
 * picks the text and Dragon shows it.
 */
#include "sword/DragonTrigger.h"

#include "engine/physics2d/Collider2D.h"
#include "sword/Dragon.h"
#include "sword/PlayerController.h"
#include "sword/Sword.h"

namespace R57 {

std::optional<std::string> DragonTrigger::Greeting(int length) {
    switch (length) {
    case 1: return "你也想试一下吗?";
    case 2:
    case 3:
    case 4: return "你要再来一次吗?";
    case 5: return "给你最后一次机会";
    default: return std::nullopt;
    }
}

void DragonTrigger::onTriggerEnter2D(eng::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    PlayerController* pc = PlayerController::Instance.get();
    if (!pc || !pc->sword || !Dragon::Instance) return;
    // Length 0 or 6 yields no line, so the bubble is left as it was.
    if (const auto line = Greeting(pc->sword->length)) Dragon::Instance->Show_Dialog(*line);
}

}  // namespace R57
