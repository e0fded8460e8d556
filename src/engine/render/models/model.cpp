/*
 * Builds models from their JSON files and keeps them by name. A builder walks the tree of parts,
 * multiplying placements on the way down, and bakes each solid into the mesh of the piece it
 * belongs to. A part with a name or a motion starts a piece of its own; others merge into the
 * current one. Two stacks follow the walk: the open files, for errors and for detecting cycles,
 * and the enclosing parts, for recolouring.
 */
#include "engine/render/models/model.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/context.h"
#include "engine/core/json_math.h"
#include "engine/core/resources.h"
#include "engine/render/models/model_file.h"
#include "engine/render/models/solid.h"

namespace tanwick {
namespace {

using model_file::Movement;
using model_file::Part;

constexpr std::string_view kPalette = "palette";
constexpr std::string_view kTint = "tint";

std::string PathOf(std::string_view name) {
    return fmt::format("models/{}.json", name);
}

// Map nodes stay put when others are added, so the references that LoadModel hands out remain
// valid.
struct Library {
    OrderedMap<std::string, Color> palette = Resources::ReadJson<OrderedMap<std::string, Color>>(PathOf(kPalette));
    std::map<std::string, Model, std::less<>> models;
};

Solid SolidOf(const Part& part) {
    const auto taper = [&](Vec2 usual) { return part.taper.value_or(usual); };
    switch (part.kind) {
        // A z taper of 0 draws the top together into a ridge along x; only the x part of a given
        // taper counts.
        case Part::Kind::Roof: return Solid::Box(part.size, {taper(Vec2(1)).x, 0}, 0);
        case Part::Kind::Cylinder: return Solid::Prism(part.size, part.sides, taper(Vec2(1)), part.bevel);
        case Part::Kind::Cone: return Solid::Prism(part.size, part.sides, taper(Vec2(0)), 0);
        case Part::Kind::Sphere: return Solid::Ball(part.size, part.sides);
        case Part::Kind::Dome: return Solid::Dome(part.size, part.sides);
        // Here size.x is the radius, not the full width, and size.z is not used.
        case Part::Kind::Hex: return Solid::Hex(part.size.x, part.size.y, taper(Vec2(1)), part.bevel);
        default: return Solid::Box(part.size, taper(Vec2(1)), part.bevel);
    }
}

/// Lays a solid along its axis, with its middle on the origin. An upright one keeps standing on the origin.
Mat4 Lay(const Part& part) {
    const Vec3 up(0, 1, 0);
    if (part.axis == up) return Mat4(1);
    // Between opposite directions the axis of the half turn is open, so straight down is fixed as
    // a turn about z.
    const Mat4 turn = glm::mat4_cast(part.axis == -up ? FromEuler({0, 0, 180}) : Quat(up, part.axis));
    // The shift applies before the turn: a solid of height 2 first spans -1 to 1 in y, then is
    // laid over. A ball is already centred.
    return part.kind == Part::Kind::Sphere ? turn : glm::translate(turn, up * (-part.size.y / 2));
}

/// One placement for each copy that the part asks for.
std::vector<Mat4> Placements(const Part& part) {
    // Scales first, then turns, both about the part's own origin.
    const Mat4 pose = glm::scale(glm::mat4_cast(FromEuler(part.turn)), part.scale);
    std::vector<Mat4> placements;
    // A ring of 4 gives 0, 90, 180 and 270 degrees. Each copy is moved to its place first and then
    // swung around the axis, so it turns along with the ring.
    for (int step = 0; step < part.ring; ++step) {
        const float angle = glm::radians(360.f) * static_cast<float>(step) / static_cast<float>(part.ring);
        const Mat4 round = glm::rotate(Mat4(1), angle, part.around);
        for (const Vec3 place : part.at) placements.push_back(glm::translate(round, place) * pose);
    }
    for (const char letter : part.mirror) {
        const Mat4 flip = glm::scale(Mat4(1), letter == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1));
        // Runs over a copy, because push_back may move the list's storage. Each letter doubles the
        // count: a ring of 3 with two places makes 6, "x" makes 12 and "xz" 24.
        for (const Mat4& placement : std::vector(placements)) placements.push_back(flip * placement);
    }
    return placements;
}

// `axes` is the part's placement without its translation. A distance keeps the scale, so 0.1 under
// a scale of 2 moves 0.2, while a turning axis is brought back to length 1.
std::vector<Motion> MotionsOf(const Part& part, const glm::mat3& axes) {
    std::vector<Motion> motions;
    const auto add = [&](const std::optional<Movement>& movement, Motion::Kind kind) {
        if (!movement) return;
        const bool turns = kind == Motion::Kind::Spin || kind == Motion::Kind::Swing;
        // The determinant makes a mirror image turn the other way.
        const Vec3 axis = turns ? glm::normalize(axes * movement->axis * glm::determinant(axes)) : axes * movement->by;
        motions.push_back({kind, axis, movement->degrees, movement->period, movement->phase});
    };
    // The order matters: Pose multiplies rotations as listed, so the swing acts inside the spin.
    add(part.spin, Motion::Kind::Spin);
    add(part.swing, Motion::Kind::Swing);
    add(part.bob, Motion::Kind::Bob);
    add(part.slide, Motion::Kind::Slide);
    return motions;
}

/// Turns one file, and those it uses, into a model.
class ModelBuilder {
public:
    Model Build(std::string_view name) {
        const model_file::File file = Open(name);
        // The file must be open by now, since an unknown tint is reported under the last open
        // file. Assigning the model also has to precede AddPiece, or it would wipe the pieces.
        model = {.tint = Named(file.tint),
                 .shadowRadius = file.shadow,
                 .iconTurn = file.iconTurn,
                 .iconPitch = file.iconPitch};
        AddParts(file.parts, Mat4(1), AddPiece({}));
        // Waits for the whole tree, as later parts can still add to an earlier piece.
        for (const auto& mesh : meshes) mesh->Finish();
        return std::move(model);
    }

private:
    model_file::File Open(std::string_view name) {
        // Checks only the chain of files now open, so using one file twice side by side is fine.
        // If a uses b and b uses a, the second a fails while b is last, and the error names b.
        if (std::ranges::count(openFiles, name) > 0) Fail(fmt::format("\"{}\" would contain itself", name));
        openFiles.emplace_back(name);
        return Resources::ReadJson<model_file::File>(PathOf(name));
    }

