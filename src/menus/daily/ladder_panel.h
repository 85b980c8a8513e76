#pragma once

#include "core/panels/panel.h"
#include "wire/web_api.h"

#include <array>
#include <optional>

namespace strivane {

namespace ui {
class Text;
}
class DailyChallengeItemLevel;
class DailyChallengeItemPower;

/// The daily challenge ladder, a page of levels at a time. Only the current level, the first not yet won, can be raced.
class DailyChallengeUI : public GlobalGenericClass {
public:
    static constexpr std::size_t kLevelsPerPage = 6;

    struct WordDaillyChallenge {
        int index = 0;
        /// Empty past the end of the ladder.
        std::array<std::optional<API::Level>, kLevelsPerPage> WordLevel;
    };

    enum class StatusButton { Current, Before, After };

    std::vector<Handle<DailyChallengeItemLevel>> ListCard;
    std::vector<Handle<DailyChallengeItemPower>> ListPower;
    Handle<ui::Button> CloseButton, GoButton, RightButton, LeftButton;
    /// The status of the chosen level: won, to be raced, or still to come.
    Handle<Object> Collected, Go, Unvailable;
    /// The chosen level's number, and all that is told of it.
    Handle<ui::Text> LevelText;
    Handle<Object> Details;
    /// Takes the place of the details once the ladder is finished, until a level is tapped.
    Handle<Object> Finished;

    std::vector<WordDaillyChallenge> ListWord;
    /// The page on show, and its index.
    WordDaillyChallenge CurrentWord;
    int index = 0;
    int CurrentDailyChallenge = 1;
    /// None once the ladder is finished.
    std::optional<API::Level> CurrentLevel;

    /// Pages of six, and after them one more with the last four levels, which may thus be on two pages.
    static std::vector<WordDaillyChallenge> MakePages(const std::vector<API::Level>& levels);

    /// Shows the page, if there is one with this index.
    void InstallLevels(int page);
    /// Shows a level's powers and status.
    void FullListPower(const API::Level& level);
    StatusButton ChickingLevel(int id) const;

    void GoButton_OnClick() const;
    /// Pays for the current level, moves on to the next and loads the menu anew.
    void Win();
    void WinDailyChallenge();

    void OnEnabled() override;
    void OnStart() override;

    STRIVANE_FIELDS(DailyChallengeUI, ListCard, ListPower, CloseButton, GoButton, RightButton, LeftButton, Collected,
                    Go, Unvailable, LevelText, Details, Finished)

private:
    void FindCurrentLevel();
    void MarkChosenCard() const;

    std::optional<API::Level> _chosen;
};

} // namespace strivane
