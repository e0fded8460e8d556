#pragma once

#include <vector>

#include "engine/core/type_id.h"
#include "engine/scene/game_object.h"

namespace tanwick::game {

/// The template of each tutorial guide. Templates are functions, so this record is listed in code and has no file.
class GuideTemplates {
public:
    struct Entry {
        /// The class of the component that `build` answers.
        TypeId guide;
        Template<Component> build;
    };

    /// Lists `Guide::Build` of each class.
    template <class... Guide>
    static GuideTemplates Of() {
        return {{Entry{TypeId::Of<Guide>(), &Guide::Build}...}};
    }

    const std::vector<Entry>& GuideBehaviours() const { return guideBehaviours; }

    std::vector<Entry> guideBehaviours;
};

}  // namespace tanwick::game
