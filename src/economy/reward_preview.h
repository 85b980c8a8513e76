#pragma once

#include "core/panels/panel.h"
#include "wire/web_api.h"

namespace strivane {

namespace ui {
class Image;
class Text;
} // namespace ui

/// One cell of a list of rewards.
class GiftItem : public Component {
public:
    Handle<ui::Image> SpriteGift;
    Handle<ui::Text> GiftText;

    STRIVANE_FIELDS(GiftItem, SpriteGift, GiftText)
};

/// Lists what a level pays, before or after it is won.
class YouWillGetUIScript : public GlobalGenericClass {
public:
    static inline Handle<YouWillGetUIScript> instance;

    /// The two headings.
    Handle<Object> Prize;
    Handle<Object> YouGet;
    /// Optional.
    Handle<ui::Button> ButtonOk;
    std::vector<Handle<GiftItem>> ListGift;

    void EnableYouGet() const { ChooseHeading(false); }
    void EnablePrize() const { ChooseHeading(true); }
    /// Shows a cell for each reward, as far as the cells go. One that is neither a currency nor an item gets none.
    void FillCells(const std::vector<API::Rewarded>& rewards) const;

    void OnCreated() override { instance = this; }
    void OnStart() override;

    STRIVANE_FIELDS(YouWillGetUIScript, Prize, YouGet, ButtonOk, ListGift)

private:
    void ChooseHeading(bool prize) const;
};

} // namespace strivane
