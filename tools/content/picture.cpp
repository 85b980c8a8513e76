/*
 * Draws models, templates or scenes offscreen and writes the pictures as one PNG sheet.
 * AddPictureCommand fills a Request from the command line, and MakePicture carries it out: it
 * starts a game, has MakeSubjects build the objects, lets TakePictures step through the times and
 * poses, and joins the results with Arrange. Without an eye point the camera goes round the
 * subjects, on a studio floor unless the ground is to be clear; with one it stands in the scene as
 * given.
 */
#include "picture.h"

#include "app/scratch_game.h"
#include "platform/data/resources.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/model_renderer.h"
#include "platform/render/object_view.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace strivane {
namespace {

constexpr double kFrame = 1.0 / 60;

// The defaults give one picture, from 25 degrees off the front. Zero in the size, field of view or
// columns means not given, and MakePicture then chooses by whether there is an eye point.
struct Request {
    std::vector<std::string> subjects;
    std::string with;
    std::string clip;
    std::string output = "picture.png";
    std::vector<float> angles{25};
    std::vector<float> eye;
    std::vector<float> target;
    std::vector<float> ahead{0};
    std::vector<double> times{0};
    std::array<int, 2> size{};
    float pitch = 12;
    float margin = 0;
    float fieldOfView = 0;
    int columns = 0;
    bool clear = false;
};

// Needs three numbers, which the options for the eye and the target demand.
Vec3 ToVector(const std::vector<float>& numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

/// Makes the subjects as children of one object. They are written into a template, as only data can give parameters.
Object& MakeSubjects(const Request& request, const ScratchFolder& folder) {
    constexpr std::string_view kModels = "models/";
    std::string text = request.clip.empty() ? "" : fmt::format("Animator: {{animation: {}}}\n", request.clip);
    text += "children:\n";
    for (const std::string& subject : request.subjects) {
        // Compares addresses, not texts, so the parameters go to the first subject alone even if
        // the same name is given again.
        const std::string with = &subject == &request.subjects.front() ? request.with : "";
        // With "lit: false", models/car becomes "ModelRenderer: {model: {file: car, lit: false}}".
        // Other subjects are included by their path from the content's root.
        text += subject.starts_with(kModels) ? fmt::format("  - ModelRenderer: {{model: {{file: {}, {}}}}}\n",
                                                           subject.substr(kModels.size()), with)
                                             : fmt::format("  - {{include: /{}, with: {{{}}}}}\n", subject, with);
    }
    std::filesystem::create_directory(folder.Path() / "templates");
    WriteWholeFile(folder.Path() / "templates/Subjects.yaml", text);
    // The folder must be mounted before the template in it can be found by name.
    Resources::Get().MountFolder(folder.Path());
    return World::Instantiate("Subjects");
}

Bounds BoundsOf(const Object& subjects) {
    Bounds bounds;
    for (const ModelRenderer* renderer : subjects.GetAll<ModelRenderer>()) {
        // A backdrop would swell the bounds and send the camera far away from the subjects.
        if (!renderer->backdrop) {
            bounds.Add(renderer->WorldBounds());
        }
    }
    // Subjects with nothing to measure get a box of two metres a side, standing on the ground, so
    // that the camera still has a distance to keep.
    return bounds.IsEmpty() ? Bounds{{-1, 0, -1}, {1, 2, 1}} : bounds;
}

/// A floor to catch the shadows, and air that is clear as far as the subjects reach.
void MakeStudio(const Bounds& bounds) {
    // The diagonal of the bounds, but at least 1, so that tiny subjects do not bring the haze and
    // the edge of the shadows close up.
    const float reach = std::max(glm::length(bounds.Size()), 1.0f);
    Object& studio = World::Create("Studio");
    // The floor lies a centimetre under the lowest point, and under zero for subjects that float:
    // a low of -2 puts it at -2.01, a low of 0.5 at -0.01.
    studio.SetPosition({0, std::min(bounds.low.y, 0.0f) - 0.01f, 0});
    studio.Add<ModelRenderer>().SetModel({std::make_shared<Model>(
        Model::Read(ParseYaml("{shape: quad, size: 4000, rotation: [-90, 0, 0], colour: '#B9BEC9'}", "the studio")))});
    // Subjects that bring their own lighting keep it. Otherwise the haze starts at four diagonals,
    // while at 28 degrees and without a margin the camera stands about two from the centre.
    if (Stage::Get().lightings.empty()) {
        auto& lighting = studio.Add<Lighting>();
        lighting.hazeStart = 4 * reach;
        lighting.hazeEnd = 12 * reach;
        lighting.shadowLength = lighting.shadowWidth = 6 * reach;
    }
}

/// Where the camera stands and how it is turned, for each picture of one moment.
std::vector<std::pair<Vec3, Quat>> PosesFor(const Request& request, const Bounds& bounds, float fieldOfView) {
    std::vector<std::pair<Vec3, Quat>> poses;
    if (!request.eye.empty()) {
        const Vec3 eye = ToVector(request.eye);
        const Quat rotation =
            request.target.empty() ? FromEuler({request.pitch, 180, 0}) : LookRotation(ToVector(request.target) - eye);
        // The steps go along the world's axis, whichever way the camera looks, and the rotation
        // stays the one worked out for the first eye point.
        for (const float metres : request.ahead) {
            poses.emplace_back(eye - kForward * metres, rotation);
        }
        return poses;
    }
    // Fits half the diagonal into half the angle of view, so that subjects fit from each side: a
    // diagonal of 2 at 28 degrees gives 1 / tan(14°), about 4.
    const float distance = glm::length(bounds.Size()) / 2 / std::tan(glm::radians(fieldOfView / 2));
    for (const float angle : request.angles) {
        const Quat rotation = FromEuler({request.pitch, 180 + angle, 0});
        // Stepping back from the centre against the direction of view keeps the subjects in the
        // middle at any pitch.
        poses.emplace_back(bounds.Centre() - rotation * kForward * distance, rotation);
    }
    return poses;
}

// Lays the pictures out row by row. There must be at least one, and they must share the size of
// the first.
Bitmap Arrange(const std::vector<Bitmap>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    // Fewer pictures than columns make a narrower sheet. The rows are rounded up: 7 pictures in 4
    // columns take (7 + 3) / 4 = 2, and the cell left over stays blank.
    columns = std::min(columns, count);
    Bitmap sheet = Bitmap::Blank(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            std::copy_n(pictures[i].At(0, y), width * Bitmap::kChannels,
                        sheet.At(i % columns * width, i / columns * height + y));
        }
    }
    return sheet;
}

std::vector<Bitmap> TakePictures(const Request& request, Object& subjects, Camera& camera, glm::ivec2 size) {
    // Measured once, before the clip plays, so that the framing is the same at each time. A clip
    // that carries the subjects out of these bounds needs the margin.
    Bounds bounds = BoundsOf(subjects);
    if (request.clear) {
        camera.subject = subjects;
    } else if (request.eye.empty()) {
        MakeStudio(bounds);
    }
    // Widened after the studio is made, so the margin moves the camera back but leaves floor and
    // haze as they were.
    bounds = {bounds.low - request.margin, bounds.high + request.margin};
    Engine& engine = Engine::Get();
    std::vector<Bitmap> pictures;
    double now = 0;
    for (const double time : request.times) {
        // Steps at least once, so even time 0 shows the subjects after one frame. The clock runs
        // on from one time to the next: 0.5 and then 1 take about 30 steps each, while a time
        // already past gets a single step more.
        do {
            engine.Advance(kFrame);
            now += kFrame;
        } while (now < time);
        for (const auto& [position, rotation] : PosesFor(request, bounds, camera.fieldOfView)) {
            camera.GetObject().SetPosition(position);
            camera.GetObject().SetRotation(rotation);
            // Twice, so that the figures are those of an ordinary frame, which finds the scenery's shadows drawn.
            engine.Draw();
            engine.Draw();
            pictures.push_back(request.clear ? ObjectView().Capture(camera, size.x, size.y) : engine.Screenshot());
            const DrawStatistics& cost = Renderer::Get().statistics;
            fmt::print("{} triangles in {} draw calls\n", cost.triangles, cost.drawCalls);
        }
    }
    return pictures;
}

// Takes the options by value, as it changes them for this picture.
void MakePicture(const Request& request, EngineOptions options) {
    constexpr int kStudioSide = 560;
    const bool inStudio = request.eye.empty();
    options.display = Display::Offscreen;
    // With an eye point and no size given, the width and height stay those of the options passed
    // in.
    if (inStudio || request.size[0] > 0) {
        options.width = request.size[0] > 0 ? request.size[0] : kStudioSide;
        options.height = request.size[1] > 0 ? request.size[1] : kStudioSide;
    }
    // Declared before the game, so that the folder mounted from it is removed after the game has
    // ended.
    const ScratchFolder folder;
    const ScratchGame game(options);
    Object& subjects = MakeSubjects(request, folder);
    auto& camera = World::Create("Camera").Add<Camera>();
    camera.fieldOfView = request.fieldOfView > 0 ? request.fieldOfView : (inStudio ? 28.0f : 58.0f);
    camera.leastAspect = 0;
    const std::vector<Bitmap> pictures = TakePictures(request, subjects, camera, {options.width, options.height});
    WriteWholeFile(request.output,
                   Arrange(pictures, request.columns > 0 ? request.columns : (inStudio ? 4 : 2)).EncodePng());
}

} // namespace

