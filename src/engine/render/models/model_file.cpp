/*
 * Reads the records of a model file from JSON and checks them. Each Fields method lists the keys
 * of its record, and small codecs accept the shorthand forms of sizes, tapers, turns, places and
 * axes. For a part, the kind is settled first, because it decides which other keys are asked for.
 * Parts may hold parts, so reading recurses.
 */
#include "engine/render/models/model_file.h"

#include <string_view>
#include <utility>

#include "engine/core/json_math.h"

namespace tanwick::model_file {
namespace {

constexpr int kMostSides = 64;

// Uses the plain codec of T. The codecs below inherit from such a codec but hide its Read, so
// calling this from them does not recurse.
template <class T>
T ReadAs(const JsonInput& input) {
    T value{};
    JsonCodec<T>::Read(input, value);
    return value;
}

bool IsList(const JsonValue& value) {
    return value.If<JsonValue::Array>() != nullptr;
}

/// [x, y, z]; or [across, y], where x and z are alike; or one number for all three.
struct Extent : JsonCodec<Vec3> {
    // 2 gives (2, 2, 2) and [2, 3] gives (2, 3, 2).
    static void Read(const JsonInput& input, Vec3& extent) {
        if (!IsList(input.Value())) {
            extent = Vec3(ReadAs<float>(input));
        } else if (input.Items().size() == 2) {
            const auto pair = ReadAs<Vec2>(input);
            extent = {pair.x, pair.y, pair.x};
        } else {
            extent = ReadAs<Vec3>(input);
        }
        // Only y may be zero, which makes a solid flat. ReadKind relies on x being above zero to
        // tell that a key was there.
        if (extent.x <= 0 || extent.y < 0 || extent.z <= 0) input.Fail("must be above zero");
    }
};

/// [x, z], or one number for both.
struct Taper : JsonCodec<std::optional<Vec2>> {
    static void Read(const JsonInput& input, std::optional<Vec2>& taper) {
        taper = IsList(input.Value()) ? ReadAs<Vec2>(input) : Vec2(ReadAs<float>(input));
        if (taper->x < 0 || taper->y < 0) input.Fail("must not be negative");
    }
};

/// [x, y, z], or one angle about the upright.
struct Turn : JsonCodec<Vec3> {
    // A single 45 becomes (0, 45, 0).
    static void Read(const JsonInput& input, Vec3& degrees) {
        degrees = IsList(input.Value()) ? ReadAs<Vec3>(input) : Vec3(0, ReadAs<float>(input), 0);
    }
};

/// One point or a list of them.
struct Places : JsonCodec<std::vector<Vec3>> {
    static void Read(const JsonInput& input, std::vector<Vec3>& places) {
        // The first item decides: a list there means several points. An empty list is read as a
        // single point.
        const bool several = !input.Items().empty() && IsList(input.Items().front());
        places = several ? ReadAs<std::vector<Vec3>>(input) : std::vector{ReadAs<Vec3>(input)};
    }
};

/// "x", "y" or "z", with or without a minus.
struct Axis : JsonCodec<Vec3> {
    static void Read(const JsonInput& input, Vec3& axis) {
        const auto text = ReadAs<std::string>(input);
        const bool negative = text.starts_with('-');
        const std::string letter = text.substr(negative ? 1 : 0);
        // The test has to come before the index below, which is 0 to 2 only for these letters:
        // "-z" gives index 2 and (0, 0, -1).
        if (letter != "x" && letter != "y" && letter != "z") input.Fail(R"(expected "x", "y" or "z")");
        axis = Vec3(0);
        axis[letter.front() - 'x'] = negative ? -1 : 1;
    }
};

/// The one key that says what a part is also carries its main value.
void ReadKind(JsonFields& f, Part& part) {
    using enum Part::Kind;
    int kinds = 0;
    const auto found = [&](bool isThere, Part::Kind kind) {
        if (isThere) part.kind = kind;
        kinds += isThere ? 1 : 0;
    };

    constexpr std::pair<std::string_view, Part::Kind> kSolids[] = {
        {"box", Box},   {"roof", Roof}, {"cylinder", Cylinder}, {"cone", Cone}, {"sphere", Sphere},
        {"dome", Dome}, {"hex", Hex}};
    for (const auto& [key, kind] : kSolids) {
        // Starts at zero for each key, so an x above zero afterwards means that this key was
        // present.
        Vec3 size(0);
        f(key, size, Extent());
        found(size.x > 0, kind);
        if (size.x > 0) part.size = size;
    }
    // Smoke puts its colour in the field that solids use too, so it must be looked for before
    // Part::Fields reads "color".
    f("use", part.use)("parts", part.parts)("smoke", part.color);
    found(!part.use.empty(), Use);
    found(!part.parts.empty(), Group);
    found(!part.color.empty(), Smoke);
    // Naming both box and smoke counts 2 and fails. An empty list of parts counts as absent, so
    // with no other kind the count is 0 and fails too.
    f.Check(kinds == 1, "a part is exactly one of box, roof, cylinder, cone, sphere, dome, hex, use, parts and smoke");
}

}  // namespace

void Movement::Fields(JsonFields& f) {
    f("axis", axis, Axis())("by", by)("degrees", degrees)("period", period)("phase", phase);
    // Pose divides the time by the period.
    f.Check(period > 0, "the period must be above zero");
}

void Part::Fields(JsonFields& f) {
    // Has to run first, as the branches below depend on the kind.
    ReadKind(f, *this);
    if (kind == Kind::Use || kind == Kind::Group) {
        f("recolor", recolor);
    } else if (kind != Kind::Smoke) {
        f.Required("color", color)("ends", ends)("shade", shade);
        f("sides", sides)("taper", taper, Taper())("bevel", bevel)("axis", axis, Axis());
        f.Check(sides >= 3 && sides <= kMostSides, "sides must be from 3 to 64");
    }
    f("at", at, Places())("turn", turn, Turn())("scale", scale, Extent());
    f("ring", ring)("around", around, Axis())("mirror", mirror);
    // Placements divides by the ring count and makes nothing for 0; 1 is a single unturned copy.
    f.Check(ring >= 1 && ring <= kMostSides, "ring must be from 1 to 64");
    // Placements takes each letter other than x for z, so other letters must be stopped here.
    f.Check(mirror.empty() || mirror == "x" || mirror == "z" || mirror == "xz", R"(mirror is "x", "z" or "xz")");
    f("name", name)("spin", spin)("swing", swing)("bob", bob)("slide", slide);
}

void File::Fields(JsonFields& f) {
    f("parts", parts)("tint", tint)("shadow", shadow)("iconTurn", iconTurn)("iconPitch", iconPitch);
    f.Check(!parts.empty(), "a model needs parts");
}

}  // namespace tanwick::model_file
