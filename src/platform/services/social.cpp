/*
 * Signs a user in with a link code and answers queries about them from the preferences. LogIn
 * opens the dialog, hashes the code it returns into a user id, and stores that with the name.
 * IsLoggedIn, LogOut and Graph then work from those two keys.
 */
#include "platform/services/social.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/services/sign_in_dialog.h"
#include "platform/storage/preferences.h"
#include "wire/encoding.h"

namespace strivane::social {
namespace {

constexpr const char* kUserKey = "SignInUser";
constexpr const char* kNameKey = "SignInName";
constexpr int kPictureSide = 128;

bool initialised = false;

/// A symmetrical pattern of dots, in a colour of the user's own.
Bitmap PictureOf(std::string_view userId) {
    constexpr int kCells = 5;
    const std::string digest = Md5Hex(fmt::format("picture:{}", userId));
    std::string dots;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            // Of the digest's 32 digits, six give the colour and the cells read from 6 up to 6 + 4
            // * 5 + 2 = 28. Columns 0 to 4 read offsets 0, 1, 2, 1, 0, which mirrors the pattern.
            // The test is on the character code, where 'b', 'd' and 'f' are even, so half of the
            // sixteen digits give a dot.
            if (digest[6 + row * kCells + std::min(column, kCells - 1 - column)] % 2 == 0) {
                dots += fmt::format(R"(<circle cx="{}" cy="{}" r="0.46" fill="white"/>)", column + 2, row + 2);
            }
        }
    }
    // The second rectangle names no fill, so it is black, and at a quarter opacity it darkens the
    // colour behind the white dots.
    const std::string svg = fmt::format(R"(<svg viewBox="0 0 8 8" width="8" height="8"><rect width="8" height="8" )"
                                        R"(fill="#{}"/><rect width="8" height="8" opacity="0.25"/>{}</svg>)",
                                        digest.substr(0, 6), dots);
    return Bitmap::RasteriseSvg(svg, kPictureSide, kPictureSide);
}

} // namespace

void Initialise(const std::function<void()>& onComplete, std::function<void(bool)> /*onHideGame*/) {
    // Set before the callback, which runs within this call and may ask IsInitialised.
    initialised = true;
    onComplete();
}

bool IsInitialised() {
    return initialised;
}

void ActivateApp() {
    LogInfo("Sign-in is by link code");
}

void LogIn(Owner owner, std::string_view /*permission*/, std::function<void(const LoginResult&)> onResult) {
    auto& dialog = World::Instantiate("Services/SignIn").Require<SignInDialog>();
    dialog.cancelled.Add(owner, [onResult] { onResult({.cancelled = true}); });
    dialog.signedIn.Add(owner, [onResult](const std::string& code, const std::string& name) {
        // The same code gives the same id on every device. It is stored before onResult runs, so
        // the callback already finds the user logged in.
        const std::string userId = Sha256Hex(code).substr(0, 32);
        Preferences::Get().SetString(kUserKey, userId);
        Preferences::Get().SetString(kNameKey, name);
        onResult({.userId = userId});
    });
}

bool IsLoggedIn() {
    return Preferences::Get().Has(kUserKey);
}

// The code is not kept, so coming back as the same user takes entering it again.
void LogOut() {
    Preferences::Get().Delete(kUserKey);
    Preferences::Get().Delete(kNameKey);
}

GraphResult Graph(std::string_view path) {
    // With no '?' the whole path stays. The query is ignored: "me/picture?width=64" still gives
    // 128 pixels.
    const std::string_view node = path.substr(0, path.find('?'));
    if (!IsLoggedIn()) {
        return {.error = "nobody is signed in"};
    }
    if (node == "me") {
        return {.fields = {{"name", Preferences::Get().GetString(kNameKey)}}};
    }
    if (node == "me/picture") {
        return {.picture = PictureOf(Preferences::Get().GetString(kUserKey))};
    }
    return node == "/me/friends" ? GraphResult{.fields = {{"data", ""}}} : GraphResult{.error = "unknown path"};
}

void ShareLink(std::string_view address, std::string_view title, std::string_view description,
               std::string_view pictureAddress) {
    LogInfo("Share: {} {} {} {}", title, description, address, pictureAddress);
}

void AppRequest(std::string_view message, std::string_view title) {
    LogInfo("Invitation: {}: {}", title, message);
}

} // namespace strivane::social
