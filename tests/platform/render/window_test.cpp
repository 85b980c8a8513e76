#include "platform/render/bitmap.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "support/scoped_variable.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>

// SDL never shuts down the desktop's message bus, which it opens with a real window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace strivane::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

void Fill(Window& window, float red, float green, float blue) {
    glBindFramebuffer(GL_FRAMEBUFFER, window.Framebuffer());
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

TEST(WindowOnADisplay, ShowsTheLastFrameDrawnOnceItsTurnHasCome) {
    const TempDir folder;
    const VirtualDisplay display(folder);
    const ScopedVariable server("DISPLAY", display.Name());
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    Window window({.title = "Strivane", .width = kWidth, .height = kHeight});
    ASSERT_EQ(window.PixelSize(), glm::ivec2(kWidth, kHeight));

    Fill(window, 1, 0, 0);
    window.Present();
    Fill(window, 0, 0, 1);
    window.Present();
    // The second frame is shown while the game would draw the next; this waits until it has been copied.
    window.Framebuffer();

    const std::filesystem::path file = folder / "shown.png";
    ASSERT_EQ(display.Picture(file), 1);
    const Bitmap shown = Bitmap::Decode(ReadWholeFile(file).value_or(""));
    ASSERT_EQ(glm::ivec2(shown.width, shown.height), glm::ivec2(kWidth, kHeight));
    const std::uint8_t* pixel = shown.At(kWidth / 2, kHeight / 2);
    EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}), (std::array<int, 3>{0, 0, 255}));
}

} // namespace
} // namespace strivane::test