    std::size_t AddPiece(Model::Piece piece) {
        // Mesh and piece are added together, which keeps their indices equal. The builder keeps
        // the writable pointer; the model sees a const mesh.
        piece.mesh = meshes.emplace_back(std::make_shared<Mesh>());
        model.pieces.push_back(std::move(piece));
        return model.pieces.size() - 1;
    }

    void AddParts(const std::vector<Part>& parts, const Mat4& space, std::size_t piece) {
        for (const Part& part : parts) {
            enclosing.push_front(&part);
            for (const Mat4& placement : Placements(part)) AddPart(part, space * placement, piece);
            enclosing.pop_front();
        }
    }

    // Runs once per placement, so a moving part in a ring of 4 makes four pieces, each with its
    // own pivot.
    void AddPart(const Part& part, const Mat4& space, std::size_t piece) {
        const Vec3 origin(space[3]);
        const std::vector<Motion> motions = MotionsOf(part, glm::mat3(space));
        if (!part.name.empty() || !motions.empty()) {
            // The old value of `piece` goes in as the parent before the new index replaces it.
            piece = AddPiece({part.name.empty() ? "Piece" : part.name, piece, origin, nullptr, motions});
        }

        if (part.kind == Part::Kind::Group) {
            AddParts(part.parts, space, piece);
        } else if (part.kind == Part::Kind::Use) {
            // The temporary file lives until this statement ends, so the pointers to its parts in
            // `enclosing` hold throughout the call. Its parts are read afresh here, not taken from
            // the loaded models.
            AddParts(Open(part.use).parts, space, piece);
            openFiles.pop_back();
        } else if (part.kind == Part::Kind::Smoke) {
            // The length of the placement's y axis is its upright scale, which sizes the smoke.
            model.chimneys.push_back({piece, origin, SwatchOf(part.color, 1).color, glm::length(space[1])});
        } else {
            // Vertices are stored relative to the pivot: with the pivot at height 1, a point at
            // 1.5 is kept as 0.5.
            const Mat4 placement = glm::translate(Mat4(1), -model.pieces[piece].pivot) * space * Lay(part);
            const Swatch sides = SwatchOf(part.color, part.shade);
            SolidOf(part).AddTo(*meshes[piece], placement, sides, part.ends.empty() ? sides : SwatchOf(part.ends, 1));
        }
    }

    // Renames from the inside out, each step working on the last result: if the inner part turns a
    // into b and an outer one b into c, a ends as c. A part that uses a file encloses that file's
    // parts, so its recolouring reaches into them.
    Swatch SwatchOf(std::string name, float shade) const {
        for (const Part* part : enclosing) {
            if (const std::string* other = part->recolor.Find(name)) name = *other;
        }
        return {(name == kTint ? Color() : Named(name)) * shade, name == kTint};
    }

    Color Named(const std::string& name) const {
        // The palette goes first, so an entry there wins over a colour that Parse would also
        // accept.
        if (const Color* color = Global<Library>().palette.Find(name)) return *color;
        if (const std::optional<Color> color = Color::Parse(name)) return *color;
        Fail(fmt::format("the palette has no colour \"{}\"", name));
    }

    [[noreturn]] void Fail(std::string_view problem) const { throw AssetError(PathOf(openFiles.back()), problem); }

    Model model;
    /// One for each piece.
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::string> openFiles;
    /// The innermost first.
    std::deque<const Part*> enclosing;
};

}  // namespace

const Model& LoadModel(std::string_view name) {
    auto& models = Global<Library>().models;
    const auto found = models.find(name);
    // If Build throws, nothing is stored, and the next call tries again.
    return found != models.end() ? found->second : models.emplace(name, ModelBuilder().Build(name)).first->second;
}

bool ModelExists(std::string_view name) {
    // The palette lies in the same folder but is not a model.
    return name != kPalette && Resources::Exists(PathOf(name));
}

std::vector<std::string> ModelNames() {
    std::vector<std::string> names = Resources::List("models", ".json");
    std::erase(names, kPalette);
    return names;
}

}  // namespace tanwick
