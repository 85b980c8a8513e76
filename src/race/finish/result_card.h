/*
 * Declares a result card whose widgets come in two matching sets, one for the player and one for
 * the opponent. A single method fills either set, so a widget added to one side needs its twin on
 * the other.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/picture.h"

namespace strivane {

namespace ui {
// The names are enough for the handles below; the source file includes the full types.
class Button;
class Image;
class Text;
} // namespace ui

/// A plainer result: both players side by side, and a Back button.
class ResultMatchUIScript : public Component {
public:
    // Set on creation, so a card created later takes the place of an earlier one.
    static inline Handle<ResultMatchUIScript> instance;

    bool ForSoundWhichPlayerWIN = false;
    Handle<ui::Text> XPWinner, GoldWinner;
    Handle<ui::Image> FlageWinner, TypeGameMode;
    Handle<ui::Button> BackButton;
    /// For `TypeGameMode`.
    Picture Online, Friend, Champion;
    // The player's set, written when `isPlayer` is true, except for `TextOverPlayer`, which the
    // fill method leaves alone.
    Handle<ui::Image> Imageplayer, FlagePlayer;
    Handle<ui::Text> NamePlayer, NameCountryPlayer, XPPlayer, TextOverPlayer;
    // The opponent's set, with `TextOverOpponent` likewise left alone.
    Handle<ui::Image> ImageOpponent, FlageOpponent;
    Handle<ui::Text> NameOpponent, NameCountryOpponent, XPOpponent, TextOverOpponent;

    /// Fills the player's side or the opponent's.
    void fullInformationOpponentPlayer(const Picture& ProfileOpponent, std::string_view Name, const Picture& Flag,
                                       std::string_view NameCountry, int XP, bool isPlayer) const;
    // Static because it needs no widget of the card.
    static void BackToMain();

    void OnCreated() override { instance = this; }
    void OnStart() override;

    STRIVANE_FIELDS(ResultMatchUIScript, ForSoundWhichPlayerWIN, XPWinner, GoldWinner, FlageWinner, TypeGameMode,
                    BackButton, Online, Friend, Champion, Imageplayer, FlagePlayer, NamePlayer, NameCountryPlayer,
                    XPPlayer, TextOverPlayer, ImageOpponent, FlageOpponent, NameOpponent, NameCountryOpponent,
                    XPOpponent, TextOverOpponent)
};

} // namespace strivane
