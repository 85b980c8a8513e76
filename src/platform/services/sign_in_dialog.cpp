/*
 * Turns the dialog's buttons into one of two outcomes. A new code waits in _code on the second
 * page until continueButton is clicked, a typed one is checked by UseCode, and both leave through
 * Finish. Codes are held in lower case without dashes; Grouped and Plain convert to and from what
 * the player sees.
 */
#include "platform/services/sign_in_dialog.h"

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "wire/encoding.h"

#include <cctype>

namespace strivane {
namespace {

// A code is hexadecimal: 88 random bits, then two digits that catch a slip in typing it.
constexpr std::size_t kRandomDigits = 22;
constexpr std::size_t kCheckDigits = 2;
constexpr std::size_t kGroup = 4;

std::string WithCheck(const std::string& digits) {
    // The check is the start of the digits' SHA-256, so about one random slip in 256 still gets
    // past it.
    return digits + Sha256Hex(digits).substr(0, kCheckDigits);
}

std::string Grouped(std::string_view code) {
    std::string shown;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // A dash goes before digits 4, 8, 12, 16 and 20, so 24 digits show as six groups of four.
        shown += i > 0 && i % kGroup == 0 ? "-" : "";
        shown += static_cast<char>(std::toupper(code[i]));
    }
    return shown;
}

// Undoes Grouped. The check is hashed from the exact characters, so a capital or dash left in
// would make a right code fail.
std::string Plain(std::string_view typed) {
    std::string code;
    for (const unsigned char character : typed) {
        if (character != '-' && character != ' ') {
            code += static_cast<char>(std::tolower(character));
        }
    }
    return code;
}

} // namespace

void SignInDialog::OnStart() {
    Input::CaptureBack(this);
    makeButton->clicked.Add(this, [this] { MakeCode(); });
    useButton->clicked.Add(this, [this] { UseCode(); });
    continueButton->clicked.Add(this, [this] { Finish(_code); });
    closeButton->clicked.Add(this, [this] {
        Close();
        cancelled.Raise();
    });
}

void SignInDialog::OnFrame() {
    makeButton->interactable = !nameInput->Value().empty();
    useButton->interactable = !codeInput->Value().empty();
    if (Input::BackReleased(this)) {
        closeButton->clicked.Raise();
    }
}

void SignInDialog::MakeCode() {
    // Two hexadecimal digits stand for a byte, so 11 bytes give the 22 digits.
    _code = WithCheck(RandomToken(kRandomDigits / 2));
    codeText->SetText(Grouped(_code));
    choice->SetActive(false);
    result->SetActive(true);
}

void SignInDialog::UseCode() {
    const std::string code = Plain(codeInput->Value());
    if (code.size() == kRandomDigits + kCheckDigits && code == WithCheck(code.substr(0, kRandomDigits))) {
        Finish(code);
    } else {
        wrongCode->SetActive(true);
    }
}

void SignInDialog::Finish(const std::string& code) {
    Close();
    signedIn.Raise(code, nameInput->Value().empty() ? defaultName : nameInput->Value());
}

void SignInDialog::Close() {
    GetObject().SetActive(false);
    GetObject().Destroy();
}

} // namespace strivane
