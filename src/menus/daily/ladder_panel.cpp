/*
 * Cuts the ladder into pages, shows one of them with the details of a chosen level, and starts or
 * settles the race for the current level. OnEnabled builds the pages, and OnStart searches them
 * for the current level, so enabling has to come first. Turning a page leaves the chosen level
 * alone; a tap on a card replaces it through FullListPower. GoButton_OnClick hands the level to
 * the GameManager and leaves for the race, and Win pays for it and loads the menu again.
 */
#include "menus/daily/ladder_panel.h"

#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "economy/reward_line.h"
#include "menus/daily/ladder_cards.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

constexpr std::size_t kLevelsOnLastPage = 4;

} // namespace

std::vector<DailyChallengeUI::WordDaillyChallenge> DailyChallengeUI::MakePages(const std::vector<API::Level>& levels) {
    std::vector<WordDaillyChallenge> pages;
    const auto addPage = [&](std::size_t first) {
        WordDaillyChallenge page{.index = static_cast<int>(pages.size())};
        std::copy_n(&levels[first], std::min(kLevelsPerPage, levels.size() - first), page.WordLevel.begin());
        pages.push_back(std::move(page));
    };
    // With 14 levels this is 10: pages start at 0, 6 and 10, and the levels at 10 and 11 are on
    // both of the last two. With four levels or fewer it is 0, the loop does not run and there is
    // a single page.
    const std::size_t lastPageStart = levels.size() - std::min(levels.size(), kLevelsOnLastPage);
    for (std::size_t first = 0; first < lastPageStart; first += kLevelsPerPage) {
        addPage(first);
    }
    // addPage takes the address of its first level, so there has to be one.
    if (!levels.empty()) {
        addPage(lastPageStart);
    }
    return pages;
}

void DailyChallengeUI::OnEnabled() {
    ListWord = MakePages(DataInitialize::Get().IGD.DailyChallenge.Level);
    // The language may have changed while the panel was hidden.
    InstallLevels(index);
    if (_chosen) {
        FullListPower(*_chosen);
    }
}

void DailyChallengeUI::OnStart() {
    HideOnTap(CloseButton);
    OnTap(RightButton, this, [this] { InstallLevels(index + 1); });
    OnTap(LeftButton, this, [this] { InstallLevels(index - 1); });
    OnTap(GoButton, this, [this] { GoButton_OnClick(); });

    CurrentDailyChallenge = GameManager::GetCurrentDailyChallenge();
    FindCurrentLevel();
    InstallLevels(index);
    // On a finished ladder nothing is chosen here, and Finished and Details stay as the scene has
    // them.
    if (CurrentLevel) {
        FullListPower(*CurrentLevel);
    }
}

// The search does not stop at a match, so a level that is on two pages opens the later one.
// Without a match CurrentLevel stays empty, which stands for a finished ladder.
void DailyChallengeUI::FindCurrentLevel() {
    for (const WordDaillyChallenge& page : ListWord) {
        for (const std::optional<API::Level>& level : page.WordLevel) {
            if (level && level->Id == CurrentDailyChallenge) {
                CurrentLevel = level;
                index = page.index;
            }
        }
    }
}

void DailyChallengeUI::InstallLevels(int page) {
    // An index outside the ladder changes nothing, and an empty ladder has no valid index.
    if (page < 0 || page >= std::ssize(ListWord)) {
        return;
    }
    index = page;
    CurrentWord = ListWord[static_cast<std::size_t>(page)];
    LeftButton->interactable = page > 0;
    RightButton->interactable = page + 1 < std::ssize(ListWord);
    // The last page fills four slots at most, so the cards left over are hidden.
    for (std::size_t slot = 0; slot < std::min(kLevelsPerPage, ListCard.size()); ++slot) {
        const std::optional<API::Level>& level = CurrentWord.WordLevel[slot];
        ListCard[slot]->GetObject().SetActive(level.has_value());
        if (level) {
            ListCard[slot]->ShowLevel(*level, CurrentDailyChallenge);
        }
    }
    MarkChosenCard();
}

void DailyChallengeUI::MarkChosenCard() const {
    for (const Handle<DailyChallengeItemLevel> card : ListCard) {
        // Compared by id, so a level that is on two pages is marked on both.
        card->ChosenMark->SetActive(_chosen && card->Daily.Id == _chosen->Id);
    }
}

void DailyChallengeUI::FullListPower(const API::Level& level) {
    // OnEnabled passes in the chosen level itself. The reference remains usable, because an
    // optional that holds a value is assigned in place.
    _chosen = level;
    MarkChosenCard();
    Finished->SetActive(false);
    Details->SetActive(true);
    LevelText->SetText(std::to_string(level.Id));

    for (std::size_t i = 0; i < ListPower.size(); ++i) {
        const DailyChallengeItemPower& card = *ListPower[i];
        // Cards without a power are hidden, and powers beyond the last card are not shown.
        card.GetObject().SetActive(i < level.Arms_Player.size());
        if (i < level.Arms_Player.size()) {
            const API::ArmsPlayer& power = level.Arms_Player[i];
            KovatrimCore::GiftUI::Of(power.Name, power.Count).ShowIn(*card.ImageLevel, *card.RewardText);
        }
    }

    const StatusButton status = ChickingLevel(level.Id);
    Collected->SetActive(status == StatusButton::Before);
    Go->SetActive(status == StatusButton::Current);
    Unvailable->SetActive(status == StatusButton::After);
}

DailyChallengeUI::StatusButton DailyChallengeUI::ChickingLevel(int id) const {
    if (id == CurrentDailyChallenge) {
        return StatusButton::Current;
    }
    return id < CurrentDailyChallenge ? StatusButton::Before : StatusButton::After;
}

// The race is for the current level, whichever one is chosen on the panel.
void DailyChallengeUI::GoButton_OnClick() const {
    if (!CurrentLevel) {
        return;
    }
    GameManager::instance->GameMode = Enums::GameMode::DailyEvent;
    GameManager::instance->Level = CurrentLevel;
    SoundManager::Get().StartVersusMusic();
    GameManager::Scurity.WriteDate(ConstVariable::Game::DailyChallengeStaticStart,
                                   DataInitialize::Get().ServerDateTime);
    World::LoadScene(ConstVariable::Scenes::SyncScean);
}

void DailyChallengeUI::Win() {
    if (!CurrentLevel) {
        return;
    }
    GameManager::instance->Level = CurrentLevel;
    // Read again from the GameManager, because WinDailyChallenge counts on from this field and
    // stores the result.
    CurrentDailyChallenge = GameManager::GetCurrentDailyChallenge();
    for (const API::Rewarded& reward : CurrentLevel->Rewarded) {
        EconomyScript::instance->GiveReward(reward, true);
    }
    WinDailyChallenge();
    World::LoadScene(ConstVariable::Scenes::MainScene);
}

void DailyChallengeUI::WinDailyChallenge() {
    // The field and the stored number go up together, say from 5 to 6. FindCurrentLevel then looks
    // for a level with exactly that id, so a gap in the ids would read as the end of the ladder.
    GameManager::SetCurrentDailyChallenge(++CurrentDailyChallenge);
}

} // namespace strivane
