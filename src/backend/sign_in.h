#pragma once

#include "platform/scene/component.h"
#include "platform/ui/picture.h"

namespace strivane {

namespace ui {
class Text;
} // namespace ui

/// Signs the player in and out, which links the game to an account that other devices can reach too.
class FaceBookScript : public Component {
public:
    static inline Handle<FaceBookScript> Instance;
    static inline std::string FB_userID;
    static inline std::string FB_userName;

    Picture FB_userImage;
    /// What FacebookShare points to.
    std::string ShareAddress;
    std::string SharePictureAddress;

    static bool IsLinked();
    /// Whether the screens show their sign-in buttons.
    static bool IsOffered();
    /// Gives such a button's label, which has a TextChanger, the server's caption: a language key, or the very words.
    static void ShowCaption(ui::Text& label);

    void FacebookLogin();
    static void FacebookLogout();

    void FacebookShare() const;
    static void FacebookGameRequest();
    static void GetFriendsPlayingThisGame();

    void OnCreated() override;

    STRIVANE_FIELDS(FaceBookScript, ShareAddress, SharePictureAddress)

private:
    void OnSignedIn(std::string userId);
};

} // namespace strivane