void AddPictureCommand(CLI::App& program, const EngineOptions& options) {
    // Shared with the callback, which runs after this function has returned; the options are held
    // by reference and must last until then.
    const auto request = std::make_shared<Request>();
    CLI::App& command = *program.add_subcommand("picture", "Draw models and templates into a PNG file");
    // Takes the values in one argument: "--angles 0,90,180" asks for three pictures at each time.
    const auto addList = [&](const std::string& name, auto& values, const std::string& help) {
        return command.add_option(name, values, help)->delimiter(',');
    };
    command.add_option("subjects", request->subjects, "Each models/NAME, templates/NAME or scenes/NAME")->required();
    command.add_option("-o,--output", request->output, "The file to write")->capture_default_str();
    command.add_option("--with", request->with, "Parameters of the first subject: 'variant: 1, lit: false'");
    command.add_option("--clip", request->clip, "Play this file of data/animations on the subjects: runners/run");
    addList("--angles", request->angles, "A picture from each of these degrees round the subjects; 0 is the front");
    addList("--eye", request->eye, "Look from X,Y,Z instead, toward -z")->expected(3);
    addList("--target", request->target, "With --eye: look at X,Y,Z")->expected(3);
    addList("--ahead", request->ahead, "With --eye: a picture from each of these metres further along -z");
    addList("--times", request->times, "Pictures at each of these seconds, in rising order");
    command.add_option("--pitch", request->pitch, "Degrees to look down")->capture_default_str();
    command.add_option("--margin", request->margin, "Metres of room round the subjects, for a clip that moves them");
    command.add_option("--fov", request->fieldOfView, "Degrees of view from bottom to top");
    command.add_option("--size", request->size, "WIDTHxHEIGHT of each picture")->delimiter('x');
    command.add_option("--columns", request->columns, "Pictures in a row");
    command.add_flag("--clear", request->clear, "No floor, sky or shadows: a see-through ground");
    command.callback([request, &options] { MakePicture(*request, options); });
}

} // namespace strivane
