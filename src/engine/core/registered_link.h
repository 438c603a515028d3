#pragma once

#include <memory>

#include "engine/core/service.h"

namespace drevan {

/// The one implementation of `Interface` that a higher layer registers for a lower one to call, so that the lower
/// layer names the interface and never the layer above it. A constant `Maker` in the higher layer's source file gives
/// the way to make it; each run of the engine makes its link on first use and drops it at its end.
template <class Interface>
class RegisteredLink {
public:
    using Make = std::unique_ptr<Interface> (*)();

    struct Maker {
        explicit Maker(Make make) { maker = make; }
    };

    /// Null when none was registered.
    static Interface* Get() {
        auto& current = GetService<Current>();
        if (!current.link && maker) {
            current.link = maker();
        }
        return current.link.get();
    }

private:
    struct Current : Service {
        std::unique_ptr<Interface> link;
    };

    static inline Make maker = nullptr;
};

} // namespace drevan
