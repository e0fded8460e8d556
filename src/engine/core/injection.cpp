/*
 * Collects the `Inject` fields built while a recording is open, then resolves them and calls
 * `Construct` last, when the fields are ready.
 */
#include "engine/core/injection.h"

#include <stdexcept>

#include <fmt/core.h>

namespace tanwick {

InjectedField::InjectedField(TypeId type, std::string_view id) : type(type), id(id) {
    if (!InjectionPoints::current) {
        throw std::logic_error(fmt::format("A class that injects {} must be made by the container", type.Name()));
    }
    InjectionPoints::current->fields.push_back(this);
}

void InjectedField::FailUnset() const {
    throw std::logic_error(fmt::format("{} is used before it was injected", type.Name()));
}

void InjectionPoints::Fill(Resolver& resolver) {
    // Objects that inject each other can lead back here during a fill; the inner call leaves the
    // rest to the outer one.
    if (filling) return;
    filling = true;
    try {
        for (InjectedField* field : fields) {
            // Fields resolved before a failure are kept, so a retry asks only for the rest.
            if (!field->target) field->target = resolver.Resolve(field->type, field->id);
        }
        if (construct) construct(object, resolver);
    } catch (...) {
        filling = false;
        throw;
    }
    fields = {};
    construct = nullptr;
    filling = false;
}

void* InjectionPoints::Argument(Resolver& resolver, TypeId type) {
    // `Call` dereferences the result, so null, which a field may hold, is refused here.
    if (void* argument = resolver.Resolve(type, {})) return argument;
    throw std::logic_error(fmt::format("The binding of {} gave nothing", type.Name()));
}

}  // namespace tanwick
