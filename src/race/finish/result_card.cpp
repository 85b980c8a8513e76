/*
 * Fills a two-player result one side at a time and leads back to the main scene. Filling the whole
 * card takes two calls of the same method, one for each value of `isPlayer`.
 */
#include "race/finish/result_card.h"

#include "core/const_variable.h"
#include "core/sound_manager.h"
#include "platform/scene/world.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {

void ResultMatchUIScript::OnStart() {
    BackButton->clicked.Add(this, BackToMain);
}

// Each line picks its widget by `isPlayer`, so a call leaves the other side as it was. An `XP` of
// 120 reads "XP 120".
void ResultMatchUIScript::fullInformationOpponentPlayer(const Picture& ProfileOpponent, std::string_view Name,
                                                        const Picture& Flag, std::string_view NameCountry, int XP,
                                                        bool isPlayer) const {
    (isPlayer ? Imageplayer : ImageOpponent)->picture = ProfileOpponent;
    (isPlayer ? NamePlayer : NameOpponent)->SetText(LiteralText(Name));
    (isPlayer ? FlagePlayer : FlageOpponent)->picture = Flag;
    (isPlayer ? NameCountryPlayer : NameCountryOpponent)->SetText(LiteralText(NameCountry));
    (isPlayer ? XPPlayer : XPOpponent)->SetText("XP " + std::to_string(XP));
}

void ResultMatchUIScript::BackToMain() {
    SoundManager::PlayButtonSound();
    World::LoadScene(ConstVariable::Scenes::MainScene);
}

} // namespace strivane
