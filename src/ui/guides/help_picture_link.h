#pragma once

#include "engine/core/callback.h"
#include "engine/core/registered_link.h"

#include <memory>
#include <string>

namespace drevan {

class Texture;

/// The pictures of the help pages, which the help dialog loads by name and lets go of when it closes. The ui holds no
/// archive: the assets register the link (`HelpPictureLink::Maker`) from their own source file.
class HelpPictureLink {
public:
    using Maker = RegisteredLink<HelpPictureLink>::Maker;

    /// Calls nothing back when none was registered.
    static void Load(const std::string& pictureName, Callback<void(std::shared_ptr<Texture>)> loaded) {
        if (HelpPictureLink* link = RegisteredLink<HelpPictureLink>::Get()) {
            link->LoadPicture(pictureName, std::move(loaded));
        }
    }
    static void UnloadAll() {
        if (HelpPictureLink* link = RegisteredLink<HelpPictureLink>::Get()) {
            link->UnloadPictures();
        }
    }

    virtual ~HelpPictureLink() = default;
    virtual void LoadPicture(const std::string& pictureName, Callback<void(std::shared_ptr<Texture>)> loaded) = 0;
    /// Every help picture that was loaded.
    virtual void UnloadPictures() = 0;
};

} // namespace drevan
