#pragma once

#include "platform/render/bitmap.h"
#include "platform/scene/handle.h"

#include <functional>
#include <map>
#include <optional>

/// Where a store build would sign in with a social network. This one is connected to none: a user is whoever holds a
/// link code, which a dialog of the game's own makes or takes. The code itself is never stored or logged.
namespace strivane::social {

struct LoginResult {
    std::string error;
    bool cancelled = false;
    std::string userId;
};

struct GraphResult {
    std::string error;
    std::map<std::string, std::string> fields;
    std::optional<Bitmap> picture;
};

/// `onHideGame` is for a sign-in that leaves the game, with whether the game shows. The dialog never leaves it.
void Initialise(const std::function<void()>& onComplete, std::function<void(bool shown)> onHideGame);
bool IsInitialised();
void ActivateApp();

/// Shows the dialog. A sign-in lasts across runs.
void LogIn(Owner owner, std::string_view permission, std::function<void(const LoginResult&)> onResult);
bool IsLoggedIn();
void LogOut();

/// Knows "me" (with the field "name"), "me/picture" and "/me/friends" (with an empty "data").
GraphResult Graph(std::string_view path);

/// These two only write to the log.
void ShareLink(std::string_view address, std::string_view title, std::string_view description,
               std::string_view pictureAddress);
void AppRequest(std::string_view message, std::string_view title);

} // namespace strivane::social
